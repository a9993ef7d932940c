// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

#include "textnum.h"

namespace conversion {
namespace {

using textnum::DisplayPattern;
using textnum::FormatDisplay;
using textnum::IsBlank;
using textnum::NumberToText;
using textnum::ReadNumber;
using textnum::ShownNumber;

// Positions count from 1; 0 means the character is absent.
std::size_t Position(std::string_view text, char c) {
  const std::size_t index = text.find(c);
  return index == std::string_view::npos ? 0 : index + 1;
}

bool ContainsPointSlash(std::string_view text) {
  for (std::size_t index = 1; index < text.size(); ++index) {
    if (text[index] == '/' && text[index - 1] == '.') return true;
  }
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// NumberToText's text without the space it writes in place of a plus sign.
std::string NumberWithoutSignSpace(double value) {
  std::string text = NumberToText(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

// A length as its 15-digit text, and its number. One that cannot be computed shows nothing
// rather than a wrong number; so does one whose 15-digit text rounds beyond the double range
// (just below the largest double).
struct Length {
  std::string text;
  std::optional<double> millimetres;
};
Length LengthOf(double value) {
  if (!std::isfinite(value)) return {};
  std::string text = NumberWithoutSignSpace(value);
  if (std::abs(value) > 1e308 && std::isinf(ReadNumber(text))) return {};
  return {std::move(text), value};
}

struct FractionParts {
  std::string_view whole;
  std::string_view numerator;
};

// "2 3/4", "2-3/4", "-2 3/4", "2 - 3/4": whole digits, blanks or one "-", numerator digits.
std::optional<FractionParts> MixedNumber(std::string_view beforeSlash) {
  const std::string_view text = TrimBlanks(beforeSlash);
  std::size_t index = 0;
  if (index < text.size() && (text[index] == '+' || text[index] == '-')) ++index;
  const std::size_t wholeDigits = index;
  while (index < text.size() && IsDigit(text[index])) ++index;
  if (index == wholeDigits) return std::nullopt;
  const std::size_t wholeEnd = index;
  while (index < text.size() && IsBlank(text[index])) ++index;
  if (index < text.size() && text[index] == '-') {
    ++index;
    while (index < text.size() && IsBlank(text[index])) ++index;
  }
  if (index == wholeEnd) return std::nullopt;
  const std::size_t numeratorStart = index;
  while (index < text.size() && IsDigit(text[index])) ++index;
  if (index == numeratorStart || index != text.size()) return std::nullopt;
  return FractionParts{text.substr(0, wholeEnd), text.substr(numeratorStart)};
}

bool BeginsWithMinus(std::string_view text) {
  for (char c : text) {
    if (!IsBlank(c)) return c == '-';
  }
  return false;
}

// An entry with a "/" at position q (and its first "." at p, or 0).
Length FractionToMillimetres(std::string_view entry, std::size_t p, std::size_t q) {
  const std::string_view denominator = entry.substr(q);
  if (denominator.empty()) return {std::string(entry), std::nullopt};  // still typing: "3.5/"

  FractionParts parts;
  const bool pointBeforeSlash = p != 0 && p < q;
  if (auto mixed = pointBeforeSlash ? std::nullopt : MixedNumber(entry.substr(0, q - 1))) {
    parts = *mixed;
  } else {
    if (p > 1) parts.whole = entry.substr(0, p - 1);
    if (p < entry.size() && q > p) parts.numerator = entry.substr(p, q - p);
  }
  const double divisor = ReadNumber(denominator);
  if (divisor == 0.0) return {};
  const double whole = ReadNumber(parts.whole);
  const double fraction = ReadNumber(parts.numerator) / divisor;
  // -1.1/2 is minus one and a half, not minus a half
  const double inches = BeginsWithMinus(parts.whole) ? whole - fraction : whole + fraction;
  return LengthOf(inches * MillimetresPerInch);
}

Length DecimalToMillimetres(std::string_view entry, std::size_t p) {
  if (p == entry.size()) entry.remove_suffix(1);
  return LengthOf(ReadNumber(entry) * MillimetresPerInch);
}

// The inch text is searched rather than the quotient: its 15-digit rounding makes
// 38.1 / 25.4 exactly one and a half.
std::optional<std::string> PowerOfTwoFraction(const std::string& inches) {
  const std::size_t d = Position(inches, '.');
  if (d == 0 || inches.find('E') != std::string::npos) return std::nullopt;
  double y = ReadNumber(std::string_view(inches).substr(d - 1));
  for (int i = 1; i <= 6; ++i) {
    y += y;
    if (std::floor(y) != y) continue;
    std::string head = inches.substr(0, d);
    if (head == "-.") head = "-";  // below one inch: "-1/2", not "-.1/2"
    // y < 2^i <= 64 is whole here, so integer digits are what NumberToText writes for it
    std::string fraction =
        head + std::to_string(static_cast<int>(y)) + "/" + std::to_string(1 << i);
    if (fraction.front() == '.') fraction.erase(0, 1);
    return fraction;
  }
  return std::nullopt;
}

std::string MillimetreEntryToInches(double millimetres, bool seekFraction) {
  const double inches = millimetres / MillimetresPerInch;
  if (!std::isfinite(inches)) return "";
  const std::string text = NumberWithoutSignSpace(inches);
  if (seekFraction) {
    if (auto fraction = PowerOfTwoFraction(text)) return *fraction;
  }
  // the same as formatting ReadNumber(text), which reads back as this very text
  return FormatDisplay(text, DisplayPattern);
}

// An entry as the conversions read it: every "," a ".", so that 12,5 is twelve and a half and
// not twelve, as a French decimal keyboard writes it. Only the ASCII comma; the text is copied
// only where there is one.
class CommaAsPoint {
 public:
  explicit CommaAsPoint(std::string_view entry) : text_(entry) {
    if (entry.find(',') == std::string_view::npos) return;
    points_.assign(entry);
    for (char& c : points_) {
      if (c == ',') c = '.';
    }
    text_ = points_;
  }
  std::string_view Text() const { return text_; }

 private:
  std::string points_;
  std::string_view text_;
};

}  // namespace

Conversion ConvertInches(std::string_view typed) {
  const CommaAsPoint read(typed);
  const std::string_view entry = read.Text();
  const std::size_t p = Position(entry, '.');
  const std::size_t q = Position(entry, '/');
  if (ContainsPointSlash(entry) || q == 1) return {};

  Length length;
  if (!entry.empty()) {
    length = q > 0 ? FractionToMillimetres(entry, p, q) : DecimalToMillimetres(entry, p);
  }
  return {FormatDisplay(ShownNumber(std::move(length.text)), DisplayPattern), length.millimetres};
}

Conversion ConvertMillimetres(std::string_view typed) {
  const CommaAsPoint read(typed);
  const std::string_view entry = read.Text();
  if (entry.empty()) return {std::string(), std::nullopt};
  const std::size_t p = Position(entry, '.');
  // while "38." is typed, show the decimal of "38" without seeking a fraction
  const bool endsWithFirstPoint = p == entry.size();
  const double millimetres = ReadNumber(endsWithFirstPoint ? entry.substr(0, p - 1) : entry);
  std::string result = ShownNumber(MillimetreEntryToInches(millimetres, !endsWithFirstPoint));
  if (result.empty()) return {std::move(result), std::nullopt};
  return {std::move(result), millimetres};
}

std::optional<std::string> InchesToMillimetres(std::string_view entry) {
  return ConvertInches(entry).result;
}

std::string MillimetresToInches(std::string_view entry) {
  return *ConvertMillimetres(entry).result;
}

std::optional<NearestFraction> NearestFractionOf(double millimetres, int denominator) {
  const bool powerOfTwo = (denominator & (denominator - 1)) == 0;
  if (denominator < 2 || denominator > 64 || !powerOfTwo) return std::nullopt;
  const double steps = std::round(millimetres / MillimetresPerInch * denominator);
  // beyond 2^53 steps a double no longer counts every one of them
  if (!std::isfinite(steps) || std::abs(steps) > 9007199254740992.0) return std::nullopt;
  const double fraction = steps / denominator * MillimetresPerInch;
  const double error = fraction - millimetres;

  const auto count = static_cast<long long>(std::abs(steps));
  long long numerator = count % denominator;
  long long below = denominator;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    below /= 2;
  }
  if (numerator == 0) below = 1;
  // half the last of the six decimals that results show
  constexpr double HalfLastDecimal = 0.5e-6;
  const bool negative = steps < 0;
  const bool longer = std::abs(fraction) > std::abs(millimetres);
  return NearestFraction{.negative = negative,
                         .wholeInches = count / denominator,
                         .numerator = numerator,
                         .denominator = below,
                         .errorMillimetres = error,
                         .longer = longer,
                         .exact = std::abs(error) < HalfLastDecimal};
}

std::optional<InchReading> LeftOutOf(std::string_view typed) {
  const CommaAsPoint read(typed);
  const std::string_view entry = read.Text();
  const std::size_t p = Position(entry, '.');
  const std::size_t q = Position(entry, '/');
  // rejected, empty, or echoed while the fraction is typed: nothing was read yet
  if (entry.empty() || ContainsPointSlash(entry) || q == 1 || (q != 0 && q == entry.size())) {
    return std::nullopt;
  }
  // Each character the reading takes, as InchesToMillimetres reads the entry's parts: where
  // a part's number ends, the rest of the part goes unread.
  std::vector<bool> taken(entry.size(), false);
  const auto take = [&](std::size_t from, std::size_t length) {
    const std::size_t count = textnum::ReadLength(entry.substr(from, length));
    std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(from), count, true);
  };
  if (q == 0) {
    // a point typed last is a decimal still being typed
    const bool lastIsPoint = p == entry.size();
    take(0, entry.size() - (lastIsPoint ? 1 : 0));
    if (lastIsPoint) taken.back() = true;
  } else {
    taken[q - 1] = true;
    take(q, entry.size() - q);
    const bool pointBeforeSlash = p != 0 && p < q;
    if (!pointBeforeSlash && MixedNumber(entry.substr(0, q - 1))) {
      std::fill_n(taken.begin(), q - 1, true);
    } else {
      if (p > 1) take(0, p - 1);
      if (p != 0) taken[p - 1] = true;
      if (p < entry.size() && q > p) take(p, q - p);
    }
  }

  std::string readPart;
  std::string left;
  for (std::size_t index = 0; index < entry.size(); ++index) {
    if (taken[index]) {
      readPart += typed[index];
    } else {
      // the parts left out, one space between them
      if (index > 0 && taken[index - 1] && !left.empty()) left += ' ';
      left += typed[index];
    }
  }
  // nothing read reads as zero
  const std::string_view readText = TrimBlanks(readPart);
  const InchReading reading{readText.empty() ? std::string(1, '0') : std::string(readText),
                            std::string(TrimBlanks(left))};
  std::string lower = reading.left;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool matters =
      std::any_of(lower.begin(), lower.end(), IsDigit) || lower.find('\'') != std::string::npos ||
      lower.find("\u2032") != std::string::npos || lower.find("\u2019") != std::string::npos ||
      lower.find("ft") != std::string::npos;
  if (!matters) return std::nullopt;
  return reading;
}

}  // namespace conversion
