// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Short exact paths for reading and writing the doubles of the lengths people type, for a
// standard library whose <charconv> lacks doubles: a WebAssembly build compiles each function
// as it is first called, and these are a fraction of a full reader's and of printf's code.
// Each gives the full reader's double or printf's text, or nothing where it does not apply.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace textnum::detail {

inline constexpr std::array<double, 23> ExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double that "-ddd.ddde-dd" spells (sign, point and exponent optional, "e" or "E"), when
// the whole text is such a number whose digits make an integer of at most 2^53 and whose
// power of ten is exact in a double (10^22 at most): then one multiplication or division
// rounds once, to the nearest double. Otherwise nothing, and a full reader decides.
inline std::optional<double> ReadExactDecimal(const char* first, const char* last) {
  const char* c = first;
  const bool negative = c != last && *c == '-';
  if (negative) ++c;
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  bool anyDigit = false;
  bool point = false;
  for (; c != last; ++c) {
    if (*c == '.' && !point) {
      point = true;
      continue;
    }
    if (*c < '0' || *c > '9') break;
    anyDigit = true;
    if (point) --exponent;
    if (digits == 0 && *c == '0') continue;
    if (++significant > 19) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  if (!anyDigit) return std::nullopt;
  if (c != last && (*c == 'e' || *c == 'E')) {
    ++c;
    const bool negativeExponent = c != last && *c == '-';
    if (c != last && (*c == '-' || *c == '+')) ++c;
    if (c == last) return std::nullopt;
    int written = 0;
    for (; c != last && *c >= '0' && *c <= '9'; ++c) {
      if (written > 1000) return std::nullopt;
      written = written * 10 + (*c - '0');
    }
    exponent += negativeExponent ? -written : written;
  }
  if (c != last || digits > (std::uint64_t{1} << 53)) return std::nullopt;
  double value = static_cast<double>(digits);
  if (digits != 0) {
    if (exponent < -22 || exponent > 22) return std::nullopt;
    value = exponent < 0 ? value / ExactPowersOfTen[static_cast<std::size_t>(-exponent)]
                         : value * ExactPowersOfTen[static_cast<std::size_t>(exponent)];
  }
  return negative ? -value : value;
}

#ifdef __SIZEOF_INT128__
#define INCHMM_HAVE_WRITE_FIXED_15
__extension__ typedef unsigned __int128 Unsigned128;

// "%.15g" of a finite value whose 15 digits fall from 0.0001 up to below 10^15, written with
// "." as the point, by exact integer arithmetic: the value is m * 2^-s, so its 15 digits are
// m * 10^k / 2^s rounded half to even, as printf rounds. Returns the end of what was written,
// or nullptr for any other value, which printf then writes.
inline char* WriteFixed15(char* first, char* last, double value) {
  if (!std::isfinite(value) || value == 0.0 || last - first < 24) return nullptr;
  const double magnitude = std::fabs(value);
  if (magnitude < 9e-5 || magnitude >= 1e15) return nullptr;
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);  // in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - binaryExponent;                 // from 3 to 66 in this range
  constexpr std::uint64_t lowest = 100'000'000'000'000;  // 10^14: 15 digits
  // floor(log10(2^(binaryExponent - 1))), at most one below the decimal exponent
  int decimalExponent = ((binaryExponent - 1) * 78913) >> 18;
  std::uint64_t digits = 0;
  for (int attempt = 0;; ++attempt) {
    const int scale = 14 - decimalExponent;
    if (attempt == 3 || scale < 0 || scale > 19) return nullptr;
    // up to 10^19, exact as a double and below 2^64
    const auto power =
        static_cast<std::uint64_t>(ExactPowersOfTen[static_cast<std::size_t>(scale)]);
    const Unsigned128 scaled = static_cast<Unsigned128>(mantissa) * power;
    digits = static_cast<std::uint64_t>(scaled >> shift);
    const Unsigned128 rest = scaled - (static_cast<Unsigned128>(digits) << shift);
    const Unsigned128 half = static_cast<Unsigned128>(1) << (shift - 1);
    if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
    if (digits >= lowest * 10) {
      ++decimalExponent;
    } else if (digits < lowest) {
      --decimalExponent;
    } else {
      break;
    }
  }
  if (decimalExponent < -4 || decimalExponent > 14) return nullptr;
  char text[15];
  for (int i = 14; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
  int kept = 15;
  while (kept > 1 && text[kept - 1] == '0') --kept;
  char* out = first;
  if (value < 0) *out++ = '-';
  if (decimalExponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > decimalExponent; --i) *out++ = '0';
    for (int i = 0; i < kept; ++i) *out++ = text[i];
  } else {
    for (int i = 0; i <= decimalExponent; ++i) *out++ = text[i];
    if (kept > decimalExponent + 1) {
      *out++ = '.';
      for (int i = decimalExponent + 1; i < kept; ++i) *out++ = text[i];
    }
  }
  return out;
}
#endif

}  // namespace textnum::detail
