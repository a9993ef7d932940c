// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "textnum.h"

namespace {

using conversion::InchesToMillimetres;
using conversion::MillimetresToInches;

struct Case {
  std::string entry;
  std::string result;
};

void ExpectInches(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("inch entry: \"" + c.entry + "\"");
    const auto result = InchesToMillimetres(c.entry);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.result);
  }
}

void ExpectMillimetres(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("millimetre entry: \"" + c.entry + "\"");
    EXPECT_EQ(MillimetresToInches(c.entry), c.result);
  }
}

TEST(InchesToMillimetres, Decimals) {
  ExpectInches({
      {"", ""},
      {"2", "50.8"},
      {"3.", "76.2"},
      {"1", "25.4"},
      {"1.", "25.4"},
      {"1.1", "27.94"},
      {"2.75", "69.85"},
      {"0.01", ".254"},
      {"0.001", ".0254"},
      {"100", "2 540"},
      {"1000", "25 400"},
      {"1E3", "25 400"},
      {"-2", "-50.8"},
      {"-0", "0"},
      {"abc", "0"},
      {"3.5.", "88.9"},
      {" 2 ", "50.8"},
      {"0.00001", ".000254"},
      {"0.00000001", "0"},
  });
}

TEST(InchesToMillimetres, Fractions) {
  ExpectInches({
      {"1.1/2", "38.1"},
      {"2.3/4", "69.85"},
      {"3.5/8", "92.075"},
      {"5/8", "15.875"},
      {".5/8", "15.875"},
      {"3/4", "19.05"},
      {"23/4", "146.05"},
      {"1..5/8", "26.9875"},
      {"1/2.5", "25.4"},
      {"3/4.", "76.2"},
      {"1.1/ 2", "38.1"},
      {"1 1/2 ", "38.1"},
      {"2.3 /4", "69.85"},
      {"1.63/64", "50.403125"},
      {"0.1/64", ".396875"},
      {"2--3/4", "12.7"},
  });
}

TEST(InchesToMillimetres, AFractionWithoutItsDenominatorShowsTheEntry) {
  ExpectInches({
      {"1.1/", "1.1/"},
      {"3.5/", "3.5/"},
      {"3/", "3/"},
      {"1 /", "1 /"},
      {".5/", "0.5/"},  // the "0" goes before any result that starts with a point
  });
}

TEST(InchesToMillimetres, NegativeMixedFractionsSubtractTheirFraction) {
  ExpectInches({
      {"-1.1/2", "-38.1"},
      {"-.1/2", "-12.7"},
      {"-0.1/2", "-12.7"},
      {" - 1.1/2", "-38.1"},
      {"-5/8", "-15.875"},
      {"-2.3/4", "-69.85"},
  });
}

TEST(InchesToMillimetres, MixedNumbersWithASpaceOrADash) {
  ExpectInches({
      {"2 3/4", "69.85"},
      {"2-3/4", "69.85"},
      {"2 - 3/4", "69.85"},
      {"2  3/4", "69.85"},
      {"2\t3/4", "69.85"},
      {"2\n3/4", "69.85"},
      {" 2 3 /4", "69.85"},
      {"+2 3/4", "69.85"},
      {"-2 3/4", "-69.85"},
      {"-2-3/4", "-69.85"},
      {"2 3/4.5", "67.733333"},
      {"2 3/", "2 3/"},
      {"1 1/0", ""},
  });
}

TEST(InchesToMillimetres, LengthsThatCannotBeComputedShowNothing) {
  ExpectInches({
      {"1.1/0", ""},
      {"1.1/x", ""},
      {"1.1/ ", ""},
      {"5/0.0", ""},
      {"1.1/-0", ""},
      {"1E999", ""},
      {"-1E999", ""},
      {"1.1/1E-320", ""},
      {"1E999.1/2", ""},
      {"1E999.-1E999/1", ""},
      {"1E306", "254" + std::string(302, '0') + " 000"},
      // 25.4 times this is the largest double, whose 15-digit text reads back as infinity
      {"7.077532027016992E306", ""},
  });
}

