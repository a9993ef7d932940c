#include "textnum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace textnum {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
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

ScannedNumber Scan(std::string_view text) {
  ScannedNumber number;
  Cursor cursor(text);
  const std::size_t begin = cursor.Position();
  std::size_t end = begin;  // just after the last character taken
  auto take = [&] {
    if (cursor.Position() != end) number.fromCharsForm = false;  // blanks inside the number
    end = cursor.Position() + 1;
    cursor.Advance();
  };
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    number.negative = cursor.Peek() == '-';
    number.fromCharsForm = number.negative;
    take();
  }
  std::int64_t digits = 0;
  auto takeDigits = [&] {
    while (IsDigit(cursor.Peek())) {
      ++digits;
      take();
    }
  };
  takeDigits();
  number.integerDigits = digits;
  if (cursor.Peek() == '.') {
    take();
    takeDigits();
  }
  if (digits == 0) return ScannedNumber{};
  number.found = true;
  number.mantissa = text.substr(begin, end - begin);

  if (IsExponentMarker(cursor.Peek())) {
    const Cursor beforeExponent = cursor;
    const bool mantissaInFromCharsForm = number.fromCharsForm;
    const bool markerReadByFromChars = cursor.Peek() == 'E' || cursor.Peek() == 'e';
    const std::size_t mantissaEnd = end;
    take();
    bool negativeExponent = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
      negativeExponent = cursor.Peek() == '-';
      take();
    }
    if (IsDigit(cursor.Peek())) {
      std::int64_t exponent = 0;
      while (IsDigit(cursor.Peek())) {
        exponent = std::min(exponent * 10 + (cursor.Peek() - '0'), ExponentLimit);
        take();
      }
      number.exponent = negativeExponent ? -exponent : exponent;
      number.fromCharsForm = number.fromCharsForm && markerReadByFromChars;
    } else {
      cursor = beforeExponent;  // "1E" and "1E+" read as 1
      end = mantissaEnd;
      number.fromCharsForm = mantissaInFromCharsForm;
    }
  }
  number.span = text.substr(begin, end - begin);
  number.wholeText = cursor.AtEnd();
  return number;
}

// The value as 0.d1d2... x 10^pointPosition, d1 not zero, with the first `count` digits
// (zeros past the last).
struct SignificantDigits {
  bool zero = true;
  std::int64_t pointPosition = 0;
  std::string digits;
};

SignificantDigits Significant(const ScannedNumber& number, std::int64_t count) {
  SignificantDigits result;
  std::int64_t leadingZeros = 0;
  for (char c : number.mantissa) {
    if (!IsDigit(c)) continue;
    if (result.zero) {
      if (c == '0') {
        ++leadingZeros;
        continue;
      }
      result.zero = false;
      result.pointPosition = number.integerDigits - leadingZeros + number.exponent;
    }
    if (static_cast<std::int64_t>(result.digits.size()) >= count) break;
    result.digits.push_back(c);
  }
  return result;
}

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
    error = std::from_chars(number.span.data(), number.span.data() + number.span.size(), value).ec;
  } else {
    const std::string text = FromCharsForm(number.span);
    error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  }
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value unset: decide between overflow and underflow ourselves
    value = Significant(number, 0).pointPosition > 0 ? HUGE_VAL : 0.0;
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
  const SignificantDigits value = Significant(number, LargestPointPosition + DisplayDecimals + 1);
  if (value.zero) return "0";
  const std::int64_t pointPosition = value.pointPosition;
  if (pointPosition >= LargestPointPosition && std::isinf(ReadScanned(number))) {
    return std::string(originalText);
  }
  if (pointPosition < -DisplayDecimals) return "0";

  const std::string_view significant = value.digits;
  auto digitAt = [&](std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(significant.size())
               ? significant[static_cast<std::size_t>(index)]
               : '0';
  };
  // Integer digits and six decimals, then the seventh decides the rounding.
  std::string kept;
  for (std::int64_t index = std::min<std::int64_t>(pointPosition, 0);
       index < pointPosition + DisplayDecimals; ++index) {
    kept.push_back(digitAt(index));
  }
  if (digitAt(pointPosition + DisplayDecimals) >= '5') IncrementDigits(kept);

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

std::string NumberToText(double value) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
  if (value == 0.0) return " 0";  // negative zero too
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  std::string_view digits(buffer, static_cast<std::size_t>(written - buffer));
  std::string text(1, digits.front() == '-' ? '-' : ' ');
  if (digits.front() == '-') digits.remove_prefix(1);
  if (digits.starts_with("0.")) digits.remove_prefix(1);
  for (char c : digits) text.push_back(c == 'e' ? 'E' : c);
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
  std::string text = NumberToText(value);
  return FormatDisplay(std::string_view(text).substr(text.front() == ' ' ? 1 : 0), pattern);
}

}  // namespace textnum
