// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The control IDs of the Win32 window, by which it and the programs that test it find its
// controls.
#pragma once

namespace control_id {
inline constexpr int Label1 = 101;
inline constexpr int Text1 = 102;
inline constexpr int Text2 = 103;
inline constexpr int Text3 = 104;
inline constexpr int Text4 = 105;
inline constexpr int Label2 = 106;
inline constexpr int Label3 = 107;
inline constexpr int Label4 = 108;
}  // namespace control_id

// The window's class name and the resource ID of its icon.
inline constexpr wchar_t WindowClassName[] = L"inchmm.mainfrmE";
inline constexpr int IconResource = 1;
