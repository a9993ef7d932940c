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

}  // namespace conversion
