// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as it must be, from the expectations file every harness reads
// (tests/expected.json, through a header generated from it), rather than from the program's
// own design, so that a wrong value there fails the tests of every front end.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "expected_data.h"

namespace expected {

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

// The build's own settings, which the credits must name (from CMake, as the program has them).
inline constexpr char Program[] = INCHMM_EXPECTED_PROGRAM;
inline constexpr char Version[] = INCHMM_EXPECTED_VERSION;
inline constexpr char CopyrightYears[] = INCHMM_EXPECTED_YEARS;
inline constexpr char Makers[] = INCHMM_EXPECTED_MAKERS;
inline constexpr char Homepage[] = INCHMM_EXPECTED_HOMEPAGE;
inline constexpr char ReportAddress[] = INCHMM_EXPECTED_REPORT_ADDRESS;

// The line with "{placeholder}" given its value.
inline std::string Filled(std::string line, const char* placeholder, const char* value) {
  const std::size_t at = line.find(placeholder);
  if (at != std::string::npos) line.replace(at, std::strlen(placeholder), value);
  return line;
}

// The credits: the first line, then the homepage and the report address where they are set.
inline std::string CreditsText() {
  std::string text = CreditsFirstLine;
  text = Filled(Filled(text, "{program}", Program), "{version}", Version);
  text = Filled(Filled(text, "{years}", CopyrightYears), "{makers}", Makers);
  if (*Homepage) text += "\n" + Filled(CreditsHomepageLine, "{homepage}", Homepage);
  if (*ReportAddress) text += "\n" + Filled(CreditsReportLine, "{reportAddress}", ReportAddress);
  return text;
}

}  // namespace expected
