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
  // Without the "0", an empty text from the formatter would leave a gap before " mm" in the line.
  return text.empty() ? "0" : text;
}

// Whole inches and the fraction over them, a space between. Built by appending: GCC 12 at -O3
// misreads a literal joined to a string as an overlapping copy.
std::string Tape(const conversion::NearestFraction& nearest, long long wholeInches) {
  // No fraction part: the whole inches stand alone, and a length of nothing still gives "0".
  if (nearest.numerator == 0) return std::to_string(wholeInches);
  std::string tape;
  // Zero whole inches are left out, so a half reads "1/2" and not "0 1/2".
  if (wholeInches != 0) tape.append(std::to_string(wholeInches)).append(" ");
  return tape.append(std::to_string(nearest.numerator))
      .append("/")
      .append(std::to_string(nearest.denominator));
}

// The sign is written once, ahead of everything else, because "-1/2" has no whole inches that
// could carry it.
std::string Sign(const conversion::NearestFraction& nearest) { return nearest.negative ? "-" : ""; }

// "1/16"
std::string OneOver(int denominator) {
  return std::string("1/").append(std::to_string(denominator));
}

}  // namespace

std::string PrecisionText(int denominator) { return OneOver(denominator).append(" in"); }

std::string TapeForm(const conversion::NearestFraction& nearest) {
  return Sign(nearest).append(Tape(nearest, nearest.wholeInches));
}

std::string FeetForm(const conversion::NearestFraction& nearest) {
  constexpr long long InchesPerFoot = 12;
  // The empty text tells NearestFractionLine to leave out the " = " part: 11 15/16 has no form in
  // feet.
  if (nearest.wholeInches < InchesPerFoot) return {};
  // For 63 1/2, 63 % 12 leaves 3 inches and 63 / 12 gives 5 feet: "5 ft 3 1/2".
  const long long inches = nearest.wholeInches % InchesPerFoot;
  std::string feet = Sign(nearest);
  feet.append(std::to_string(nearest.wholeInches / InchesPerFoot)).append(" ft");
  // Either part is enough to go on after the feet: 12 1/2 has no inches left over but still reads
  // "1 ft 1/2".
  if (inches != 0 || nearest.numerator != 0) feet.append(" ").append(Tape(nearest, inches));
  return feet;
}

std::string NearestFractionLine(double millimetres, int denominator) {
  const auto nearest = conversion::NearestFractionOf(millimetres, denominator);
  if (!nearest || nearest->exact) return {};
  std::string line = "nearest ";
  line.append(OneOver(denominator)).append(": ").append(TapeForm(*nearest)).append(" in");
  const std::string feet = FeetForm(*nearest);
  // Whole feet already end in their unit, as in "= 1 ft"; otherwise the text ends in inches and
  // needs " in".
  if (!feet.empty()) line.append(" = ").append(feet).append(feet.ends_with("ft") ? "" : " in");
  // The error is shown without a sign, since "longer" or "shorter" tells its direction.
  return line.append(", ")
      .append(ShownSize(std::abs(nearest->errorMillimetres)))
      .append(" mm ")
      .append(nearest->longer ? "longer" : "shorter")
      .append(" than ")
      .append(millimetres < 0 ? "-" : "")
      .append(ShownSize(std::abs(millimetres)))
      .append(" mm");
}

std::string ReadAsLine(window_design::Unit entryUnit, std::string_view entry) {
  if (entryUnit != window_design::Unit::Inches) return {};
  const auto reading = conversion::LeftOutOf(entry);
  if (!reading) return {};
  // No quotation marks are added here: the mark in "'6" comes from the reading itself.
  return std::string("read as ")
      .append(reading->read)
      .append(" in; ")
      .append(reading->left)
      .append(" was not read");
}

std::string PasteCutText() {
  const std::string digits = std::to_string(page_design::EntryLimit);
  std::string count;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    // A comma goes in where the digits still to come make whole groups of three: in 32767, at
    // index 2 with three left. The index test keeps one from leading a number of six digits.
    if (index > 0 && (digits.size() - index) % 3 == 0) count += ',';
    count += digits[index];
  }
  return std::string("Only the first ")
      .append(count)
      .append(" characters were pasted: an entry holds no more.");
}

}  // namespace page_text
