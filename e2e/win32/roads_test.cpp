// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Both columns typed one key at a time, each result read after each key.
#include "harness.h"

using namespace driver;

namespace {

using Roads = Driven;

TEST_F(Roads, BothColumnsTypedKeyByKey) { TypeBothRoads(); }

// a decimal comma, as a French keyboard types it, reads as the point
TEST_F(Roads, ADecimalCommaTypedKeyByKey) {
  TypeAndRead("Text1", "Text3", L"2,75", {L"50.8", L"50.8", L"68.58", L"69.85"});
}

}  // namespace
