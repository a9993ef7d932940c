// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "windowdesign.h"

#include <cmath>

namespace window_design {

namespace {

// Runs of spaces become one, and none leads or trails.
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  for (const char character : text) {
    // A space is dropped at the start or after a kept space, so at most one is left at the end for
    // the check after the loop to remove.
    if (character == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += character;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Relative luminance from sRGB channels of 0 to 255: each is made linear before weighting, and the
// weights add up to 1, so black gives 0 and white 1.
double Luminance(Colour colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

Colour Between(Colour from, Colour to, int step, int steps) {
  // Multiplies before dividing, as step / steps alone would be 0 in whole numbers: from 255 to 0,
  // step 8 of 20 gives 255 - 2040 / 20 = 153.
  const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace

double ContrastRatio(Colour one, Colour other) {
  // The 0.05 keeps the divisor above zero for black: white against black is 1.05 / 0.05 = 21, in
  // either order.
  const double a = Luminance(one) + 0.05;
  const double b = Luminance(other) + 0.05;
  return a > b ? a / b : b / a;
}

Colour EntryEdge(Colour fill, Colour text, Colour window) {
  constexpr int Steps = 20;
  // Starts at step 8 of 20. With a white fill, black text and a window of 240 grey, greys 153 and
  // 141 fall short of 3, and step 10, grey 128, is returned.
  for (int step = Steps * 2 / 5; step < Steps; ++step) {
    const Colour edge = Between(fill, text, step, Steps);
    if (ContrastRatio(edge, window) >= LeastContrast) return edge;
  }
  // The text colour is the end of the path, returned even where it too falls short of
  // LeastContrast.
  return text;
}

Colour FocusRing(Colour highlight, Colour text, Colour window) {
  return ContrastRatio(highlight, window) >= LeastContrast ? highlight : text;
}

conversion::Conversion Text1_Change(std::string_view entry) {
  return conversion::ConvertInches(entry);
}

conversion::Conversion Text2_Change(std::string_view entry) {
  return conversion::ConvertMillimetres(entry);
}

std::string MessagePrompt(std::string_view lineBreak) {
  std::string prompt(MessageFirstLine);
  prompt += lineBreak;
  prompt += MessageSecondLine;
  return prompt;
}

std::string CreditsText() {
  // With no makers or years, the joining spaces would trail; the loop below trims them before any
  // further line is added.
  std::string text = std::string(credits::Program) + " " + credits::Version + " \u00A9 " +
                     credits::Years + " " + credits::Makers;
  while (!text.empty() && text.back() == ' ') text.pop_back();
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
  if (!control.accessibleDescription.empty()) return std::string(control.accessibleDescription);
  // the credits keep their line breaks: each line is a thing of its own
  return control.tooltip == Tooltip::Credits ? CreditsText() : Collapsed(TooltipOf(control));
}

}  // namespace window_design
