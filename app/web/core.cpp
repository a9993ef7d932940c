// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page calls in the WebAssembly core. Texts cross as UTF-8 bytes with their length,
// never as C strings: an entry may hold a NUL byte, and it is converted whole.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "windowdesign.h"

namespace {

std::string entry;   // written by the page before each call
std::string result;  // read by the page after it
// what each column's result box shows, as the core last wrote it
std::array<std::string, window_design::Columns.size()> shown;

}  // namespace

extern "C" {

// Room for an entry of up to that many bytes, for the page to write into.
char* inchmm_entry(std::size_t capacity) {
  if (entry.size() < capacity) entry.resize(capacity);
  return entry.data();
}

// What a change of the column's entry does to its result box.
enum Outcome : int { Rejected, Unchanged, Changed };

// The column's entry, its first length bytes as the page last wrote them, converted: the
// result is left as it was for Rejected (the page shows the message) and Unchanged, and to be
// shown when Changed. The result box is a live region, which says what is written into it
// unless it is empty: with nothing written for an unchanged result, what it says is news as
// the desktop windows have it (window_design::IsNews).
int inchmm_change(std::size_t column, std::size_t length) {
  if (column >= window_design::Columns.size() || length > entry.size()) return Rejected;
  const std::optional<std::string> converted = window_design::Convert(
      window_design::Columns[column], std::string_view(entry).substr(0, length));
  if (!converted) return Rejected;
  if (*converted == shown[column]) return Unchanged;
  result = shown[column] = *converted;
  return Changed;
}

// The entry's first length bytes as the nearest fraction of an inch; the line's length in bytes.
std::size_t inchmm_nearest(std::size_t length, int denominator) {
  if (length > entry.size()) length = 0;
  result =
      window_design::NearestFractionLine(std::string_view(entry).substr(0, length), denominator);
  return result.size();
}

const char* inchmm_result() { return result.data(); }
std::size_t inchmm_result_length() { return result.size(); }

}  // extern "C"