TEST(InchesToMillimetres, RejectsTheWrongForm) {
  for (const std::string entry :
       {"/8", "3./8", "./", "1./2", "/", "//", "1.1./2", "./5", "/1.5", " ./", "abc./"}) {
    SCOPED_TRACE("inch entry: \"" + entry + "\"");
    EXPECT_FALSE(InchesToMillimetres(entry).has_value());
  }
}

TEST(InchesToMillimetres, TypedOneCharacterAtATime) {
  const std::vector<std::string> shown = {"25.4", "25.4", "27.94", "1.1/", "38.1"};
  const std::string entry = "1.1/2";
  for (std::size_t length = 1; length <= entry.size(); ++length) {
    SCOPED_TRACE("typed: " + entry.substr(0, length));
    EXPECT_EQ(InchesToMillimetres(entry.substr(0, length)), shown[length - 1]);
  }
}

TEST(MillimetresToInches, Fractions) {
  ExpectMillimetres({
      {"38.1", "1.1/2"},
      {"12.7", "1/2"},
      {"19.05", "3/4"},
      {"3.175", "1/8"},
      {"1.5875", "1/16"},
      {"0.79375", "1/32"},
      {"0.396875", "1/64"},
      {"69.85", "2.3/4"},
      {"92.075", "3.5/8"},
      {"-38.1", "-1.1/2"},
      {"-12.7", "-1/2"},
      {"-0.396875", "-1/64"},
      {"1 219.2", "48"},
      {" 38 .1", "1.1/2"},
  });
}

TEST(MillimetresToInches, Decimals) {
  ExpectMillimetres({
      {"", ""},
      {"3", "0.11811"},
      {"38", "1.496063"},
      {"38.", "1.496063"},
      {"100", "3.937008"},
      {"25.4", "1"},
      {"50.8", "2"},
      {"25.4.", "1"},
      {"-25.4", "-1"},
      {"0", "0"},
      {"-0", "0"},
      {"abc", "0"},
      {"1.", "0.03937"},
      {"-1", "-.03937"},
      {"0.0001", "0.000004"},
      {"1E-10", "0"},
      {"254000", "10 000"},
      {"1E20", "3937007874015750 000"},  // "3.93700787401575E+18": no fraction sought
      {"1E999", ""},
      {"-1E999", ""},
  });
}

TEST(MillimetresToInches, TypedOneCharacterAtATime) {
  const std::vector<std::string> shown = {"0.11811", "1.496063", "1.496063", "1.1/2"};
  const std::string entry = "38.1";
  for (std::size_t length = 1; length <= entry.size(); ++length) {
    SCOPED_TRACE("typed: " + entry.substr(0, length));
    EXPECT_EQ(MillimetresToInches(entry.substr(0, length)), shown[length - 1]);
  }
}

