// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as both front ends draw it: its texts, the place and size of each
// control at 96 dots per inch, and its fonts. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

#include "credits.h"

namespace window_design {

inline constexpr char Caption[] = "Converter mm <> in";
inline constexpr char Title[] = "Converter";
inline constexpr char InchesHeading[] = "Inches / Millimeters";
inline constexpr char MillimetresHeading[] = "Millimeters / Inches";
inline constexpr char CreditsMark[] = "\u00A9";
inline constexpr char InchEntryTooltip[] = " Enter =  Inche . fraction or Inche . decimal ";

// The input-error message; its prompt is two lines, joined by the platform's line break.
inline constexpr char MessageTitle[] = "Erreur de saisie";
inline constexpr char MessageFirstLine[] = "Le format de saisie est : ";
inline constexpr char MessageSecondLine[] = "xx.yy/zz ou xx.yy";

// The client area, and each control's left, top, width and height, in pixels at 96 DPI.
inline constexpr int ClientWidth = 249;
inline constexpr int ClientHeight = 105;
struct Box {
  int left, top, width, height;
};
inline constexpr Box Label1Box{8, 8, 233, 25};
inline constexpr Box Text1Box{8, 56, 113, 19};
inline constexpr Box Text2Box{128, 56, 113, 19};
inline constexpr Box Text3Box{8, 80, 113, 19};
inline constexpr Box Text4Box{128, 80, 113, 19};
inline constexpr Box Label2Box{16, 40, 97, 17};
inline constexpr Box Label3Box{136, 40, 97, 17};
inline constexpr Box Label4Box{232, 8, 17, 17};

// Fonts: Arial throughout. The window's default, which Text1 and Label4 use, is the face and
// size of Text2, so that both entries look alike.
inline constexpr char FontFace[] = "Arial";
inline constexpr double TitlePoints = 14.25;
inline constexpr double TextPoints = 8.25;

// "inchmm 1.00.0003 © 2026 The inchmm developers", then the homepage and the report address
// where they were configured; an address that was not is left out rather than made up.
inline std::string CreditsText() {
  std::string text = std::string(credits::Program) + " " + credits::Version + " \u00A9 " +
                     credits::Years + " " + credits::Makers;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (credits::Homepage[0] != '\0') text += std::string("\n") + credits::Homepage;
  if (credits::ReportAddress[0] != '\0')
    text += std::string("\nReports: ") + credits::ReportAddress;
  return text;
}

}  // namespace window_design
