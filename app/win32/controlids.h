// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The control IDs of the Win32 window, by which it and the programs that test it find its
// controls: 101 for the first row of the design table, and so on in tab order.
#pragma once

#include <cstddef>
#include <string_view>

#include "windowdesign.h"

namespace control_id {

inline constexpr int First = 101;

constexpr int Of(std::size_t row) { return First + static_cast<int>(row); }

// the ID of the control of that name, or 0: for the programs that test the window
constexpr int Of(std::string_view name) {
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    if (window_design::Controls[row].name == name) return Of(row);
  }
  return 0;
}

}  // namespace control_id

// The window's class name and the resource ID of its icon.
inline constexpr wchar_t WindowClassName[] = L"inchmm.mainfrmE";
inline constexpr int IconResource = 1;
