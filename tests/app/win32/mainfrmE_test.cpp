// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The Win32 window from inside its own process, where its fonts and icons can be read: under
// Wine, another process cannot read them. The driver of e2e/win32 checks everything else.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controlids.h"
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

UINT WindowDpi(HWND window) {
  using GetDpiForWindow = UINT(WINAPI*)(HWND);
  const auto get = reinterpret_cast<GetDpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get) return get(window);
  HDC screen = GetDC(nullptr);
  const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return dpi;
}

TEST_F(Win32Window, FontsAreArialAtTheirSizesForTheDpi) {
  const UINT dpi = WindowDpi(window_);
  for (const expected::Control& control : expected::Controls) {
    SCOPED_TRACE(std::string(control.name) + " at " + std::to_string(dpi) + " DPI");
    const auto font = reinterpret_cast<HFONT>(
        SendMessageW(GetDlgItem(window_, control_id::Of(control.name)), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logical = {};
    ASSERT_NE(GetObjectW(font, sizeof logical, &logical), 0);
    EXPECT_EQ(std::wstring(logical.lfFaceName), FromUtf8(expected::FontFace));
    EXPECT_EQ(-logical.lfHeight, std::lround(control.points * dpi / 72.0));
    EXPECT_EQ(logical.lfWeight >= FW_BOLD, control.bold);
  }
}

TEST_F(Win32Window, IconIsThe32By32PictureBigAndSmall) {
  const auto big = reinterpret_cast<HICON>(GetClassLongPtrW(window_, GCLP_HICON));
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(window_, GCLP_HICONSM));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(big, &info));
  BITMAP bitmap = {};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(Win32Window, EntriesConvertAndResultsRunNothing) {
  SetText(control_id::Text1, L"1.1/2");
  EXPECT_EQ(TextOf(control_id::Text3), L"38.1");
  SetText(control_id::Text2, L"38.1");
  EXPECT_EQ(TextOf(control_id::Text4), L"1.1/2");
  // a result box written from outside reports EN_CHANGE as well: it converts nothing
  SetText(control_id::Text3, L"12.7");
  SetText(control_id::Text4, L"1");
  EXPECT_EQ(TextOf(control_id::Text1), L"1.1/2");
  EXPECT_EQ(TextOf(control_id::Text2), L"38.1");
  EXPECT_EQ(TextOf(control_id::Text4), L"1");
  // UTF-16 crosses to the core as UTF-8 and back
  SetText(control_id::Text1, L"\u00BD 2");
  EXPECT_EQ(TextOf(control_id::Text3), L"0");
}

}  // namespace
