// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Both columns typed one key at a time, each result read after each key.
#include "harness.h"

using namespace driver;

namespace {

using Roads = Driven;

TEST_F(Roads, BothColumnsTypedKeyByKey) { TypeBothRoads(); }

// the other roads, each into an emptied entry: a decimal comma among them, as a French
// keyboard types it
TEST_F(Roads, MoreRoadsTypedKeyByKey) {
  for (const expected::Road& road : expected::MoreRoads) {
    SCOPED_TRACE(road.typed);
    SetText(Control(road.entry), L"");
    ClickInto(road.entry);
    TypeAndRead(road);
  }
}

}  // namespace
