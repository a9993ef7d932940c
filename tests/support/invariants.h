// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What every output of the conversions must look like, checked independently of the code
// that produces it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "textnum.h"

#define FUZZ_CHECK(condition, input, output)                                                   \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(                                                                            \
          stderr, "check failed: %s\ninput: \"%.*s\"\noutput: \"%.*s\"\n", #condition,         \
          static_cast<int>(std::string_view(input).size()), std::string_view(input).data(),    \
          static_cast<int>(std::string_view(output).size()), std::string_view(output).data()); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (false)

namespace invariants {

// A double's bits and back, as std::bit_cast gives them where the library has it.
inline std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
inline double DoubleOf(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An entry as the conversions read it: each ASCII comma a decimal point.
inline std::string WithPoints(std::string_view entry) {
  std::string text(entry);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

inline std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// "-12 345.6", "345.5", ".254", "0": optional "-", integer digits with at most one space
// before the last three, an optional point with 1 to 6 digits, no trailing zero after the
// point; never "-0" or a bare point. `leadingZero` allows "0.5" (the inch result adds it).
inline bool IsDisplayNumber(std::string_view text, bool leadingZero = false) {
  std::size_t index = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++index;
  const std::size_t integerStart = index;
  std::size_t integerDigits = CountDigits(text, index);
  index += integerDigits;
  if (integerDigits > 0 && index < text.size() && text[index] == ' ') {
    if (CountDigits(text, index + 1) != 3) return false;
    index += 4;
    integerDigits += 3;
  }
  if (integerDigits > 0 && text[integerStart] == '0') {
    if (integerDigits != 1) return false;
    if (index == text.size()) return !negative;  // zero is "0"
    if (!leadingZero || negative) return false;
  }
  std::size_t decimals = 0;
  if (index < text.size() && text[index] == '.') {
    decimals = CountDigits(text, index + 1);
    if (decimals < 1 || decimals > 6 || text[index + decimals] == '0') return false;
    index += 1 + decimals;
  }
  return index == text.size() && integerDigits + decimals > 0;
}

// "-1.1/2", "3/4", "48.39/64": optional "-", optional whole inches and ".", then an odd
// numerator below its denominator of 2, 4, 8, 16, 32 or 64.
inline bool IsFraction(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  std::string_view head = text.substr(0, slash);
  const std::string_view denominator = text.substr(slash + 1);
  if (const std::size_t point = head.find('.'); point != std::string_view::npos) {
    const std::string_view whole = head.substr(0, point);
    if (whole.empty() || CountDigits(whole, 0) != whole.size() || whole[0] == '0') return false;
    head.remove_prefix(point + 1);
  }
  if (head.empty() || head.size() > 2 || CountDigits(head, 0) != head.size()) return false;
  const int numerator = std::atoi(std::string(head).c_str());
  for (int power = 2; power <= 64; power *= 2) {
    if (denominator == std::to_string(power)) return numerator % 2 == 1 && numerator < power;
  }
  return false;
}

// The C library's strtod, in the "C" locale, reads numbers as ReadNumber does once the blanks
// are dropped and D or d is written E; what strtod reads beyond that grammar (hexadecimal,
// "inf", "nan") is cut off first, at the first character outside it.
inline double StrtodReading(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (textnum::IsBlank(c)) continue;
    if (std::string_view("0123456789+-.EeDd").find(c) == std::string_view::npos) break;
    compact.push_back(c == 'D' || c == 'd' ? 'E' : c);
  }
  return std::strtod(compact.c_str(), nullptr);
}

// Wholly a number once spaces, tabs and line feeds are dropped: sign, digits with at most
// one point (at least one digit), optional exponent E, e, D or d with sign and digits.
inline bool IsNumberText(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (!textnum::IsBlank(c)) compact.push_back(c);
  }
  std::size_t index = 0;
  if (index < compact.size() && (compact[index] == '+' || compact[index] == '-')) ++index;
  std::size_t digits = CountDigits(compact, index);
  index += digits;
  if (index < compact.size() && compact[index] == '.') {
    const std::size_t decimals = CountDigits(compact, index + 1);
    digits += decimals;
    index += 1 + decimals;
  }
  if (digits == 0) return false;
  if (index < compact.size() &&
      std::string_view("EeDd").find(compact[index]) != std::string_view::npos) {
    ++index;
    if (index < compact.size() && (compact[index] == '+' || compact[index] == '-')) ++index;
    const std::size_t exponentDigits = CountDigits(compact, index);
    if (exponentDigits == 0) return false;
    index += exponentDigits;
  }
  return index == compact.size();
}

}  // namespace invariants
