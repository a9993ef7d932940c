// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Both columns typed one key at a time, each result read after each key.
#include "harness.h"

using namespace driver;

namespace {

using Roads = Driven;

TEST_F(Roads, BothColumnsTypedKeyByKey) { TypeBothRoads(); }

}  // namespace
