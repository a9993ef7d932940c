// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "windowdesign.h"

#include <cmath>

#include "conversion.h"

namespace window_design {

namespace {

// Runs of spaces become one, and none leads or trails.
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  for (const char character : text) {
    // A space is dropped when nothing has been kept yet or when the last kept character is a
    // space, so " Enter =  Inche" becomes "Enter = Inche".
    if (character == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += character;
  }
  // The loop lets at most one space stand at the end, so taking off a single character is enough.
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Relative luminance as WCAG defines it: each channel, 0 to 255, is made linear before weighting.
// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(Colour colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

Colour Between(Colour from, Colour to, int step, int steps) {
  // Multiplies before dividing: in integers, step / steps alone would be 0 for every step below
  // steps. From 255 to 0 at step 8 of 20 this is 255 - 2040 / 20 = 153; a remainder is cut off,
  // which leaves the channel nearer to its start.
  const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace

double ContrastRatio(Colour one, Colour other) {
  // The added 0.05 keeps the divisor above zero for black, and sets the upper end: white on black
  // is 1.05 / 0.05 = 21.
  const double a = Luminance(one) + 0.05;
  const double b = Luminance(other) + 0.05;
  return a > b ? a / b : b / a;
}

Colour EntryEdge(Colour fill, Colour text, Colour window) {
  constexpr int Steps = 20;
  // Starts at step 8 of 20, the two fifths. With white fill, black text and a white window, step 8
  // is grey 153 with a contrast of about 2.85, too little; step 9 is grey 141 with about 3.3, and
  // is returned.
  for (int step = Steps * 2 / 5; step < Steps; ++step) {
    const Colour edge = Between(fill, text, step, Steps);
    if (ContrastRatio(edge, window) >= LeastContrast) return edge;
  }
  // The last resort is the text colour itself, which is returned without measuring whether it
  // reaches LeastContrast.
  return text;
}

Colour FocusRing(Colour highlight, Colour text, Colour window) {
  return ContrastRatio(highlight, window) >= LeastContrast ? highlight : text;
}

std::optional<std::string> Text1_Change(std::string_view entry) {
  return conversion::InchesToMillimetres(entry);
}

std::optional<std::string> Text2_Change(std::string_view entry) {
  return conversion::MillimetresToInches(entry);
}

std::string NearestPrecisionText(int denominator) {
  return "1/" + std::to_string(denominator) + " in";
}

std::string NearestFractionLine(const Column& column, std::string_view entry,
                                std::string_view result, int denominator) {
  const bool millimetreEntry = column.entryUnit == Unit::Millimetres;
  // an inch entry's fraction still being typed is echoed, and measures nothing
  if (result.empty() || (!millimetreEntry && result.find('/') != std::string_view::npos)) {
    return {};
  }
  // Either way the text handed over is in millimetres: the entry of the millimetre column, or the
  // result of the inch column.
  const auto nearest = conversion::NearestFractionOf(millimetreEntry ? entry : result, denominator);
  if (!nearest || nearest->error == "0") return {};
  std::string line = "nearest 1/" + std::to_string(denominator) + ": " + nearest->tape + " in";
  if (!nearest->feet.empty()) {
    // Whole feet already end in their unit, as in "5 ft"; with inches after them, as in "5 ft 3
    // 1/2", the unit is still to be added.
    line += " = " + nearest->feet + (nearest->feet.ends_with("ft") ? "" : " in");
  }
  return line + ", " + nearest->error + " mm " + (nearest->longer ? "longer" : "shorter") +
         " than " + nearest->length + " mm";
}

std::string ReadAsLine(const Column& column, std::string_view entry) {
  if (column.entryUnit != Unit::Inches) return {};
  const auto reading = conversion::LeftOutOf(entry);
  if (!reading) return {};
  return "read as " + reading->read + " in; " + reading->left + " was not read";
}

std::string_view ExamplesOf(const Column& column) {
  return column.entryUnit == Unit::Inches ? "For example 2.75, 2 3/4 or 2.3/4"
                                          : "For example 69.85 or 12,7";
}

std::string PasteCutText() {
  const std::string digits = std::to_string(PageEntryLimit);
  std::string count;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    // A comma goes in wherever the digits left are a multiple of three: in "32767" that is at
    // index 2, with three left. The test of index keeps a six-digit number from starting with a
    // comma.
    if (index > 0 && (digits.size() - index) % 3 == 0) count += ',';
    count += digits[index];
  }
  return "Only the first " + count + " characters were pasted: an entry holds no more.";
}

std::string MessagePrompt(std::string_view lineBreak) {
  std::string prompt(MessageFirstLine);
  prompt += lineBreak;
  prompt += MessageSecondLine;
  return prompt;
}

std::string CreditsText() {
  std::string text = std::string(credits::Program) + " " + credits::Version + " \u00A9 " +
                     credits::Years + " " + credits::Makers;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The line break is added together with the address, so one left empty leaves no blank line
  // behind.
  if (credits::Homepage[0] != '\0') text += std::string("\n") + credits::Homepage;
  if (credits::ReportAddress[0] != '\0') {
    text += std::string("\nReports: ") + credits::ReportAddress;
  }
  return text;
}

std::string TooltipOf(const Control& control) {
  switch (control.tooltip) {
    case Tooltip::InchEntry:
      return InchEntryTooltip;
    case Tooltip::Credits:
      return CreditsText();
    case Tooltip::None:
      break;
  }
  return {};
}

std::string DescriptionOf(const Control& control) {
  // A description from the table wins over the tooltip. Text1 has none, so its tooltip is used;
  // Label1 has neither and gets "".
  if (!control.accessibleDescription.empty()) return std::string(control.accessibleDescription);
  // the credits keep their line breaks: each line is a thing of its own
  return control.tooltip == Tooltip::Credits ? CreditsText() : Collapsed(TooltipOf(control));
}

}  // namespace window_design
