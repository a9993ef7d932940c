// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as it must be, written out here rather than taken from the program's
// own design, so that a wrong value there fails the window tests of both front ends.
// Texts are UTF-8, their spaces as they must show.
#pragma once

#include <cmath>
#include <string>

namespace expected {

inline constexpr char Caption[] = "Converter mm <> in";
inline constexpr int ClientWidth = 249;  // pixels at 96 DPI
inline constexpr int ClientHeight = 105;
inline constexpr char FontFace[] = "Arial";
// the face of Arial's metrics that a free system draws in its place (fonts-liberation2)
inline constexpr char FontStandIn[] = "Liberation Sans";
// the focused box's ring, just outside it, in pixels at 96 DPI, and the least contrast an
// entry's edge has against the window and the ring's pixels have with the focus and without
inline constexpr int FocusRingWidth = 2;
inline constexpr double LeastContrast = 3.0;

// The contrast ratio of two colours (8 bits a channel), 1 to 21, as WCAG computes it.
struct Rgb {
  int red, green, blue;
};
inline double Contrast(Rgb one, Rgb other) {
  const auto luminance = [](Rgb colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
  };
  const double a = luminance(one) + 0.05;
  const double b = luminance(other) + 0.05;
  return a > b ? a / b : b / a;
}

enum class Kind { Label, Entry, Result };

struct Control {
  const char* name;
  Kind kind;
  int left, top, width, height;  // pixels at 96 DPI
  double points;
  bool bold;
  bool centred;
  const char* text;
  const char* tooltip;  // nullptr: none; "credits": the credits text
  const char* accessibleName;
  const char* accessibleDescription;  // nullptr: none; "credits": the credits text
};

inline constexpr char Credits[] = "credits";

// In tab order.
// clang-format off
inline constexpr Control Controls[] = {
  // name     kind          left top width height  points bold  centred  text
  //          tooltip, accessible name and description
  {"Label1", Kind::Label,  8,   8,  233, 25,      14.25, false, true,   "Converter",
             nullptr, "Converter", nullptr},
  {"Text1",  Kind::Entry,  8,   56, 113, 19,      8.25,  false, false,  "",
             " Enter =  Inche . fraction or Inche . decimal ", "Inches",
             "Enter = Inche . fraction or Inche . decimal"},
  {"Text2",  Kind::Entry,  128, 56, 113, 19,      8.25,  false, false,  "",
             nullptr, "Millimeters", "Enter a length in millimeters"},
  {"Text3",  Kind::Result, 8,   80, 113, 19,      8.25,  true,  false,  "",
             nullptr, "Millimeters result", "The inches entered, in millimeters"},
  {"Text4",  Kind::Result, 128, 80, 113, 19,      8.25,  true,  false,  "",
             nullptr, "Inches result", "The millimeters entered, in inches"},
  {"Label2", Kind::Label,  16,  40, 97,  17,      8.25,  false, true,   "Inches / Millimeters",
             nullptr, "Inches to millimeters", nullptr},
  {"Label3", Kind::Label,  136, 40, 97,  17,      8.25,  false, true,   "Millimeters / Inches",
             nullptr, "Millimeters to inches", nullptr},
  {"Label4", Kind::Label,  232, 8,  17,  17,      8.25,  false, false,  "\u00A9",
             Credits, "Credits", Credits},
};
// clang-format on

// The window's own font, which Text1 and Label4 use.
inline constexpr double DefaultPoints = 8.25;

inline constexpr char MessageTitle[] = "Erreur de saisie";
inline constexpr char MessageFirstLine[] = "Le format de saisie est : ";
inline constexpr char MessageSecondLine[] = "xx.yy/zz ou xx.yy";

// The credits, for the version this build names (PROJECT_NAME and PROJECT_VERSION come from
// the build); no homepage or report address, since none is configured.
inline constexpr char Makers[] = "The inchmm developers";
inline constexpr char CopyrightYears[] = "2026";

inline std::string CreditsText() {
  return std::string(PROJECT_NAME " " PROJECT_VERSION " \u00A9 ") + CopyrightYears + " " + Makers;
}

}  // namespace expected
