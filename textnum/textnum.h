// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Text and number operations: reading, writing and display-formatting numbers held in text.
// Texts are UTF-8; "." is the only decimal point, whatever the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textnum {

// Spaces, tabs and line feeds: numbers are read as if they were not there, wherever they stand.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The one display pattern the program formats with.
inline constexpr std::string_view DisplayPattern = "# ###.######";

// The value of the longest leading number in the text, spaces, tabs and line feeds dropped
// wherever they stand: sign, digits with at most one ".", an exponent after E, e, D or d.
// No leading number reads as +0.0; out-of-range magnitudes read as infinity or (signed) zero.
double ReadNumber(std::string_view text);

// How many characters from the text's start ReadNumber reads: blanks before the number and
// within it, the number itself; 0 where the text has no leading number.
std::size_t ReadLength(std::string_view text);

// At most 15 significant digits like "%.15G", without the "0" before the point below 1,
// with a leading " " in place of the sign when not negative.
std::string NumberToText(double value);

// A text that is wholly a number is formatted as that number from its own decimal digits;
// any other text, and a number beyond the double range, comes back unchanged.
// Only DisplayPattern is supported: any other pattern throws std::invalid_argument.
std::string FormatDisplay(std::string_view text, std::string_view pattern);

// Formats the text NumberToText writes for the value, as FormatDisplay of that text does.
std::string FormatDisplay(double value, std::string_view pattern);

// A number's text as a person reads it: a "0" before a point that leads it, and no point left
// bare at its end (".5" is "0.5", "3." is "3", "." is "0"); any other text as it is.
std::string ShownNumber(std::string text);

}  // namespace textnum
