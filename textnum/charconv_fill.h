// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Reading and writing doubles with <charconv> where the standard library has them, and with
// fast_float and printf where it lacks them (such as Emscripten's libc++ 13); the configure
// check in CMakeLists.txt says which. Both give the same bytes. Where they are filled in, the
// lengths people type are read and written by the short exact paths of exact_decimal.h first.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

#include "exact_decimal.h"

#ifndef INCHMM_HAVE_FLOATING_FROM_CHARS
#include <fast_float/fast_float.h>
#endif
#ifndef INCHMM_HAVE_FLOATING_TO_CHARS
#include <cstdio>
#endif

namespace textnum::detail {

// The double the characters spell, as std::from_chars reads them (no leading "+", "e" as the
// exponent marker): result_out_of_range for a magnitude beyond the double range either way.
inline std::errc FromChars(const char* first, const char* last, double& value) {
#ifdef INCHMM_HAVE_FLOATING_FROM_CHARS
  return std::from_chars(first, last, value).ec;
#else
  if (const std::optional<double> exact = ReadExactDecimal(first, last)) {
    value = *exact;
    return std::errc();
  }
  double read = 0.0;
  const auto result = fast_float::from_chars(first, last, read);
  if (result.ec != std::errc()) return result.ec;
  // fast_float reports no range: infinity, or zero from digits that are not all zero, is out
  // of it, as std::from_chars says
  bool nonZeroDigit = false;
  for (const char* c = first; c != result.ptr && *c != 'e' && *c != 'E'; ++c) {
    if (*c >= '1' && *c <= '9') nonZeroDigit = true;
  }
  if (std::isinf(read) || (read == 0.0 && nonZeroDigit)) return std::errc::result_out_of_range;
  value = read;
  return std::errc();
#endif
}

// The value in at most 15 significant digits, as "%.15g" writes it with "." as the point;
// returns the end of what was written.
inline char* ToChars15(char* first, char* last, double value) {
#ifdef INCHMM_HAVE_FLOATING_TO_CHARS
  return std::to_chars(first, last, value, std::chars_format::general, 15).ptr;
#else
#ifdef INCHMM_HAVE_WRITE_FIXED_15
  if (char* end = WriteFixed15(first, last, value)) return end;
#endif
  const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.15g", value);
  char* end = first + (written < 0 ? 0 : written);
  for (char* c = first; c != end; ++c) {
    if (*c == ',') *c = '.';  // a C library that follows the locale's decimal point
  }
  return end;
#endif
}

}  // namespace textnum::detail
