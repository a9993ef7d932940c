// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What both front ends take from the design: which results are said, the message's prompt,
// and what a screen reader is told of each control.
#include "windowdesign.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "expectedwindow.h"

namespace {

TEST(ResultNews, SaidWhenNewAndNotEmpty) {
  struct Row {
    const char* shown;
    const char* result;
    bool news;
  };
  for (const Row& row : {
           Row{"", "25.4", true},          // the first result
           Row{"25.4", "50.8", true},      // a changed result
           Row{"25.4", "25.4", false},     // "1" then "1.": nothing new to say
           Row{"38.1", "", false},         // an emptied entry has nothing to tell
           Row{"", "", false},             // nor has an empty one
           Row{"1.1/", "1.1/2", true},     // a longer text is news
           Row{"1.1/2", "1.1/", true},     // and so is a shorter one
           Row{"0", "0", false},           // a repeated zero is not
           Row{"25 400", "25 400 ", true}  // texts are compared whole
       }) {
    SCOPED_TRACE(std::string("shown \"") + row.shown + "\", result \"" + row.result + "\"");
    EXPECT_EQ(window_design::IsNews(std::string(row.shown), std::string(row.result)), row.news);
    EXPECT_EQ(window_design::IsNews(std::wstring(row.shown, row.shown + std::strlen(row.shown)),
                                    std::wstring(row.result, row.result + std::strlen(row.result))),
              row.news)
        << "as the Windows boxes hold them";
  }
}

TEST(Contrast, AsWcagComputesIt) {
  using window_design::ContrastRatio;
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({119, 119, 119}, {119, 119, 119}), 1.0);
  // #767676 on white is the familiar 4.54:1
  EXPECT_NEAR(ContrastRatio({0x76, 0x76, 0x76}, {255, 255, 255}), 4.54, 0.01);
}

// Light and dark palettes as Qt's Fusion style, Adwaita dark and Windows give them, and a
// low-contrast one: the edge and the ring stand 3:1 from the window in each.
TEST(Contrast, EdgesAndRingsStandOutInEveryPalette) {
  using window_design::Colour;
  using window_design::ContrastRatio;
  struct Palette {
    const char* name;
    Colour window, fill, text, highlight;
  };
  const Palette palettes[] = {
      {"Fusion light", {239, 239, 239}, {255, 255, 255}, {0, 0, 0}, {48, 140, 198}},
      {"Adwaita dark", {53, 53, 53}, {45, 45, 45}, {238, 238, 236}, {21, 83, 158}},
      {"Windows", {240, 240, 240}, {255, 255, 255}, {0, 0, 0}, {0, 120, 215}},
      {"grey on grey", {128, 128, 128}, {140, 140, 140}, {255, 255, 255}, {150, 150, 150}},
  };
  for (const Palette& palette : palettes) {
    SCOPED_TRACE(palette.name);
    const Colour edge = window_design::EntryEdge(palette.fill, palette.text, palette.window);
    EXPECT_GE(ContrastRatio(edge, palette.window), window_design::LeastContrast);
    const Colour ring = window_design::FocusRing(palette.highlight, palette.text, palette.window);
    EXPECT_GE(ContrastRatio(ring, palette.window), window_design::LeastContrast);
  }
  // the edge goes no further towards the text than it must: two fifths where that is enough,
  // and on a white window, on to the first grey that stands 3:1 from it
  EXPECT_EQ(window_design::EntryEdge({255, 255, 255}, {0, 0, 0}, {0, 0, 0}),
            (Colour{153, 153, 153}));
  EXPECT_EQ(window_design::EntryEdge({255, 255, 255}, {0, 0, 0}, {255, 255, 255}),
            (Colour{141, 141, 141}));
  // the highlight where it stands out, the text where it does not
  EXPECT_EQ(window_design::FocusRing({0, 120, 215}, {0, 0, 0}, {240, 240, 240}),
            (Colour{0, 120, 215}));
  EXPECT_EQ(window_design::FocusRing({21, 83, 158}, {238, 238, 236}, {53, 53, 53}),
            (Colour{238, 238, 236}));
}

