// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The control IDs of the Win32 window, by which it and the programs that test it find its
// controls: 101 for the first row of the design table, and so on in tab order.
#pragma once

#include <string_view>

#include "windowdesign.h"

namespace control_id {

inline constexpr int First = 101;

constexpr int Of(std::string_view name) {
  for (std::size_t index = 0; index < window_design::Controls.size(); ++index) {
    if (window_design::Controls[index].name == name) return First + static_cast<int>(index);
  }
  return 0;
}

inline constexpr int Label1 = Of("Label1");
inline constexpr int Text1 = Of("Text1");
inline constexpr int Text2 = Of("Text2");
inline constexpr int Text3 = Of("Text3");
inline constexpr int Text4 = Of("Text4");
inline constexpr int Label2 = Of("Label2");
inline constexpr int Label3 = Of("Label3");
inline constexpr int Label4 = Of("Label4");

}  // namespace control_id

// The window's class name and the resource ID of its icon.
inline constexpr wchar_t WindowClassName[] = L"inchmm.mainfrmE";
inline constexpr int IconResource = 1;
