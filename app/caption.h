// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's caption. A macro, so that the Windows resources, which only the C preprocessor
// reads, take it from here as the design table does.
#define INCHMM_CAPTION "Converter mm <> in"
