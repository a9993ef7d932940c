// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window's fonts at its DPI: one of each of the design's fonts, and a label's own smaller
// one where the shared one would not fit its text in its box.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

#include "gdi.h"
#include "windowdesign.h"

class WindowFonts {
 public:
  // Makes every font anew for the DPI, the old ones freed.
  void Make(UINT dpi);
  // The font the control of that row shows its text in.
  HFONT For(std::size_t row) const;

 private:
  std::array<OwnedFont, 3> fonts_;                     // by window_design::Font
  std::array<OwnedFont, window_design::Rows> fitted_;  // by row; empty where not needed
};
