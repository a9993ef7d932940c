// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What both front ends take from the design: which results are said, the message's prompt,
// and what a screen reader is told of each control.
#include "windowdesign.h"

#include <gtest/gtest.h>

#include <cstring>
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
           Row{"25.4", "27.94", true},     // a changed result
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

// The front ends find each control by its row: one row a name.
TEST(Table, EachNameOnce) {
  std::set<std::string_view> names;
  for (const window_design::Control& row : window_design::Controls) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  for (const window_design::Column& column : window_design::Columns) {
    EXPECT_TRUE(names.count(column.entry)) << column.entry;
    EXPECT_TRUE(names.count(column.result)) << column.result;
  }
}

}  // namespace
