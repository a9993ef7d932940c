// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window's dots per inch, and pixels at 96 DPI scaled to them.
#pragma once

#include <windows.h>

// The DPI of the window's monitor (Windows 10 1607 on), or of the screen on older systems.
UINT DpiOf(HWND window);

// Pixels at 96 DPI, as many at this DPI.
inline int Scale(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// A system metric at this DPI where the system can tell it, else at the system's own.
int SystemMetric(int metric, UINT dpi);

// The window rectangle around a client rectangle, with the frame of this DPI where the system
// can tell it.
void AdjustForDpi(RECT& frame, DWORD style, UINT dpi);
