// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "textnum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "charconv_fill.h"

namespace textnum {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentMarker(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Far beyond any double's exponent, yet small enough that adding a text length cannot overflow.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

// Walks a text the way numbers are read in it: blanks are invisible wherever they stand.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { SkipBlanks(); }
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  std::size_t Position() const { return position_; }
  void Advance() {
    ++position_;
    SkipBlanks();
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[position_])) ++position_;
  }
  std::string_view text_;
  std::size_t position_ = 0;
};

// Where the leading number of a text stands, and what it is made of.
struct ScannedNumber {
  bool found = false;
  bool negative = false;
  bool wholeText = false;     // nothing but blanks follows the number
  bool fromCharsForm = true;  // std::from_chars reads the span as it stands
  std::string_view mantissa;  // sign, digits and point, blanks included
  std::string_view span;      // the mantissa and its exponent
  std::int64_t integerDigits = 0;
  std::int64_t exponent = 0;
};

// Reads the leading number of a text, blanks skipped wherever they stand.
ScannedNumber Scan(std::string_view text) {
  Cursor cursor(text);
  const std::size_t begin = cursor.Position();
  std::size_t end = begin;  // just after the last character taken
  std::size_t taken = 0;    // fewer than end - begin when blanks stand inside the number
  auto take = [&] {
    end = cursor.Position() + 1;
    ++taken;
    cursor.Advance();
  };
  std::int64_t digits = 0;
  auto takeDigits = [&] {
    while (IsDigit(cursor.Peek())) {
      ++digits;
      take();
    }
  };

  ScannedNumber number;
  const bool plus = cursor.Peek() == '+';
  if (plus || cursor.Peek() == '-') {
    number.negative = !plus;
    take();
  }
  takeDigits();
  number.integerDigits = digits;
  if (cursor.Peek() == '.') {
    take();
    takeDigits();
  }
  if (digits == 0) return ScannedNumber{};
  number.found = true;
  number.mantissa = text.substr(begin, end - begin);

  bool markerReadByFromChars = true;
  if (IsExponentMarker(cursor.Peek())) {
    const Cursor marker = cursor;
    const std::size_t mantissaEnd = end;
    const std::size_t mantissaTaken = taken;
    markerReadByFromChars = cursor.Peek() == 'E' || cursor.Peek() == 'e';
    take();
    const bool negativeExponent = cursor.Peek() == '-';
    if (negativeExponent || cursor.Peek() == '+') take();
    if (IsDigit(cursor.Peek())) {
      std::int64_t exponent = 0;
      while (IsDigit(cursor.Peek())) {
        exponent = std::min(exponent * 10 + (cursor.Peek() - '0'), ExponentLimit);
        take();
      }
      number.exponent = negativeExponent ? -exponent : exponent;
    } else {  // "1E" and "1E+" read as 1
      cursor = marker;
      end = mantissaEnd;
      taken = mantissaTaken;
      markerReadByFromChars = true;
    }
  }
  number.span = text.substr(begin, end - begin);
  number.fromCharsForm = !plus && markerReadByFromChars && taken == number.span.size();
  number.wholeText = cursor.AtEnd();
  return number;
}

// The digits of a mantissa, its point and sign left out, indexed without copying them unless
// blanks stand among them.
class MantissaDigits {
 public:
  explicit MantissaDigits(std::string_view mantissa) {
    if (std::any_of(mantissa.begin(), mantissa.end(), IsBlank)) {
      for (char c : mantissa) {
        if (!IsBlank(c)) compacted_.push_back(c);
      }
      mantissa = compacted_;
    }
    if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) mantissa.remove_prefix(1);
    const std::size_t point = mantissa.find('.');
    integer_ = mantissa.substr(0, point);
    if (point != std::string_view::npos) fraction_ = mantissa.substr(point + 1);
  }
  MantissaDigits(const MantissaDigits&) = delete;  // the views may point into compacted_
  MantissaDigits& operator=(const MantissaDigits&) = delete;
  std::size_t size() const { return integer_.size() + fraction_.size(); }
  char operator[](std::size_t index) const {
    return index < integer_.size() ? integer_[index] : fraction_[index - integer_.size()];
  }

 private:
  std::string compacted_;
  std::string_view integer_;
  std::string_view fraction_;
};

// The value as 0.d1d2... x 10^pointPosition with d1 not zero: where d1 stands among the
// digits, and where the point stands from it.
struct Significant {
  explicit Significant(const ScannedNumber& number) : digits(number.mantissa) {
    while (first < digits.size() && digits[first] == '0') ++first;
    zero = first == digits.size();
    pointPosition = number.integerDigits - static_cast<std::int64_t>(first) + number.exponent;
  }
  // The digit at this place after d1 (0 for d1 itself), "0" beyond the digits.
  char At(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(digits.size() - first)) return '0';
    return digits[first + static_cast<std::size_t>(index)];
  }

  MantissaDigits digits;
  std::size_t first = 0;
  bool zero = true;
  std::int64_t pointPosition = 0;
};

