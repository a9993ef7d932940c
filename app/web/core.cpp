// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page calls in the WebAssembly core. Texts cross as UTF-8 bytes with their length,
// never as C strings: an entry may hold a NUL byte, and it is converted whole. The core keeps
// nothing of the page's: the page writes an entry, the core answers with its result and the
// lines under it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pagetext.h"
#include "windowdesign.h"

namespace {

std::string entry;  // written by the page before each call

// A conversion's answer as the page reads it, four 32-bit numbers: the lengths in bytes of the
// result (-1 where the entry is rejected: the page shows the message), of the nearest
// fraction's line and of what the reading left out, then where those texts stand, one after
// another.
struct Answer {
  std::int32_t resultLength;
  std::int32_t nearestLength;
  std::int32_t readAsLength;
  const char* texts;
};
Answer answer;
std::string texts;

Answer* Rejected() {
  answer = {-1, 0, 0, texts.data()};
  return &answer;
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
// column's handler: its result, and the lines under it at the denominator's precision.
Answer* inchmm_convert(std::size_t column, std::size_t length, int denominator) {
  if (column >= window_design::Columns.size() || length > entry.size()) return Rejected();
  const window_design::Column& design = window_design::Columns[column];
  const std::string_view typed = std::string_view(entry).substr(0, length);
  conversion::Conversion conversion = design.change(typed);
  if (!conversion.result) return Rejected();
  const std::string nearest =
      conversion.millimetres ? page_text::NearestFractionLine(*conversion.millimetres, denominator)
                             : std::string();
  const std::string readAs = page_text::ReadAsLine(design.entryUnit, typed);
  // taken over, not copied: a long result's room goes when a shorter one replaces it
  texts = std::move(*conversion.result);
  const std::size_t resultLength = texts.size();
  texts += nearest;
  texts += readAs;
  answer = {static_cast<std::int32_t>(resultLength), static_cast<std::int32_t>(nearest.size()),
            static_cast<std::int32_t>(readAs.size()), texts.data()};
  return &answer;
}

}  // extern "C"
