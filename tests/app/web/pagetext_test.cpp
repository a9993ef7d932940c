// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The page's own lines, from the numbers the conversions give.
#include "pagetext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expectedwindow.h"
#include "pagedesign.h"
#include "windowdesign.h"

namespace {

const window_design::Column& ColumnOf(std::string_view entry) {
  for (const window_design::Column& column : window_design::Columns) {
    if (window_design::Controls[column.entry].name == entry) return column;
  }
  throw "no column of that entry";
}

// The line as the page has it: the length the column's result measures, at the precision.
std::string LineOf(std::string_view entry, std::string_view typed, int denominator) {
  const auto millimetres = ColumnOf(entry).change(typed).millimetres;
  return millimetres ? page_text::NearestFractionLine(*millimetres, denominator) : "";
}

// The lines every harness expects of the page.
TEST(PageTexts, AsTheExpectationsFileHasThem) {
  const nlohmann::json& page = expected::File().at("page");
  for (const nlohmann::json& row : page.at("nearest")) {
    SCOPED_TRACE(row.dump());
    EXPECT_EQ(LineOf(row.at("entry").get<std::string>(), row.at("typed").get<std::string>(),
                     std::stoi(row.at("precision").get<std::string>())),
              row.at("line").get<std::string>());
  }
  const char* inches = expected::Columns.at(0).entry;
  for (const nlohmann::json& row : page.at("readAs")) {
    SCOPED_TRACE(row.dump());
    const std::string typed = row.at("typed");
    EXPECT_EQ(ColumnOf(inches).change(typed).result, row.at("result").get<std::string>());
    EXPECT_EQ(page_text::ReadAsLine(ColumnOf(inches).entryUnit, typed),
              row.at("note").get<std::string>());
  }
  EXPECT_EQ(page_text::PasteCutText(), page.at("pasteCut").get<std::string>());
}

// The fraction as a tape writes it, at the precision it names, how far it is from the length.
TEST(NearestFractionLine, SaysHowMuchLongerOrShorter) {
  struct Case {
    const char* entry;
    const char* typed;
    int denominator;
    const char* line;
  };
  for (const Case& row : {
           Case{"Text2", "100", 64, "nearest 1/64: 3 15/16 in, 0.0125 mm longer than 100 mm"},
           Case{"Text2", "101", 16, "nearest 1/16: 4 in, 0.6 mm longer than 101 mm"},
           Case{"Text2", "2,5", 64, "nearest 1/64: 3/32 in, 0.11875 mm shorter than 2.5 mm"},
           // longer and shorter by size, below zero as above it
           Case{"Text2", "-100", 16, "nearest 1/16: -3 15/16 in, 0.0125 mm longer than -100 mm"},
           Case{"Text2", "-100", 8, "nearest 1/8: -3 7/8 in, 1.575 mm shorter than -100 mm"},
           // no inches at all is shorter than any length, below zero too
           Case{"Text2", "-0.7", 16, "nearest 1/16: 0 in, 0.7 mm shorter than -0.7 mm"},
           Case{"Text2", "0.7", 16, "nearest 1/16: 0 in, 0.7 mm shorter than 0.7 mm"},
           // from a foot on, in feet and inches too; a carry makes the foot
           Case{"Text2", "304.77", 16, "nearest 1/16: 12 in = 1 ft, 0.03 mm longer than 304.77 mm"},
           Case{"Text2", "317.5", 8, ""},  // 12 1/2 in exactly
           Case{"Text2", "318", 8,
                "nearest 1/8: 12 1/2 in = 1 ft 1/2 in, 0.5 mm shorter than 318 mm"},
           Case{"Text2", "0.396875", 8, "nearest 1/8: 0 in, 0.396875 mm shorter than 0.396875 mm"},
           Case{"Text2", "100,50", 16, "nearest 1/16: 3 15/16 in, 0.4875 mm shorter than 100.5 mm"},
           Case{"Text2", "1E9", 64,
                "nearest 1/64: 39370078 47/64 in = 3280839 ft 10 47/64 in, 0.146875 mm shorter "
                "than 1000000 000 mm"},  // the display pattern groups the last thousand
           // the inch column: the nearest fraction of the inches typed
           Case{"Text1", "2 3/4", 16, ""},  // a whole number of sixteenths already
           Case{"Text1", "2.3/", 16, ""},   // a fraction still being typed: an echo
           Case{"Text1", "1000.01", 16,
                "nearest 1/16: 1000 in = 83 ft 4 in, 0.254 mm shorter "
                "than 25 400.254 mm"},
           Case{"Text1", "-0.01", 16, "nearest 1/16: 0 in, 0.254 mm shorter than -0.254 mm"},
           Case{"Text2", "0.396875", 64, ""},  // at the precision that counts it
           Case{"Text2", "25.4", 16, ""},      // a whole inch
           Case{"Text2", "", 16, ""}, Case{"Text2", "100", 3, ""},  // no such precision
           Case{"Text2", "1E300", 16, ""},                          // too many sixteenths to count
       }) {
    SCOPED_TRACE(std::string(row.entry) + ": " + row.typed + " at 1/" +
                 std::to_string(row.denominator));
    EXPECT_EQ(LineOf(row.entry, row.typed, row.denominator), row.line);
  }
}

// As a tape writes it, and in feet and inches from a foot on.
TEST(NearestFractionLine, TapeAndFeetForms) {
  struct Case {
    double millimetres;
    int denominator;
    const char* tape;
    const char* feet;
  };
  for (const Case& row : {
           Case{100, 16, "3 15/16", ""},
           Case{12.7, 16, "1/2", ""},
           Case{25.4, 8, "1", ""},
           Case{0, 16, "0", ""},
           Case{-12.7, 4, "-1/2", ""},
           Case{1612.9, 16, "63 1/2", "5 ft 3 1/2"},
           Case{304.8, 16, "12", "1 ft"},
           Case{317.5, 8, "12 1/2", "1 ft 1/2"},
           Case{298.45, 4, "11 3/4", ""},
           Case{-1612.9, 64, "-63 1/2", "-5 ft 3 1/2"},
       }) {
    SCOPED_TRACE(std::to_string(row.millimetres) + " mm at 1/" + std::to_string(row.denominator));
    const auto nearest = conversion::NearestFractionOf(row.millimetres, row.denominator);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(page_text::TapeForm(*nearest), row.tape);
    EXPECT_EQ(page_text::FeetForm(*nearest), row.feet);
  }
}

// What the page says beside the millimetre result of an inch entry it did not read whole.
TEST(ReadAsLine, SaysWhatTheInchReadingLeftOut) {
  using window_design::Unit;
  EXPECT_EQ(page_text::ReadAsLine(Unit::Inches, "2.5.3"), "read as 2.5 in; .3 was not read");
  EXPECT_EQ(page_text::ReadAsLine(Unit::Inches, "x2"), "read as 0 in; x2 was not read");
  EXPECT_EQ(page_text::ReadAsLine(Unit::Inches, "2.75"), "");
  EXPECT_EQ(page_text::ReadAsLine(Unit::Millimetres, "2'6"), "");
}

TEST(PageTexts, ThePrecisionAsTheChoiceReadsIt) {
  EXPECT_EQ(page_text::PrecisionText(8), "1/8 in");
  EXPECT_EQ(page_text::PrecisionText(64), "1/64 in");
}

}  // namespace