TEST(MessagePrompt, TwoLinesJoinedByThePlatformsBreak) {
  const std::string first = expected::MessageFirstLine;
  const std::string second = expected::MessageSecondLine;
  EXPECT_EQ(window_design::MessagePrompt("\n"), first + "\n" + second);
  EXPECT_EQ(window_design::MessagePrompt("\r\n"), first + "\r\n" + second);
}

TEST(Description, FromTheTableOrTheTooltip) {
  for (const expected::Control& control : expected::Controls) {
    SCOPED_TRACE(control.name);
    const window_design::Control* design = nullptr;
    for (const window_design::Control& row : window_design::Controls) {
      if (row.name == control.name) design = &row;
    }
    ASSERT_NE(design, nullptr);
    std::string description;
    if (control.accessibleDescription == expected::Credits) {
      description = expected::CreditsText();
    } else if (control.accessibleDescription != nullptr) {
      description = control.accessibleDescription;
    }
    EXPECT_EQ(window_design::DescriptionOf(*design), description);
  }
}

TEST(Credits, NameTheProgramItsVersionAndItsMakers) {
  EXPECT_EQ(window_design::CreditsText(), expected::CreditsText());
}

// The columns find their controls by name, the first row of that name: each row of the table is
// named as the control the tests expect there, in tab order, and found back by its name.
TEST(Table, RowsNamedInTabOrder) {
  ASSERT_EQ(window_design::Rows, std::size(expected::Controls));
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    SCOPED_TRACE(expected::Controls[row].name);
    EXPECT_EQ(window_design::Controls[row].name, expected::Controls[row].name);
    EXPECT_EQ(window_design::RowOf(expected::Controls[row].name), row);
  }
}

// Each column is a heading over an entry over its result, and no control is in two columns.
TEST(Table, ColumnsPairAnEntryWithTheResultBeneathIt) {
  std::set<std::size_t> rows;
  for (const window_design::Column& column : window_design::Columns) {
    const window_design::Control& heading = window_design::Controls[column.heading];
    const window_design::Control& entry = window_design::Controls[column.entry];
    const window_design::Control& result = window_design::Controls[column.result];
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(heading.kind, window_design::Kind::Label);
    EXPECT_LT(heading.box.top, entry.box.top);
    EXPECT_GE(heading.box.left, entry.box.left);
    EXPECT_LE(heading.box.left + heading.box.width, entry.box.left + entry.box.width);
    EXPECT_EQ(entry.kind, window_design::Kind::Entry);
    EXPECT_EQ(result.kind, window_design::Kind::Result);
    EXPECT_EQ(result.box.left, entry.box.left);
    EXPECT_GT(result.box.top, entry.box.top);
    EXPECT_TRUE(rows.insert(column.heading).second);
    EXPECT_TRUE(rows.insert(column.entry).second);
    EXPECT_TRUE(rows.insert(column.result).second);
  }
}

// The column the entry of that name heads, or nullptr.
const window_design::Column* ColumnOf(std::string_view entry) {
  for (const window_design::Column& column : window_design::Columns) {
    if (window_design::Controls[column.entry].name == entry) return &column;
  }
  return nullptr;
}

// Each entry's change as every front end makes it: by the column the entry heads.
TEST(Table, EachColumnConvertsItsOwnWay) {
  for (const expected::Entry& row : expected::Entries) {
    SCOPED_TRACE(std::string(row.entry) + " " + row.text);
    const window_design::Column* column = ColumnOf(row.entry);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->change(row.text).result, row.expected);
  }
  // the message shows for an inch entry of the wrong form; a millimetre entry is never rejected
  EXPECT_EQ(ColumnOf("Text1")->change("3./8").result, std::nullopt);
  EXPECT_EQ(ColumnOf("Text2")->change("3./8").result, "0.11811");
}

}  // namespace
