// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's own lines, written from the numbers the conversions give: the nearest fraction
// under each result as a tape writes it, what the inch reading left out, and the paste notice.
#pragma once

#include <string>
#include <string_view>

#include "conversion.h"
#include "windowdesign.h"

namespace page_text {

// How the choice of a precision reads: "1/16 in".
std::string PrecisionText(int denominator);

// The fraction as a tape writes it, a space between whole inches and the fraction: "3 15/16",
// "-1/2", "4".
std::string TapeForm(const conversion::NearestFraction& nearest);
// The same in feet and inches from a foot on: "5 ft 3 1/2", "1 ft"; "" below a foot.
std::string FeetForm(const conversion::NearestFraction& nearest);

// "nearest 1/16: 3 15/16 in, 0.0125 mm longer than 100 mm" for a length in millimetres,
// "nearest 1/16: 63 1/2 in = 5 ft 3 1/2 in, ..." from a foot on; "" where the length is a whole
// number of the fraction already, or where there is no such fraction.
std::string NearestFractionLine(double millimetres, int denominator);

// "read as 2 in; '6 was not read" where the inch reading left out a part of the entry that
// holds a digit or a foot mark; "" otherwise, and for an entry in any other unit.
std::string ReadAsLine(window_design::Unit entryUnit, std::string_view entry);

// "Only the first 32,767 characters were pasted: an entry holds no more."
std::string PasteCutText();

}  // namespace page_text
