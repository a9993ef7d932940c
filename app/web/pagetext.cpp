// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "pagetext.h"

#include <cmath>

#include "pagedesign.h"
#include "textnum.h"

namespace page_text {

namespace {

// A size as the result boxes write numbers, "0" for none.
std::string ShownSize(double size) {
  const std::string text =
      textnum::ShownNumber(textnum::FormatDisplay(size, textnum::DisplayPattern));
  return text.empty() ? "0" : text;
}

// Whole inches and the fraction over them, a space between.
std::string Tape(const conversion::NearestFraction& nearest, long long wholeInches) {
  if (nearest.numerator == 0) return std::to_string(wholeInches);
  const std::string fraction =
      std::to_string(nearest.numerator) + "/" + std::to_string(nearest.denominator);
  return wholeInches != 0 ? std::to_string(wholeInches) + " " + fraction : fraction;
}

// "1/16"
std::string OneOver(int denominator) { return "1/" + std::to_string(denominator); }

std::string Sign(const conversion::NearestFraction& nearest) { return nearest.negative ? "-" : ""; }

}  // namespace

std::string PrecisionText(int denominator) { return OneOver(denominator) + " in"; }

std::string TapeForm(const conversion::NearestFraction& nearest) {
  return Sign(nearest) + Tape(nearest, nearest.wholeInches);
}

std::string FeetForm(const conversion::NearestFraction& nearest) {
  constexpr long long InchesPerFoot = 12;
  if (nearest.wholeInches < InchesPerFoot) return {};
  const long long inches = nearest.wholeInches % InchesPerFoot;
  std::string feet = Sign(nearest) + std::to_string(nearest.wholeInches / InchesPerFoot) + " ft";
  if (inches != 0 || nearest.numerator != 0) feet += " " + Tape(nearest, inches);
  return feet;
}

std::string NearestFractionLine(double millimetres, int denominator) {
  const auto nearest = conversion::NearestFractionOf(millimetres, denominator);
  if (!nearest || nearest->exact) return {};
  std::string line = "nearest " + OneOver(denominator) + ": " + TapeForm(*nearest) + " in";
  const std::string feet = FeetForm(*nearest);
  if (!feet.empty()) line += " = " + feet + (feet.ends_with("ft") ? "" : " in");
  return line + ", " + ShownSize(std::abs(nearest->errorMillimetres)) + " mm " +
         (nearest->longer ? "longer" : "shorter") + " than " + (millimetres < 0 ? "-" : "") +
         ShownSize(std::abs(millimetres)) + " mm";
}

std::string ReadAsLine(window_design::Unit entryUnit, std::string_view entry) {
  if (entryUnit != window_design::Unit::Inches) return {};
  const auto reading = conversion::LeftOutOf(entry);
  if (!reading) return {};
  return "read as " + reading->read + " in; " + reading->left + " was not read";
}

std::string PasteCutText() {
  const std::string digits = std::to_string(page_design::EntryLimit);
  std::string count;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    if (index > 0 && (digits.size() - index) % 3 == 0) count += ',';
    count += digits[index];
  }
  return "Only the first " + count + " characters were pasted: an entry holds no more.";
}

}  // namespace page_text
