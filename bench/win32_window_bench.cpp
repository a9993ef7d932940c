// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// One keystroke's work in the Win32 window, inside its own process: an entry's text changes,
// its handler runs and writes the result box. Reports medians; it asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "controlids.h"
#include "mainfrmE.h"
#include "windowdesign.h"

int main() {
  mainfrmE* form = mainfrmE::Create(GetModuleHandleW(nullptr));
  if (!form) return 1;
  const HWND window = form->Window();
  ShowWindow(window, SW_SHOW);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  const wchar_t* texts[] = {L"2.75", L"1.1/2", L"38.1"};
  for (const window_design::Column& column : window_design::Columns) {
    const HWND entry = GetDlgItem(window, control_id::Of(column.entry));
    std::vector<double> times;
    for (int round = 0; round < 1000; ++round) {
      LARGE_INTEGER before, after;
      QueryPerformanceCounter(&before);
      SetWindowTextW(entry, texts[round % 3]);
      QueryPerformanceCounter(&after);
      times.push_back(1e6 * static_cast<double>(after.QuadPart - before.QuadPart) /
                      static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    const std::string_view name = window_design::Controls[column.entry].name;
    std::printf("%.*s: a change, its handler and the result written: median %.1f us\n",
                static_cast<int>(name.size()), name.data(), times[times.size() / 2]);
  }
  DestroyWindow(window);
  return 0;
}
