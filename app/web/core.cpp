// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page calls in the WebAssembly core. Texts cross as UTF-8 bytes with their length,
// never as C strings: an entry may hold a NUL byte, and it is converted whole. The core keeps
// nothing of the page's: the page writes an entry, the core answers with its result.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "windowdesign.h"

namespace {

std::string entry;   // written by the page before each call
std::string output;  // the last change's result, its nearest-fraction line, its read-as line
std::size_t nearestLength = 0;
std::size_t readAsLength = 0;

}  // namespace

extern "C" {

// Room for an entry of up to that many bytes, for the page to write into. The room a long
// entry took goes back to the heap once a short one follows it.
char* inchmm_entry(std::size_t capacity) {
  if (capacity < entry.capacity() / 4) {
    entry.resize(capacity);
    entry.shrink_to_fit();
  } else if (entry.size() < capacity) {
    entry.resize(capacity);
  }
  return entry.data();
}

// The column's entry, its first length bytes as the page last wrote them, given to the
// column's handler: the result's length in bytes, at inchmm_output(), or -1 when the entry is
// rejected (the page shows the message). The nearest fraction's line at the denominator's
// precision follows the result, inchmm_nearest_length() bytes long, then what the reading left
// out, inchmm_read_as_length() bytes; either may be empty.
long inchmm_change(std::size_t column, std::size_t length, int denominator) {
  nearestLength = readAsLength = 0;
  if (column >= window_design::Columns.size() || length > entry.size()) return -1;
  const window_design::Column& design = window_design::Columns[column];
  const std::string_view typed = std::string_view(entry).substr(0, length);
  std::optional<std::string> result = design.change(typed);
  if (!result) return -1;
  const std::size_t resultLength = result->size();
  const std::string nearest =
      window_design::NearestFractionLine(design, typed, *result, denominator);
  const std::string readAs = window_design::ReadAsLine(design, typed);
  nearestLength = nearest.size();
  readAsLength = readAs.size();
  *result += nearest;
  *result += readAs;
  // taken over, not copied: a long result's room goes when a shorter one replaces it
  output = std::move(*result);
  return static_cast<long>(resultLength);
}

const char* inchmm_output() { return output.data(); }
std::size_t inchmm_nearest_length() { return nearestLength; }
std::size_t inchmm_read_as_length() { return readAsLength; }

}  // extern "C"
