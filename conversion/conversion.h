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
// The same as a tape writes it, a space between whole inches and the fraction ("3 15/16"),
// and from 12 inches on in feet and inches too ("5 ft 3 1/2", "1 ft"; "" below a foot).
struct NearestFraction {
  std::string inches;
  double errorMillimetres;
  std::string error;  // the magnitude of errorMillimetres, formatted
  std::string tape;
  std::string feet;
  std::string length;  // the millimetres measured, as the result boxes write numbers ("100.5")
  bool longer;         // the fraction is of larger size than the length, either side of zero
};
std::optional<NearestFraction> NearestFractionOf(std::string_view entry, int denominator);

// What the inch reading took of an entry, where it left out a part that holds a digit or a
// foot mark (', U+2032, U+2019 or "ft"), as in 2'6, 3 ft or 1.1/2/3: the entry without that
// part ("2"), and the part ("'6"), blanks trimmed. Nothing where it took every such part (a
// unit after the number, 2.5 in, reads as it should), and for an entry rejected or echoed.
struct InchReading {
  std::string read;
  std::string left;
};
std::optional<InchReading> LeftOutOf(std::string_view entry);

}  // namespace conversion
