// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window's controls, created by walking the design table, and their places, fonts and
// icons at the window's DPI.
#include "mainfrmE.h"

#include <commctrl.h>

#include <cstddef>
#include <string>

#include "controlids.h"
#include "dpi.h"
#include "utf8.h"
#include "windowdesign.h"

namespace {

bool Overlap(window_design::Box one, window_design::Box other) {
  return one.left < other.left + other.width && other.left < one.left + one.width &&
         one.top < other.top + other.height && other.top < one.top + one.height;
}

// A label gives way to a box it overlaps (the headings' last row of pixels lies on the entries'
// top border) and to a label after it (the title, under the credits mark at its end).
bool GivesWay(std::size_t row) {
  for (std::size_t other = 0; other < window_design::Rows; ++other) {
    if (other == row ||
        !Overlap(window_design::Controls[row].box, window_design::Controls[other].box)) {
      continue;
    }
    if (window_design::Controls[other].kind != window_design::Kind::Label || other > row) {
      return true;
    }
  }
  return false;
}

HWND CreateChild(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, int id,
                 HINSTANCE instance) {
  return CreateWindowExW(0, kind, text.c_str(), style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void Place(HWND control, window_design::Box box, UINT dpi) {
  SetWindowPos(control, nullptr, Scale(box.left, dpi), Scale(box.top, dpi), Scale(box.width, dpi),
               Scale(box.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tooltip control keeps a copy of the text.
void AddTooltip(HWND tooltips, HWND window, HWND control, std::wstring text) {
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text.data();
  SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void mainfrmE::OnCreate() {
  CreateControls();
  ApplyDpi(DpiOf(window_));
}

void mainfrmE::CreateControls() {
  using window_design::Kind;
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  // created in tab order, which is the order of the table
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    const window_design::Control& design = window_design::Controls[row];
    const bool tooltip = design.tooltip != window_design::Tooltip::None;
    const std::wstring name = FromUtf8(design.accessibleName);
    DWORD style = WS_CHILD | WS_VISIBLE;
    const wchar_t* kind = L"EDIT";
    if (design.kind == Kind::Label) {
      kind = L"STATIC";
      // a label with a tooltip must report the mouse to it
      style |= (design.centred ? SS_CENTER : SS_LEFT) | (tooltip ? SS_NOTIFY : 0);
      if (GivesWay(row)) style |= WS_CLIPSIBLINGS;
    } else {
      style |= WS_TABSTOP | ES_AUTOHSCROLL | (design.centred ? ES_CENTER : ES_LEFT);
      // results can be selected and copied, not edited; no border. The window draws the
      // entries' edges, in a colour that stands out in any palette.
      if (design.kind == Kind::Result) style |= ES_READONLY;
      // A screen reader names an edit box after the static control just before it: each box
      // gets one of its own, never shown, and no tab stop.
      CreateChild(window_, L"STATIC", name, WS_CHILD | SS_NOPREFIX, -1, instance_);
    }
    HWND control = controls_[row] =
        CreateChild(window_, kind, FromUtf8(design.text), style, control_id::Of(row), instance_);
    annotations_.Annotate(control, name, FromUtf8(window_design::DescriptionOf(design)));
    // a long paste is converted whole, not cut at the edit control's default of 30,000
    if (design.kind != Kind::Label) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (tooltip)
      AddTooltip(tooltips_, window_, control, FromUtf8(window_design::TooltipOf(design)));
  }
}

// Places the controls and sizes the fonts and icons for the window's dots per inch.
void mainfrmE::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  // the credits have several lines, each as wide at any DPI
  SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scale(400, dpi));
  fonts_.Make(dpi);
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    const window_design::Control& design = window_design::Controls[row];
    HWND control = controls_[row];
    Place(control, design.box, dpi);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.For(row)), TRUE);
    // an entry has no border of its own: its text keeps off the edge the window draws
    if (design.kind == window_design::Kind::Entry) {
      SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                   MAKELPARAM(Scale(2, dpi), Scale(2, dpi)));
    }
  }
  SetIcons(dpi);
  RECT frame = {0, 0, Scale(window_design::ClientWidth, dpi),
                Scale(window_design::ClientHeight, dpi)};
  AdjustForDpi(frame, Style, dpi);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The title bar and the task bar take the icon's images drawn for their sizes at this DPI.
void mainfrmE::SetIcons(UINT dpi) {
  const auto load = [&](int width, int height) {
    return OwnedIcon(static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IconResource),
                                                   IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
  };
  OwnedIcon big = load(SystemMetric(SM_CXICON, dpi), SystemMetric(SM_CYICON, dpi));
  OwnedIcon small = load(SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
  // the old ones go once the window has the new
  bigIcon_ = std::move(big);
  smallIcon_ = std::move(small);
}
