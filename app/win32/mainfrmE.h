// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window on Windows: inches to millimetres on the left, millimetres to inches on
// the right, native Win32 controls over the same conversions as on Linux.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "annotations.h"
#include "resultvoice.h"
#include "windowdesign.h"

class mainfrmE {
 public:
  // Registers the window class and creates the window, hidden; nullptr on failure.
  static mainfrmE* Create(HINSTANCE instance);
  HWND Window() const { return window_; }

  HWND Label1 = nullptr;
  HWND Text1 = nullptr;
  HWND Text2 = nullptr;
  HWND Text3 = nullptr;
  HWND Text4 = nullptr;
  HWND Label2 = nullptr;
  HWND Label3 = nullptr;
  HWND Label4 = nullptr;

  void Text1_Change();
  void Text2_Change();

  // The message loop calls it for each key pressed: typing hides a tooltip over the results.
  void HideTooltip();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void ApplyDpi(UINT dpi);
  HWND Control(std::size_t row) const;
  // the column's entry converted into its result, or the message
  void Change(const window_design::Column& column);
  void ShowResult(HWND resultBox, const std::string& result);
  void ShowInputError(HWND entry);
  void OnCommand(HWND control, int id, UINT code);
  HFONT FitLabel(std::size_t row, UINT dpi);
  void SetIcons(UINT dpi);
  bool IsEntry(HWND control) const;
  bool IsResult(HWND control) const;
  int EdgeWidth() const;
  // the pixels just outside a box that show the focus, as the outer and inner rectangle
  std::pair<RECT, RECT> FocusRingOf(HWND box) const;
  void InvalidateFocusRing(HWND box);
  void Paint();

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  HWND tooltips_ = nullptr;
  HWND lastFocus_ = nullptr;
  UINT dpi_ = 96;
  std::array<HFONT, 3> fonts_ = {};  // by window_design::Font
  // a label's own, smaller font where the shared one would not fit its text in its box
  std::array<HFONT, window_design::Controls.size()> fittedFonts_ = {};
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  // the text each entry's handler last ran for, by row: it runs again only for another
  std::array<std::wstring, window_design::Rows> converted_;
  HWND ringed_ = nullptr;  // the box with the focus
  Annotations annotations_;
  ResultVoice voice_;
};
