// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "conversion.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  const std::string result = conversion::MillimetresToInches(entry);
  FUZZ_CHECK(
      result.empty() || invariants::IsDisplayNumber(result, true) || invariants::IsFraction(result),
      entry, result);
  // a comma is read as the point
  FUZZ_CHECK(result == conversion::MillimetresToInches(invariants::WithPoints(entry)), entry,
             result);
  // the length the result measures is the entry's number, and none where there is no result
  const auto measured = conversion::ConvertMillimetres(entry).millimetres;
  FUZZ_CHECK(measured.has_value() == !result.empty(), entry, result);
  if (!measured) return 0;
  FUZZ_CHECK(*measured == textnum::ReadNumber(invariants::WithPoints(entry)), entry, result);
  // the nearest fraction is one in lowest terms or a whole number, within half a step
  const double millimetres = std::abs(*measured);
  for (int denominator = 2; denominator <= 64; denominator *= 2) {
    const auto nearest = conversion::NearestFractionOf(*measured, denominator);
    if (!nearest) continue;
    const bool lowest = nearest->numerator == 0 ? nearest->denominator == 1
                                                : nearest->numerator % 2 == 1 &&
                                                      nearest->numerator < nearest->denominator &&
                                                      denominator % nearest->denominator == 0;
    FUZZ_CHECK(lowest && nearest->wholeInches >= 0, entry, result);
    const double step = conversion::MillimetresPerInch / denominator;
    FUZZ_CHECK(std::abs(nearest->errorMillimetres) <= step / 2 * (1 + 1e-9) + 1e-9 * millimetres,
               entry, result);
  }
  return 0;
}