// The lowest-terms fraction of k/64 inch, as the inch result writes it.
std::string SixtyFourths(long k) {
  const long magnitude = std::labs(k);
  const std::string sign = k < 0 ? "-" : "";
  const long whole = magnitude / 64;
  long numerator = magnitude % 64;
  long denominator = 64;
  if (numerator == 0) {
    // whole inches go through the display format, which sets off thousands with a space
    const std::string digits = std::to_string(whole);
    if (k == 0) return "0";
    if (digits.size() <= 3) return sign + digits;
    return sign + digits.substr(0, digits.size() - 3) + " " + digits.substr(digits.size() - 3);
  }
  while (numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  const std::string fraction = std::to_string(numerator) + "/" + std::to_string(denominator);
  return sign + (whole > 0 ? std::to_string(whole) + "." : "") + fraction;
}

// A decimal comma reads as the point, in both columns and in every form; results keep the point.
// Only the ASCII comma: a full-width one is no decimal point.
TEST(Conversions, ADecimalCommaIsTheDecimalPoint) {
  ExpectInches({
      {"2,75", "69.85"},
      {"2,3/4", "69.85"},
      {",5", "12.7"},
      {"1,", "25.4"},
      {"1,1/", "1.1/"},
      {"1,000", "25.4"},
      {"1,5,5", "38.1"},
      {"-1,1/2", "-38.1"},
      {"2,75E1", "698.5"},
  });
  ExpectMillimetres({
      {"12,7", "1/2"},
      {"12,5", "0.492126"},
      {"38,", "1.496063"},
      {"38,1", "1.1/2"},
      {"1,000", "0.03937"},
      {",396875", "1/64"},
      {"-12,7", "-1/2"},
      {"12\xEF\xBC\x8C"
       "5",
       "0.472441"},  // "12，5": the full-width comma ends the number
  });
  for (const std::string entry : {"3,/8", ",/", "1,/2", "2,3,/4"}) {
    SCOPED_TRACE("inch entry: \"" + entry + "\"");
    EXPECT_FALSE(InchesToMillimetres(entry).has_value());
  }
  EXPECT_EQ(InchesToMillimetres("12\xEF\xBC\x8C"
                                "5"),
            InchesToMillimetres("12"));
}

// What each entry's result measures, for the lines under it: the length as its reading gave
// it, and none where the result is no length.
TEST(Conversions, TheLengthEachResultMeasures) {
  struct Row {
    bool inches;  // the inch column; else the millimetre column
    std::string entry;
    std::optional<double> millimetres;
  };
  const Row rows[] = {
      {true, "2.75", 69.85},         {true, "2.3/4", 69.85},       {true, "-1.1/2", -38.1},
      {true, "1000", 25400.0},       {true, "2,753", 69.9262},     {true, "abc", 0.0},
      {true, "", std::nullopt},      {true, "2.3/", std::nullopt},  // still typing the fraction
      {true, "1.1/0", std::nullopt},                                // no denominator to divide by
      {true, "1E308", std::nullopt},                                // beyond the double range
      {false, "100", 100.0},         {false, "100,5", 100.5},      {false, "38.", 38.0},
      {false, "-12.7", -12.7},       {false, "", std::nullopt},    {false, "1E999", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE((row.inches ? "inch entry: \"" : "millimetre entry: \"") + row.entry + "\"");
    const conversion::Conversion converted = row.inches ? conversion::ConvertInches(row.entry)
                                                        : conversion::ConvertMillimetres(row.entry);
    ASSERT_EQ(converted.millimetres.has_value(), row.millimetres.has_value());
    if (row.millimetres) {
      EXPECT_NEAR(*converted.millimetres, *row.millimetres, std::abs(*row.millimetres) * 1e-15);
    }
  }
  EXPECT_FALSE(conversion::ConvertInches("3./8").result.has_value());
}

// The nearest fraction a tape shows, in lowest terms, and how far it is from the length.
TEST(NearestFraction, InLowestTermsWithItsError) {
  struct Row {
    double millimetres;
    int precision;
    bool negative;
    long long whole, numerator, denominator;
    double error;  // millimetres, positive where the fraction is longer
    bool longer;
    bool exact;
  };
  const Row rows[] = {
      {100, 16, false, 3, 15, 16, 0.0125, true, false},
      {100, 8, false, 3, 7, 8, -1.575, false, false},
      {100, 64, false, 3, 15, 16, 0.0125, true, false},
      {12.7, 16, false, 0, 1, 2, 0, false, true},  // already whole sixteenths: no error
      {25.4, 8, false, 1, 0, 1, 0, false, true},   // whole inches
      {0, 16, false, 0, 0, 1, 0, false, true},
      {1, 16, false, 0, 1, 16, 0.5875, true, false},         // 0.63 sixteenths
      {0.7, 16, false, 0, 0, 1, -0.7, false, false},         // nearer nothing than a sixteenth
      {0.79375, 16, false, 0, 1, 16, 0.79375, true, false},  // half a sixteenth: away from zero
      {-100, 16, true, 3, 15, 16, -0.0125, true, false},     // longer by size, below zero too
      {-100, 8, true, 3, 7, 8, 1.575, false, false},
      {-12.7, 4, true, 0, 1, 2, 0, false, true},
      {-0.79375, 16, true, 0, 1, 16, -0.79375, true, false},
      {-0.7, 16, false, 0, 0, 1, 0.7, false, false},  // no inches is shorter than any length
      {2000, 32, false, 78, 3, 4, 0.25, true, false},
      {304.7746, 16, false, 12, 0, 1, 0.0254, true, false},  // 11.999 inches: a carry
      {1612.9, 16, false, 63, 1, 2, 0, false, true},
      {1E9, 64, false, 39370078, 47, 64, -0.146875, false, false},
      {0.0000004, 64, false, 0, 0, 1, -0.0000004, false, true},  // within the last decimal
      {0.0000005, 64, false, 0, 0, 1, -0.0000005, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.millimetres) + " mm at 1/" + std::to_string(row.precision));
    const auto nearest = conversion::NearestFractionOf(row.millimetres, row.precision);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->negative, row.negative);
    EXPECT_EQ(nearest->wholeInches, row.whole);
    EXPECT_EQ(nearest->numerator, row.numerator);
    EXPECT_EQ(nearest->denominator, row.denominator);
    // to well within the six decimals shown
    EXPECT_NEAR(nearest->errorMillimetres, row.error, 1e-6);
    EXPECT_EQ(nearest->longer, row.longer);
    EXPECT_EQ(nearest->exact, row.exact);
  }
}

