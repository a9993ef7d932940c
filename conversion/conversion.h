// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The two conversions behind the window's entry boxes, from entry text to result text and the
// length it measures, and the arithmetic the page's lines under the results share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

constexpr double MillimetresPerInch = 25.4;

// Both read an entry with every "," taken as the decimal point "."; results are always written
// with ".".

// What an entry converts to: the text of its result box, or nothing where the entry has the
// wrong form (an inch entry only); and the length the result measures, in millimetres, where it
// is one (not empty, nor an inch fraction still being typed).
struct Conversion {
  std::optional<std::string> result;
  std::optional<double> millimetres;
};
Conversion ConvertInches(std::string_view entry);
Conversion ConvertMillimetres(std::string_view entry);

// The text for the millimetre result box, or nullopt when the inch entry has the wrong form.
std::optional<std::string> InchesToMillimetres(std::string_view entry);

// The text for the inch result box.
std::string MillimetresToInches(std::string_view entry);

// A length as the nearest whole number of 1/denominator inch, for a tape read in eighths to
// sixty-fourths: its sign, whole inches and the fraction over them in lowest terms (0/1 where
// it is whole inches), and how much longer (a positive error) or shorter it is than the
// length, in millimetres. A tie goes to the fraction further from zero. Nothing for a
// denominator that is not 2, 4, 8, 16, 32 or 64, or a length too large to count in such
// fractions.
struct NearestFraction {
  bool negative;
  long long wholeInches;
  long long numerator;
  long long denominator;
  double errorMillimetres;
  bool longer;  // the fraction is of larger size than the length, either side of zero
  bool exact;   // the error is less than half the results' last decimal
};
std::optional<NearestFraction> NearestFractionOf(double millimetres, int denominator);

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
