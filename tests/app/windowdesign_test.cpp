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
