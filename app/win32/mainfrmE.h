// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window on Windows: inches to millimetres on the left, millimetres to inches on
// the right, native Win32 controls over the same conversions as on Linux.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "resultvoice.h"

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

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void ApplyDpi(UINT dpi);
  void ShowResult(HWND resultBox, const std::string& result);
  void ShowInputError();

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  HWND tooltips_ = nullptr;
  HWND lastFocus_ = nullptr;
  std::array<HFONT, 3> fonts_ = {};  // by window_design::Font
  ResultVoice voice_;
};