TEST(NearestFraction, NothingWhereNoneCanBeCounted) {
  const double infinity = std::numeric_limits<double>::infinity();
  for (const auto& [millimetres, denominator] :
       std::vector<std::pair<double, int>>{{100, 0},
                                           {100, 1},
                                           {100, 10},
                                           {100, 128},
                                           {1E300, 16},
                                           {infinity, 16},
                                           {-1E300, 64},
                                           {std::nan(""), 16}}) {
    SCOPED_TRACE(std::to_string(millimetres) + " mm at 1/" + std::to_string(denominator));
    EXPECT_FALSE(conversion::NearestFractionOf(millimetres, denominator).has_value());
  }
  // sixty-fourths are counted up to 2^53 of them, about 3.56E15 mm
  EXPECT_TRUE(conversion::NearestFractionOf(3.5E15, 64).has_value());
  EXPECT_FALSE(conversion::NearestFractionOf(3.6E15, 64).has_value());
}

// What the inch reading leaves out, where that holds a digit or a foot mark: the result
// stays as it is, and the page says what was read.
TEST(LeftOut, WhatTheInchReadingLeftOut) {
  struct Row {
    std::string entry;
    std::string read;
    std::string left;
  };
  const Row rows[] = {
      {"2'6", "2", "'6"},
      {"3 ft", "3", "ft"},
      {"3FT", "3", "FT"},
      {"1.1/2/3", "1.1/2", "/3"},
      {"12'", "12", "'"},
      {"2\u20326", "2", "\u20326"},  // a prime
      {"2\u2019", "2", "\u2019"},    // a closing quote, as phones write an apostrophe
      {"2.5.3", "2.5", ".3"},
      {"2'6.1/2", "2.1/2", "'6"},  // left out between the parts that were read
      {"5/8x2", "5/8", "x2"},
      {"x2", "0", "x2"},
      {"2,5'", "2,5", "'"},  // the entry's own comma
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    const auto reading = conversion::LeftOutOf(row.entry);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->read, row.read);
    EXPECT_EQ(reading->left, row.left);
  }
  // read whole, or with no more than a unit or a mark after the number
  for (const std::string entry :
       {"2.75", "2.3/4", "2 3/4", "2-3/4", "-1.1/2", "5/8", "1E3", "2.5 in", "2.5\"", "2.5in",
        " 2 ", "38.", "1/2.5", "", "3.5/", "3./8", "/2"}) {
    SCOPED_TRACE(entry);
    EXPECT_FALSE(conversion::LeftOutOf(entry).has_value());
  }
}

TEST(Conversions, EverySixtyFourthComesBackAsItsFraction) {
  for (long k = -100 * 64; k <= 1000 * 64; ++k) {
    const double millimetres = static_cast<double>(k) / 64 * conversion::MillimetresPerInch;
    const std::string millimetreText = textnum::FormatDisplay(millimetres, textnum::DisplayPattern);
    const std::string inches = MillimetresToInches(millimetreText);
    ASSERT_EQ(inches, SixtyFourths(k)) << "from " << millimetreText << " mm";
    ASSERT_EQ(InchesToMillimetres(inches), millimetreText) << "from " << inches << " in";
  }
}

}  // namespace
