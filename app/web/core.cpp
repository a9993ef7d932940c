// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page calls in the WebAssembly core. Texts cross as UTF-8 bytes with their length,
// never as C strings: an entry may hold a NUL byte, and it is converted whole. The core keeps
// nothing of the page's: the page writes an entry, the core answers with its result, or with
// the lines under it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "windowdesign.h"

namespace {

std::string entry;   // written by the page before each call
std::string output;  // the last call's answer
std::size_t readAsLength = 0;

// The entry's first length bytes as the page last wrote them, given to the column's handler:
// no result for a column or a length beyond them, or for an entry the handler rejects.
struct Change {
  const window_design::Column* design = nullptr;
  std::string_view typed;
  std::optional<std::string> result;
};
Change Changed(std::size_t column, std::size_t length) {
  if (column >= window_design::Columns.size() || length > entry.size()) return {};
  Change change{&window_design::Columns[column], std::string_view(entry).substr(0, length), {}};
  change.result = change.design->change(change.typed);
  return change;
}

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
// rejected (the page shows the message).
long inchmm_change(std::size_t column, std::size_t length) {
  Change change = Changed(column, length);
  if (!change.result) return -1;
  // taken over, not copied: a long result's room goes when a shorter one replaces it
  output = std::move(*change.result);
  return static_cast<long>(output.size());
}

// The lines under the column's result for the same entry: the nearest fraction's line at the
// denominator's precision, its length returned, then what the reading left out,
// inchmm_read_as_length() bytes, at inchmm_output(); either may be empty. -1 when the entry is
// rejected. Apart from the result, for the page shows the result first.
long inchmm_lines(std::size_t column, std::size_t length, int denominator) {
  readAsLength = 0;
  const Change change = Changed(column, length);
  if (!change.result) return -1;
  std::string lines =
      window_design::NearestFractionLine(*change.design, change.typed, *change.result, denominator);
  const std::size_t nearestLength = lines.size();
  const std::string readAs = window_design::ReadAsLine(*change.design, change.typed);
  readAsLength = readAs.size();
  lines += readAs;
  output = std::move(lines);
  return static_cast<long>(nearestLength);
}

const char* inchmm_output() { return output.data(); }
std::size_t inchmm_read_as_length() { return readAsLength; }

}  // extern "C"
