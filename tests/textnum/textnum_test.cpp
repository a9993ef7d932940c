// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "textnum.h"

#include "exact_decimal.h"
#include "invariants.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using textnum::DisplayPattern;
using textnum::FormatDisplay;
using textnum::NumberToText;
using textnum::ReadNumber;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Integer digits as the display writes them: a space before the last three.
std::string Grouped(const std::string& digits) {
  // At most one space goes in, however long the number is: "1234567" becomes "1234 567", and three
  // digits or fewer come back as they are.
  return digits.size() > 3
             ? digits.substr(0, digits.size() - 3) + " " + digits.substr(digits.size() - 3)
             : digits;
}

// The tables compare the value with ==, which takes 0.0 and -0.0 as equal, so a row expecting 0
// says nothing about the sign. The sign of zero has tests of its own below.
struct ReadCase {
  std::string text;
  double value;
};

TEST(ReadNumber, ReadsTheLeadingNumber) {
  // An exponent marker counts only when a digit follows it, after an optional sign. For "1E-x"
  // Scan takes the "E" and "-", finds no digit and goes back to just before the marker, which
  // leaves 1. In "1e5e3" the second marker simply ends the number, which leaves 1e5.
  const std::vector<ReadCase> cases = {
      {"5", 5},        {"2.75", 2.75},  {".5", 0.5},    {"5.", 5},      {"5/", 5},
      {"5/8", 5},      {"+3", 3},       {"-3", -3},     {"1.2.3", 1.2}, {"1,5", 1},
      {"007", 7},      {"0.1", 0.1},    {"1E3", 1000},  {"1e3", 1000},  {"1D3", 1000},
      {"1d-3", 0.001}, {"1E+2", 100},   {".5E1", 5},    {"5.E1", 50},   {"1E", 1},
      {"1E+", 1},      {"1E-x", 1},     {"1Ex", 1},     {"2.5e", 2.5},  {"1e5e3", 1e5},
      {"3abc", 3},     {"-.25", -0.25}, {"1.5/2", 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
}

TEST(ReadNumber, DropsSpacesTabsAndLineFeedsWherever) {
  // Blanks vanish even between a sign, a digit and an exponent, so "1 E 2" is 1E2. A carriage
  // return is not a blank: "1\r2" ends at it and reads 1.
  const std::vector<ReadCase> cases = {
      {" 1 2 ", 12},     {"\t1\n.5", 1.5}, {"- 3", -3},  {"1 E 2", 100},
      {"1 2 3 4", 1234}, {"1e -2", 0.01},  {" \t\n", 0}, {"1\r2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
}

TEST(ReadNumber, TextWithoutANumberReadsPositiveZero) {
  // In "-", "-." and "-abc" a minus has already been taken when the scan finds no digit. Scan then
  // returns a fresh ScannedNumber, which forgets the sign.
  for (const std::string text : {"", "abc", "-", "+", ".", "-.", "e5", "-abc", "/8", "\r5",
                                 "\xEF\xBC\x95" /* fullwidth 5 */}) {
    SCOPED_TRACE("text: \"" + text + "\"");
    const double value = ReadNumber(text);
    EXPECT_EQ(value, 0.0);
    // The comparison above would also pass for -0.0, so the sign bit needs a check of its own.
    EXPECT_FALSE(std::signbit(value));
  }
}

TEST(ReadNumber, MinusZeroKeepsItsSign) {
  // "-1E-400" gets to zero by underflow: its point position is 1 - 400 = -399, not above zero, so
  // ReadScanned picks 0.0 and then applies the minus. "- 0" takes the other way, through the copy
  // without blanks.
  for (const std::string text : {"-0", "-0.0", "-.0", "-0E5", "-1E-400", "- 0"}) {
    SCOPED_TRACE("text: \"" + text + "\"");
    const double value = ReadNumber(text);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
  }
}

TEST(ReadNumber, RoundsCorrectlyAtTheEdgesOfTheDoubleRange) {
  // The long decimals straddle rounding borders. The one between the largest double and infinity
  // lies just above 1.7976931348623158e308, and half the smallest subnormal lies between
  // 2.4703282292062327e-324 and ...328e-324. The exponents of some twenty digits would overflow a
  // 64-bit integer if Scan did not hold them at ExponentLimit while reading digits.
  const std::vector<ReadCase> cases = {
      {"9007199254740993", 9007199254740992.0},  // halfway: ties to even
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.7976931348623158e308", std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", Infinity},
      {"-1.7976931348623159e308", -Infinity},
      {"1E999", Infinity},
      {"-1E999", -Infinity},
      {"1E99999999999999999999999", Infinity},
      {"1E-400", 0},
      {"1E-99999999999999999999999", 0},
      {"0E999999", 0},
      {"4.9E-324", std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062327e-324", 0},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
}

// Bits are compared because == would let -0.0 pass for 0.0 and would fail a NaN against itself.
void ExpectSameBits(double actual, double expected) {
  EXPECT_EQ(invariants::BitsOf(actual), invariants::BitsOf(expected))
      << actual << " against " << expected;
}

// Up to longest characters, each drawn from the alphabet.
std::string RandomText(std::mt19937_64& random, std::string_view alphabet, int longest) {
  // Both bounds can be drawn, so the empty text turns up too.
  std::uniform_int_distribution<int> length(0, longest);
  // The alphabet must not be empty, since size() - 1 would then wrap round to a huge index.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int count = length(random); count > 0; --count) text.push_back(alphabet[pick(random)]);
  return text;
}

TEST(ReadNumber, AgreesWithStrtodBitForBit) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C run-time's strtod is no oracle: it reads \"-\" as -0; the "
                  "Windows build is compared with the Linux one instead";
#endif
  // strtod takes its decimal point from the locale, so the comparison only means something with a
  // "." there.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  const std::vector<std::string> texts = {
      "0",
      "-0",
      "5",
      "2.75",
      ".5",
      "-.25",
      "5.",
      "+3",
      "1 2 3",
      "- 3",
      "1e3",
      "1D-3",
      "1d3",
      "1E",
      "1E+",
      "1e-",
      "1e5e3",
      "1.2.3",
      "0x10",
      "0x1p3",
      "inf",
      "-inf",
      "nan",
      "infinity",
      "1E999",
      "-1E999",
      "1E-400",
      "-1E-400",
      "4.9E-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "9007199254740993",
      "0.1",
      "1403449882366873e9",
      "123456789012345678901234567890",
      "1.00000000000000011102230246251565404236316680908203125",
      "1 . 5 E - 3",
      "\t\n7",
      "+-3",
      "--3",
      "-+3",
      ".",
      "-.",
      "e5",
      "",
      "5/8",
      "1,5",
      "3abc",
      "\r5",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE("text: \"" + text + "\"");
    ExpectSameBits(ReadNumber(text), invariants::StrtodReading(text));
  }
  // A fixed seed makes a failing text come up again on the next run with the same standard
  // library. Another library may turn the same random numbers into other texts, because the
  // distributions are left to the implementation.
  std::mt19937_64 random(20261218);
  for (int round = 0; round < 100'000; ++round) {
    // Signs, points, blanks and markers are as likely as single digits, so malformed numbers and
    // broken exponents come up often. The "x" adds hexadecimal-looking prefixes, which must end
    // the number after the "0".
    const std::string text = RandomText(random, "0123456789 .+-eEdDx", 40);
    SCOPED_TRACE("text: \"" + text + "\"");
    ExpectSameBits(ReadNumber(text), invariants::StrtodReading(text));
    // One bad text is enough to report. HasFailure also counts failures from earlier in this test,
    // so a failing table row stops the random loops after one round each.
    if (HasFailure()) break;
  }
  for (int round = 0; round < 100'000; ++round) {
    char text[40];
    // Seventeen significant digits pin down a double exactly. The random bits also yield
    // infinities and NaNs, whose printed names are not numbers to ReadNumber.
    std::snprintf(text, sizeof text, "%.17g", invariants::DoubleOf(random()));
    SCOPED_TRACE(std::string("text: ") + text);
    ExpectSameBits(ReadNumber(text), invariants::StrtodReading(text));
    if (HasFailure()) break;
  }
}

TEST(ReadNumber, LongTexts) {
  // The zeros push a digit far from the point and the exponent brings it back. In "0." + million +
  // "1" the 1 stands at decimal place 1,000,001, so E1000001 gives exactly 1 and E1000000 gives
  // 0.1. Without an exponent the point position is 1 - 1,000,001 = -1,000,000, which reads as
  // zero.
  const std::string million(1'000'000, '0');
  EXPECT_EQ(ReadNumber("1" + million), Infinity);
  EXPECT_EQ(ReadNumber("0." + million + "1"), 0.0);
  EXPECT_EQ(ReadNumber("0." + million + "1E1000001"), 1.0);
  EXPECT_EQ(ReadNumber("0." + million + "1E1000000"), 0.1);
  EXPECT_EQ(ReadNumber(million + "2.5"), 2.5);
  EXPECT_EQ(ReadNumber("1/" + million), 1.0);
  EXPECT_EQ(ReadNumber(std::string(1'000'000, ' ') + "7"), 7.0);
}

// Serves both NumberToText and the double overload of FormatDisplay; the text is the expected
// output, leading blank included.
struct TextCase {
  double value;
  std::string text;
};

// The short exact paths that fill in for <charconv> where it lacks doubles: each answer they
// give is the full reader's or printf's, bit for bit and byte for byte, and they answer for
// the lengths people type.
TEST(ExactPaths, ReadExactDecimalAgreesWithStrtod) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C run-time's strtod is no oracle";
#endif
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  using textnum::detail::ReadExactDecimal;
  const auto read = [](const std::string& text) {
    return ReadExactDecimal(text.data(), text.data() + text.size());
  };
  // A text the short path declines passes silently here, because declining is allowed. What it
  // must answer and what it must decline is pinned down by the two lists below.
  const auto expectStrtod = [&read](const std::string& text) {
    SCOPED_TRACE("text: \"" + text + "\"");
    if (const std::optional<double> value = read(text)) {
      ExpectSameBits(*value, std::strtod(text.c_str(), nullptr));
    }
  };
  for (const std::string text :
       {"2.75", "69.85", "-38.1", "0.396875", "100", "1e3", "5.", ".5", "-0", "0.0001",
        "9007199254740992", "1E22", "1e-22", "1234567890123456e-20"}) {
    // The list touches the limits of the path: 9007199254740992 is 2^53, the largest digit integer
    // accepted, and 1E22 and 1e-22 use the last power in the table.
    EXPECT_TRUE(read(text).has_value()) << text;
    expectStrtod(text);
  }
  for (const std::string text :
       {"", "-", ".", "-.", "e5", "1e", "1e+", "1.2.3", "+5", "1 2", "9007199254740993", "1e23",
        "1e-23", "123456789012345678901", "0x10", "inf", "nan", "1e99999999999"}) {
    // Declined for different reasons: 9007199254740993 is 2^53 + 1, 1e23 needs a power beyond the
    // table, 123456789012345678901 has more than 19 significant digits, and "+5" and "1 2" are not
    // in the plain form this path reads. The exponent of "1e99999999999" is given up before it can
    // overflow an int.
    EXPECT_FALSE(read(text).has_value()) << text;
  }
  std::mt19937_64 random(20261219);
  for (int round = 0; round < 200'000; ++round) {
    // "0" is listed twice to make zeros more frequent, which exercises leading zeros and zeros
    // after the point.
    expectStrtod(RandomText(random, "0123456789.-eE0", 24));
    if (HasFailure()) break;
  }
  for (int round = 0; round < 100'000; ++round) {
    char text[40];
    // The precision runs from 1 to 17 digits, so short digit strings the path may take are mixed
    // with ones above 2^53.
    std::snprintf(text, sizeof text, "%.*g", 1 + static_cast<int>(random() % 17),
                  invariants::DoubleOf(random()));
    expectStrtod(text);
    if (HasFailure()) break;
  }
}

#ifdef INCHMM_HAVE_WRITE_FIXED_15
TEST(ExactPaths, WriteFixed15AgreesWithPrintf) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  // Returns whether the path answered at all. The lists below demand an answer or a refusal, while
  // the random loop ignores the result and only checks the text.
  const auto expectPrintf = [](double value) {
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.15g", value);
    // WriteFixed15 refuses a buffer of fewer than 24 characters, so a smaller one here would turn
    // every answer into a refusal.
    char written[32];
    const char* end = textnum::detail::WriteFixed15(written, written + sizeof written, value);
    if (end != nullptr) {
      // The length comes from the returned end, as WriteFixed15 writes no terminating zero.
      EXPECT_EQ(std::string_view(written, static_cast<std::size_t>(end - written)), expected);
    }
    return end != nullptr;
  };
  // ties at the 16th digit go to the even 15th, and a carry past the last 15-digit length
  // leaves it to printf
  for (double value :
       {69.85, -1.5, 3.93700787401575, 0.118110236220472, 0.0001, 0.000123, 1e14, 999999999999999.0,
        999999999999999.4, 123456789012345.5, 123456789012344.5, -123456789012345.5, 0.1 + 0.2,
        2.0 / 3.0, 1.0 / 3.0, 0.00009999999999999999, 5e-5 * 2}) {
    SCOPED_TRACE(value);
    // 123456789012345.5 leaves exactly half after its 15 digits; the last digit 5 is odd, so it
    // becomes ...346, while ...344.5 stays at ...344. 0.00009999999999999999 lies below 0.0001 but
    // rounds up to it in 15 digits, which is why the magnitude check lets values in from 9e-5.
    EXPECT_TRUE(expectPrintf(value));
  }
  for (double value : {1e15, 999999999999999.5, 9.99999999999999e-5, 1e-5, 1e20, 0.0, -0.0,
                       Infinity, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    // 999999999999999.5 passes the magnitude check, then its tie rounds up to 10^15. The decimal
    // exponent becomes 15, the scale -1, and the path gives up. 9.99999999999999e-5 keeps its 15
    // nines, so its exponent stays at -5, below the fixed notation's limit of -4.
    EXPECT_FALSE(expectPrintf(value));
  }
  std::mt19937_64 random(20261219);
  // The range reaches past both ends of what WriteFixed15 covers, 0.0001 and 10^15, so values on
  // each side of both borders are drawn.
  std::uniform_real_distribution<double> decade(-6.0, 16.0);
  for (int round = 0; round < 200'000; ++round) {
    // A uniform exponent spreads the values evenly over the powers of ten; a uniform value would
    // land almost entirely in the largest ones.
    const double value = std::pow(10.0, decade(random)) * (round % 2 == 0 ? 1 : -1);
    SCOPED_TRACE(value);
    expectPrintf(value);
    expectPrintf(invariants::DoubleOf(random()));
    if (HasFailure()) break;
  }
}
#endif

// Where ReadNumber stops: the rest of the text is what it leaves unread.
TEST(ReadLength, WhereReadNumberStops) {
  // The length counts characters of the original text. Blanks before and inside the number count,
  // those after it do not: "  2 5x" gives 5 and "3 ft" gives 1. An exponent without digits stays
  // unread, so "1E+" gives 1.
  const std::pair<std::string, std::size_t> rows[] = {
      {"2'6", 1},  {"  2 5x", 5}, {"-1.5e3mm", 6}, {"1E", 1}, {"1E+", 1},  {"1e-2", 4},
      {".5.5", 2}, {"x2", 0},     {"", 0},         {"-", 0},  {"3 ft", 1},
  };
  for (const auto& [text, length] : rows) {
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_EQ(textnum::ReadLength(text), length);
  }
}

TEST(NumberToText, WritesFifteenSignificantDigits) {
  // The first character is the sign's place, a blank or "-", and the zero before a leading point
  // is dropped. Exponent form starts where "%.15g" starts it: 999999999999999 is written out but
  // 1e15 is not, and .0001 is written out but 0.00001 is not.
  const std::vector<TextCase> cases = {
      {0.0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {2.75, " 2.75"},
      {38.1 / 25.4, " 1.5"},
      {1.5 * 25.4, " 38.1"},
      {0.01 * 25.4, " .254"},
      {100 / 25.4, " 3.93700787401575"},
      {3 / 25.4, " .118110236220472"},
      {0.1 + 0.2, " .3"},
      {1e14, " 100000000000000"},
      {999999999999999.0, " 999999999999999"},
      {1e15, " 1E+15"},
      {9999999999999999.0, " 1E+16"},
      {123456789012345678.0, " 1.23456789012346E+17"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1.5e-5, " 1.5E-05"},
      {-1.5e-5, "-1.5E-05"},
      {2.54e41, " 2.54E+41"},
      {1e100, " 1E+100"},
      {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
      {0.125, " .125"},
      {2.5, " 2.5"},
      {Infinity, " INF"},
      {-Infinity, "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), " NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value: " + c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

// Runs a test under a locale whose decimal point is a comma, and restores "C" after it.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // the first two are POSIX names, the last the Windows C run-time's
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8", "French_France.1252"}) {
      // a C library without locales may accept the name and keep the point
      if (std::setlocale(LC_ALL, name) != nullptr &&
          std::string_view(std::localeconv()->decimal_point) == ",") {
        return;
      }
    }
    // A skip in SetUp keeps the test body from running, but TearDown still runs, so a locale
    // accepted along the way without a comma does not stay set.
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // The locale belongs to the whole process, so leaving it changed would reach the tests that run
  // afterwards.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, NumbersKeepTheirPoint) {
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(NumberToText(2.75), " 2.75");
  EXPECT_EQ(NumberToText(1.5e-5), " 1.5E-05");
  EXPECT_EQ(ReadNumber("2.75"), 2.75);
  // The comma ends the number even where the locale would take it as the decimal point.
  EXPECT_EQ(ReadNumber("2,75"), 2.0);
  EXPECT_EQ(FormatDisplay("1234.5", DisplayPattern), "1 234.5");
  EXPECT_EQ(FormatDisplay(0.254, DisplayPattern), ".254");
}

// Reading back what NumberToText writes and writing it again changes nothing, for every
// value whose 15-digit text stays within the double range (the top of the range rounds
// up to 1.79769313486232E+308, which reads as infinity).
TEST(NumberToText, ReadNumberReadsItBack) {
  // The largest 15-digit decimal that still reads as a finite double; one more in its last digit
  // is already infinity.
  const double largestRoundTrip = 1.79769313486231e308;
  std::mt19937_64 random(20261218);
  std::vector<double> values = {largestRoundTrip,
                                -largestRoundTrip,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                1e15,
                                1e-5,
                                0.1};
  // 10^-324 is less than half the smallest subnormal, so the first step normally adds a zero and a
  // negative zero.
  for (int exponent = -324; exponent <= 308; ++exponent) {
    values.push_back(std::pow(10.0, exponent));
    values.push_back(-1.5 * std::pow(10.0, exponent));
  }
  while (values.size() < 200'000) {
    const double value = invariants::DoubleOf(random());
    // A NaN fails this comparison and an infinity exceeds the limit, so both are dropped and the
    // loop draws again.
    if (std::abs(value) <= largestRoundTrip) values.push_back(value);
  }
  for (double value : values) {
    const std::string text = NumberToText(value);
    const double readBack = ReadNumber(text);
    ASSERT_EQ(NumberToText(readBack), text) << "value " << value;
    // Rounding to 15 digits moves a value by at most half a unit in the 15th digit, which is 5e-15
    // of it at worst, when the digits start 1.000. The rest of the bound leaves room for the
    // rounding on reading back.
    ASSERT_LE(std::abs(readBack - value), std::abs(value) * 6e-15) << "text " << text;
  }
  EXPECT_EQ(NumberToText(std::numeric_limits<double>::max()), " 1.79769313486232E+308");
  EXPECT_EQ(ReadNumber(" 1.79769313486232E+308"), Infinity);
}

struct DisplayCase {
  std::string text;
  std::string display;
};

TEST(FormatDisplay, FormatsNumericTexts) {
  // Only the seventh decimal decides the rounding: "0.0000005" keeps six zeros, sees the 5 and
  // becomes .000001, while "0.00000049999" sees a 4 and becomes 0, without any sign. A carry can
  // lengthen the integer part: "999.9999995" keeps 999999999, which turns into 1000000000 and
  // shows as "1 000".
  const std::vector<DisplayCase> cases = {
      {"", ""},
      {"0.254", ".254"},
      {"-1.5", "-1.5"},
      {".5", ".5"},
      {"12 34", "1 234"},
      {"\t1\n2", "12"},
      {"0.12345649999999999", ".123456"},
      {"1.0000005", "1.000001"},
      {"2.5000004", "2.5"},
      {"2", "2"},
      {"5.", "5"},
      {"+5", "5"},
      {" 5 ", "5"},
      {"50.8", "50.8"},
      {"-0.5", "-.5"},
      {"0", "0"},
      {"-0", "0"},
      {"0.0000004", "0"},
      {"-0.0000004", "0"},
      {"0.0000005", ".000001"},
      {"-0.0000005", "-.000001"},
      {"0.00000049999", "0"},
      {"345.5", "345.5"},
      {"999", "999"},
      {"1234.5", "1 234.5"},
      {"12345.6", "12 345.6"},
      {"1234567", "1234 567"},
      {"-12345.6", "-12 345.6"},
      {"999.9999995", "1 000"},
      {"0.9999996", "1"},
      {"-0.9999996", "-1"},
      {"1e3", "1 000"},
      {"1D-3", ".001"},
      {"2.54E+41", Grouped("254" + std::string(39, '0'))},
      {"1E-999999999", "0"},
      {"1E-99999999999999999999", "0"},
      {"0E999999999", "0"},
      {"000123.4560000", "123.456"},
      {"1.7976931348623157e308", Grouped("17976931348623157" + std::string(292, '0'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(FormatDisplay(c.text, DisplayPattern), c.display);
  }
}

TEST(FormatDisplay, LeavesOtherTextsUnchanged) {
  for (const std::string text :
       {"1.1/", "abc", "1E", "1E+", "-", ".", "3/4", "1.2.3", "5 mm", "1\r", "1E400", "-1E400",
        "1.7976931348623159e308", "1E99999999999999999999"}) {
    SCOPED_TRACE("text: \"" + text + "\"");
    // Two reasons lead here. Either the text is not one whole number, as with "5 mm" or "1\r", or
    // it is one whose value is infinite, as with "1E400", and then the original characters come
    // back.
    EXPECT_EQ(FormatDisplay(text, DisplayPattern), text);
  }
}

TEST(FormatDisplay, LongNumericTexts) {
  const std::string million(1'000'000, '0');
  EXPECT_EQ(FormatDisplay("0." + million + "1", DisplayPattern), "0");
  EXPECT_EQ(FormatDisplay(million + "1.5", DisplayPattern), "1.5");
  // The digits kept are 1.234599; the next 9 carries into 1.234600, and the trailing zeros go.
  EXPECT_EQ(FormatDisplay("1.2345" + std::string(1'000'000, '9'), DisplayPattern), "1.2346");
  // Blanks and leading zeros alternate, so the digits have to be copied together before the 7 can
  // be found as the first significant one.
  const std::string spaced = [] {
    std::string text;
    for (int i = 0; i < 500'000; ++i) text += " 0";
    return text + "7";
  }();
  EXPECT_EQ(FormatDisplay(spaced, DisplayPattern), "7");
}

TEST(FormatDisplay, FormatsTheFifteenDigitTextOfADouble) {
  // The double goes through NumberToText first, so rounding happens twice, to 15 digits and then
  // to six decimals. The blank in the sign's place disappears when the text is formatted as a
  // number, but stays when it is returned as it is, as in " INF".
  const std::vector<TextCase> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {2.0, "2"},
      {0.254, ".254"},
      {38.1, "38.1"},
      {1234.5, "1 234.5"},
      {0.1 + 0.2, ".3"},
      {1.0000005, "1.000001"},  // the double lies just below, its text does not
      {-1.0000005, "-1.000001"},
      {3.93700787401575, "3.937008"},
      {1e20, Grouped("1" + std::string(20, '0'))},
      {1.5e-5, ".000015"},
      {4e-7, "0"},
      // their 15-digit text lies beyond the double range, so it is shown as written
      {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
      {std::nextafter(std::numeric_limits<double>::max(), 0.0), " 1.79769313486232E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
      {1.79769313486231e308, Grouped("179769313486231" + std::string(294, '0'))},
      {Infinity, " INF"},
      {std::numeric_limits<double>::quiet_NaN(), " NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("display: " + c.text);
    EXPECT_EQ(FormatDisplay(c.value, DisplayPattern), c.text);
  }
}

TEST(FormatDisplay, RefusesOtherPatterns) {
  // The pattern is compared as a whole, so even one trailing blank is refused.
  for (const std::string pattern : {"", "0.00", "#.##", "# ###.#####", "# ###.###### "}) {
    SCOPED_TRACE("pattern: \"" + pattern + "\"");
    EXPECT_THROW(FormatDisplay("1.5", pattern), std::invalid_argument);
    EXPECT_THROW(FormatDisplay(1.5, pattern), std::invalid_argument);
  }
}

// A "0" before a leading point and no bare point at the end, wherever a number is shown.
TEST(ShownNumber, NoBarePoints) {
  // The zero goes in before the end is checked, so "." becomes "0." and then "0"; the other order
  // would leave nothing. The empty text needs its own guard in ShownNumber, since size() - 1 would
  // wrap to the very value find returns for no match.
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {".5", "0.5"},
           {"3.", "3"},
           {".", "0"},
           {"", ""},
           {"-.5", "-.5"},  // as the inch results write a negative below one
           {"25 400", "25 400"},
           {"0.125", "0.125"},
           {"1.1/", "1.1/"},  // not a number: its point is not its end
           {"3.5.", "3.5."},  // the first point is the decimal point
       }) {
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_EQ(textnum::ShownNumber(text), shown);
  }
}

}  // namespace
