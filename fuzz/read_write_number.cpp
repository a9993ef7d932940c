// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "invariants.h"
#include "textnum.h"

namespace {

// The top of the double range writes as 1.79769313486232E+308, which reads as infinity.
constexpr double LargestRoundTrip = 1.79769313486231e308;

void CheckWritten(double value, std::string_view input) {
  // The comparison is negated so that NaN, for which every comparison is false, returns here along
  // with the infinities and the values past the limit.
  if (!(std::abs(value) <= LargestRoundTrip)) return;
  const std::string text = textnum::NumberToText(value);
  FUZZ_CHECK(text.starts_with(' ') || text.starts_with('-'), input, text);
  std::size_t significant = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'E') break;
    // Zeros before the first other digit are not significant, but later ones are: .00120 counts
    // three digits, and zero itself counts none.
    if (!invariants::IsDigit(c) || (leading && c == '0')) continue;
    leading = false;
    ++significant;
  }
  FUZZ_CHECK(significant <= 15, input, text);
  // The texts are compared, not the doubles, since 15 digits need not name one double:
  // 0.30000000000000004 cut to 15 digits reads back as 0.3, yet both write the same.
  FUZZ_CHECK(textnum::NumberToText(textnum::ReadNumber(text)) == text, input, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = textnum::ReadNumber(text);
  FUZZ_CHECK(!std::isnan(value), text, textnum::NumberToText(value));
  const double oracle = invariants::StrtodReading(text);
  FUZZ_CHECK(invariants::BitsOf(oracle) == invariants::BitsOf(value), text,
             textnum::NumberToText(value) + " against strtod's" + textnum::NumberToText(oracle));
  // blanks are invisible: a trailing one takes the reading through its other path
  const double blankAfter = textnum::ReadNumber(std::string(text) + "\t");
  FUZZ_CHECK(invariants::BitsOf(blankAfter) == invariants::BitsOf(value), text,
             textnum::NumberToText(blankAfter));
  CheckWritten(value, text);
  // The raw bytes reach doubles that a fuzzed text would seldom spell. They are copied because the
  // input need not be aligned for a double.
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckWritten(bits, text);
  }
  return 0;
}
