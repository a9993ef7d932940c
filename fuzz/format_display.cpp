// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "invariants.h"
#include "textnum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string display = textnum::FormatDisplay(text, textnum::DisplayPattern);
  const double value = textnum::ReadNumber(text);
  if (!invariants::IsNumberText(text) || std::isinf(value)) {
    FUZZ_CHECK(display == text, text, display);
    return 0;
  }
  FUZZ_CHECK(invariants::IsDisplayNumber(display), text, display);
  FUZZ_CHECK(textnum::FormatDisplay(std::string(text) + " ", textnum::DisplayPattern) == display,
             text, display);
  // six decimals rounded from the exact digits, then read back as a double
  const double shown = textnum::ReadNumber(display);
  FUZZ_CHECK(std::abs(shown - value) <= 5e-7 + std::abs(value) * 1e-15, text, display);
  return 0;
}
