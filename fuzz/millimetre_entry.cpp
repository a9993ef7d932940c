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
  // the nearest fraction is one in lowest terms or a whole number, within half a step
  const double millimetres = std::abs(textnum::ReadNumber(invariants::WithPoints(entry)));
  for (int denominator = 2; denominator <= 64; denominator *= 2) {
    const auto nearest = conversion::NearestFractionOf(entry, denominator);
    if (!nearest) continue;
    const std::string& inches = nearest->inches;
    const bool whole = inches.find_first_not_of("-0123456789") == std::string::npos;
    FUZZ_CHECK(whole || invariants::IsFraction(inches), entry, inches);
    const double step = conversion::MillimetresPerInch / denominator;
    FUZZ_CHECK(std::abs(nearest->errorMillimetres) <= step / 2 * (1 + 1e-9) + 1e-9 * millimetres,
               entry, nearest->error);
    FUZZ_CHECK(invariants::IsDisplayNumber(nearest->error, true), entry, nearest->error);
  }
  return 0;
}
