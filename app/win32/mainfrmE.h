// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window on Windows: inches to millimetres on the left, millimetres to inches on
// the right, native Win32 controls over the same conversions as on Linux. Its window
// procedure sends each message to one function of its own: the message routing and the
// wiring are in mainfrmE.cpp, the controls and icons in controls.cpp, the fonts in
// fonts.cpp, the painted edges and focus ring in painting.cpp.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "annotations.h"
#include "fonts.h"
#include "gdi.h"
#include "resultvoice.h"
#include "windowdesign.h"

class mainfrmE {
 public:
  // Registers the window class and creates the window, hidden; nullptr on failure.
  static mainfrmE* Create(HINSTANCE instance);
  HWND Window() const { return window_; }

  // The message loop calls it for each key pressed: typing hides a tooltip over the results.
  void HideTooltip();

 private:
  // a window of a fixed size: no maximise box, no sizing frame
  static constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  // the messages, each in a function of its own
  void OnCreate();
  void OnCommand(HWND control, UINT code);
  LRESULT OnControlColour(HDC dc, HWND control, WPARAM wParam, LPARAM lParam);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void OnActivate(bool active);
  void OnDestroy();

  // controls.cpp: the controls from the design table, placed, lettered and iconed for a DPI
  void CreateControls();
  void ApplyDpi(UINT dpi);
  void SetIcons(UINT dpi);

  // painting.cpp: the entries' edges and the focused box's ring
  bool IsEntry(HWND control) const;
  bool IsResult(HWND control) const;
  int EdgeWidth() const;
  // the pixels just outside a box that show the focus, as the outer and inner rectangle
  std::pair<RECT, RECT> FocusRingOf(HWND box) const;
  void MoveFocusRing(HWND box, UINT code);
  void Paint();

  // the column's entry, the box that reported its change, given to its handler: its result
  // shown, or the message
  void Change(const window_design::Column& column, HWND entry);
  void ShowResult(HWND resultBox, const std::string& result);
  void ShowInputError(HWND entry);

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  std::array<HWND, window_design::Rows> controls_ = {};  // by row of the table
  HWND tooltips_ = nullptr;
  HWND lastFocus_ = nullptr;
  UINT dpi_ = 96;
  WindowFonts fonts_;
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  // the text each entry's handler last ran for, by row: it runs again only for another
  std::array<std::wstring, window_design::Rows> converted_;
  HWND ringed_ = nullptr;  // the box with the focus
  Annotations annotations_;
  ResultVoice voice_;
};
