// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Linked into the program and into every test program on Windows: before main, whatever still
// runs on the x87 unit (in the C run-time) is set to round to doubles, as SSE2 does, so that
// every result is the one the program gives on Linux.
#include <float.h>

namespace {

[[maybe_unused]] const bool doublePrecision = (_controlfp(_PC_53, _MCW_PC), true);

}  // namespace