// The span without blanks or a leading "+", with "e" for the exponent marker.
std::string FromCharsForm(std::string_view span) {
  std::string text;
  text.reserve(span.size());
  for (char c : span) {
    if (IsBlank(c) || (c == '+' && text.empty())) continue;
    text.push_back(IsExponentMarker(c) ? 'e' : c);
  }
  return text;
}

double ReadScanned(const ScannedNumber& number) {
  if (!number.found) return 0.0;
  double value = 0.0;
  std::errc error;
  if (number.fromCharsForm) {
    error = detail::FromChars(number.span.data(), number.span.data() + number.span.size(), value);
  } else {
    const std::string text = FromCharsForm(number.span);
    error = detail::FromChars(text.data(), text.data() + text.size(), value);
  }
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value unset: decide between overflow and underflow ourselves
    value = Significant(number).pointPosition > 0 ? HUGE_VAL : 0.0;
    if (number.negative) value = -value;
  }
  return value;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

constexpr int DisplayDecimals = 6;

// "# ###.######": six decimals rounded half away from zero, no leading or trailing zeros,
// a space before the last three integer digits when there are more than three.
std::string FormatScanned(const ScannedNumber& number, std::string_view originalText) {
  constexpr std::int64_t LargestPointPosition = 309;  // DBL_MAX is 0.17976931348623157E+309
  const Significant value(number);
  if (value.zero) return "0";
  const std::int64_t pointPosition = value.pointPosition;
  if (pointPosition >= LargestPointPosition && std::isinf(ReadScanned(number))) {
    return std::string(originalText);
  }
  if (pointPosition < -DisplayDecimals) return "0";
  // Integer digits and six decimals, then the seventh decides the rounding.
  std::string kept;
  for (std::int64_t index = std::min<std::int64_t>(pointPosition, 0);
       index < pointPosition + DisplayDecimals; ++index) {
    kept.push_back(value.At(index));
  }
  if (value.At(pointPosition + DisplayDecimals) >= '5') IncrementDigits(kept);

  const std::size_t integerLength = kept.size() - DisplayDecimals;
  std::string integerPart = kept.substr(0, integerLength);
  std::string fraction = kept.substr(integerLength);
  integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (integerPart.empty() && fraction.empty()) return "0";

  std::string display = number.negative ? "-" : "";
  if (integerPart.size() > 3) {
    display.append(integerPart, 0, integerPart.size() - 3);
    display.push_back(' ');
    display.append(integerPart, integerPart.size() - 3);
  } else {
    display.append(integerPart);
  }
  if (!fraction.empty()) {
    display.push_back('.');
    display.append(fraction);
  }
  return display;
}

}  // namespace

double ReadNumber(std::string_view text) { return ReadScanned(Scan(text)); }

std::size_t ReadLength(std::string_view text) {
  const ScannedNumber number = Scan(text);
  if (!number.found) return 0;
  return static_cast<std::size_t>(number.span.data() - text.data()) + number.span.size();
}

std::string NumberToText(double value) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
  if (value == 0.0) return " 0";  // negative zero too
  char buffer[32];
  const char* written = detail::ToChars15(buffer, buffer + sizeof buffer, value);
  std::string_view digits(buffer, static_cast<std::size_t>(written - buffer));
  const char sign = digits.front() == '-' ? '-' : ' ';
  if (sign == '-') digits.remove_prefix(1);
  if (digits.starts_with("0.")) digits.remove_prefix(1);
  std::string text(digits.size() + 1, sign);
  std::replace_copy(digits.begin(), digits.end(), text.begin() + 1, 'e', 'E');
  return text;
}

std::string FormatDisplay(std::string_view text, std::string_view pattern) {
  if (pattern != DisplayPattern) {
    throw std::invalid_argument("FormatDisplay supports only the pattern \"# ###.######\"");
  }
  const ScannedNumber number = Scan(text);
  if (!number.found || !number.wholeText) return std::string(text);
  return FormatScanned(number, text);
}

std::string FormatDisplay(double value, std::string_view pattern) {
  return FormatDisplay(NumberToText(value), pattern);
}

std::string ShownNumber(std::string text) {
  if (text.starts_with('.')) text.insert(0, 1, '0');
  if (!text.empty() && text.find('.') == text.size() - 1) text.pop_back();
  return text;
}

}  // namespace textnum
