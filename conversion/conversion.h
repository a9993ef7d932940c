// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The two conversions behind the window's entry boxes, as functions from entry text to result text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

constexpr double MillimetresPerInch = 25.4;

// Both read an entry with every "," taken as the decimal point "."; results are always written
// with ".".

// The text for the millimetre result box, or nullopt when the inch entry has the wrong form.
std::optional<std::string> InchesToMillimetres(std::string_view entry);

// The text for the inch result box.
std::string MillimetresToInches(std::string_view entry);

// A millimetre entry's length as the nearest whole number of 1/denominator inch, for a tape
// read in eighths to sixty-fourths: the fraction in the inch result's notation, in lowest
// terms ("3.15/16", "15/16", "-1/2", "4"), and how much longer (a positive error) or shorter
// it is than the entry, in millimetres, as the result boxes write numbers ("0.0125"). A tie
// goes to the fraction further from zero. Nothing for an empty entry, a denominator that is
// not 2, 4, 8, 16, 32 or 64, or a length too large to count in such fractions.
struct NearestFraction {
  std::string inches;
  double errorMillimetres;
  std::string error;  // the magnitude of errorMillimetres, formatted
};
std::optional<NearestFraction> NearestFractionOf(std::string_view entry, int denominator);

}  // namespace conversion
