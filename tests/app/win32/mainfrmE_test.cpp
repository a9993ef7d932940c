// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The Win32 window from inside its own process, where its fonts and icons can be read: under
// Wine, another process cannot read them. The driver of e2e/win32 checks everything else.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "controlids.h"
#include "dpi.h"
#include "expectedwindow.h"
#include "mainfrmE.h"
#include "utf8.h"

namespace {

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = mainfrmE::Create(GetModuleHandleW(nullptr));
    ASSERT_NE(form_, nullptr);
    window_ = form_->Window();
    ShowWindow(window_, SW_SHOW);
    for (const expected::Control& control : expected::Controls) {
      ASSERT_NE(GetDlgItem(window_, control_id::Of(control.name)), nullptr) << control.name;
    }
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);  // the window deletes its mainfrmE
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  std::wstring TextOf(int id) {
    wchar_t text[256] = {};
    GetWindowTextW(GetDlgItem(window_, id), text, 256);
    return text;
  }
  void SetText(int id, const wchar_t* text) { SetWindowTextW(GetDlgItem(window_, id), text); }

  mainfrmE* form_ = nullptr;
  HWND window_ = nullptr;
};

HFONT FontOf(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// Boxes take their design's size; a label may be a pixel or so smaller where its text would
// not fit its box otherwise.
TEST_F(Win32Window, FontsAreArialAtTheirSizesForTheDpi) {
  const UINT dpi = DpiOf(window_);
  for (const expected::Control& control : expected::Controls) {
    SCOPED_TRACE(std::string(control.name) + " at " + std::to_string(dpi) + " DPI");
    const HFONT font = FontOf(GetDlgItem(window_, control_id::Of(control.name)));
    ASSERT_NE(font, nullptr);
    LOGFONTW logical = {};
    ASSERT_NE(GetObjectW(font, sizeof logical, &logical), 0);
    EXPECT_EQ(std::wstring(logical.lfFaceName), FromUtf8(expected::FontFace));
    const long designed = std::lround(control.points * dpi / 72.0);
    if (control.kind == expected::Kind::Label) {
      EXPECT_LE(-logical.lfHeight, designed);
      EXPECT_GE(-logical.lfHeight, designed * 9 / 10) << "more than a tenth smaller";
    } else {
      EXPECT_EQ(-logical.lfHeight, designed);
    }
    EXPECT_EQ(logical.lfWeight >= FW_BOLD, control.bold);
  }
}

// A label's text in its own font: its width and its height in pixels.
SIZE LabelTextSize(HWND label, const std::wstring& text) {
  HDC dc = GetDC(label);
  const HGDIOBJ previous = SelectObject(dc, FontOf(label));
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  size.cy = metrics.tmHeight;
  return size;
}

// Each label's whole text on one line, in its own font, within its box: at the DPI the window
// started with, and at every DPI from 100 % to 300 % it is moved to.
TEST_F(Win32Window, EachLabelsTextFitsItsBox) {
  const UINT started = DpiOf(window_);
  std::vector<UINT> scales = {started};
  for (UINT dpi = 96; dpi <= 288; ++dpi) scales.push_back(dpi);
  for (std::size_t round = 0; round < scales.size(); ++round) {
    const UINT dpi = scales[round];
    if (round > 0) {
      RECT suggested;
      GetWindowRect(window_, &suggested);
      SendMessageW(window_, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    }
    for (const expected::Control& control : expected::Controls) {
      if (control.kind != expected::Kind::Label) continue;
      SCOPED_TRACE(std::string(control.name) + " at " + std::to_string(dpi) + " DPI");
      HWND label = GetDlgItem(window_, control_id::Of(control.name));
      RECT client;
      GetClientRect(label, &client);
      ASSERT_EQ(client.right, Scale(control.width, dpi));
      const SIZE text = LabelTextSize(label, FromUtf8(control.text));
      EXPECT_LE(text.cx, client.right) << "the text is wider than its box";
      EXPECT_LE(text.cy, client.bottom) << "the text is taller than its box";
      if (round == 0) {
        std::printf("%s at %u DPI: text %ld x %ld pixels in a box of %ld x %ld\n", control.name,
                    dpi, text.cx, text.cy, client.right, client.bottom);
      }
    }
  }
}

// The icons the title bar and the task bar show, each an image of the size they ask for.
TEST_F(Win32Window, IconsAreTheSizesOfTheirPlaces) {
  const UINT dpi = DpiOf(window_);
  using ForDpi = int(WINAPI*)(int, UINT);
  const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  const auto metric = [&](int which) {
    return forDpi ? forDpi(which, dpi) : GetSystemMetrics(which);
  };
  struct Row {
    WPARAM which;
    int size;
  };
  for (const Row& row : {Row{ICON_BIG, metric(SM_CXICON)}, Row{ICON_SMALL, metric(SM_CXSMICON)}}) {
    SCOPED_TRACE(row.which == ICON_BIG ? "big" : "small");
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window_, WM_GETICON, row.which, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap = {};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, row.size);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

TEST_F(Win32Window, EntriesConvertAndResultsRunNothing) {
  SetText(control_id::Of("Text1"), L"1.1/2");
  EXPECT_EQ(TextOf(control_id::Of("Text3")), L"38.1");
  SetText(control_id::Of("Text2"), L"38.1");
  EXPECT_EQ(TextOf(control_id::Of("Text4")), L"1.1/2");
  // a result box written from outside reports EN_CHANGE as well: it converts nothing
  SetText(control_id::Of("Text3"), L"12.7");
  SetText(control_id::Of("Text4"), L"1");
  EXPECT_EQ(TextOf(control_id::Of("Text1")), L"1.1/2");
  EXPECT_EQ(TextOf(control_id::Of("Text2")), L"38.1");
  EXPECT_EQ(TextOf(control_id::Of("Text4")), L"1");
  // UTF-16 crosses to the core as UTF-8 and back
  SetText(control_id::Of("Text1"), L"\u00BD 2");
  EXPECT_EQ(TextOf(control_id::Of("Text3")), L"0");
}

}  // namespace
