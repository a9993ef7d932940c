// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>

#include "conversion.h"
#include "invariants.h"

namespace {

void CheckEntry(std::string_view typed) {
  const auto result = conversion::InchesToMillimetres(typed);
  // a comma is read as the point: the entry converts as its text with points would
  const std::string entry = invariants::WithPoints(typed);
  FUZZ_CHECK(result == conversion::InchesToMillimetres(entry), typed,
             result.value_or("(rejected)"));
  const bool wrongForm = entry.find("./") != std::string::npos || entry.starts_with('/');
  FUZZ_CHECK(wrongForm == !result.has_value(), typed, result.value_or("(rejected)"));
  // what the page says was left out is never nothing, and only of an entry that converts
  if (const auto reading = conversion::LeftOutOf(typed)) {
    FUZZ_CHECK(result.has_value() && !reading->left.empty(), typed, reading->read);
  }
  if (!result || result->empty()) return;
  const std::size_t slash = entry.find('/');
  if (slash != std::string::npos && slash + 1 == entry.size()) {
    // still being typed: the entry itself, with the "0" any result starting with "." gets
    const std::string shown = (entry.starts_with('.') ? "0" : "") + entry;
    FUZZ_CHECK(*result == shown, typed, *result);
    return;
  }
  FUZZ_CHECK(invariants::IsDisplayNumber(*result), typed, *result);
}

}  // namespace

// The entry as a person types it: every prefix is a text the window converts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  for (std::size_t length = 0; length <= size; ++length) CheckEntry(entry.substr(0, length));
  return 0;
}
