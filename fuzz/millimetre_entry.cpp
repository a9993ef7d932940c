// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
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
  return 0;
}
