// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the page has beyond the window it draws from the design table: its own texts, the keys
// it adds to a phone's number pad, the precisions of the nearest fraction, and the most an
// entry holds. Texts are UTF-8; the desktop programs link none of this.
#pragma once

#include <array>
#include <string_view>

#include "windowdesign.h"

namespace page_design {

using window_design::Unit;

// As the page writes a unit beside a result: "in", "mm".
constexpr std::string_view SymbolOf(Unit unit) { return unit == Unit::Inches ? "in" : "mm"; }

// A key of the page's own: the character it types, what it shows, what a screen reader calls it.
struct PadKey {
  char character;
  std::string_view label;
  std::string_view name;
};
inline constexpr std::array<PadKey, 3> PadKeys{{
    {' ', "space", "space"},
    {'/', "/", "fraction bar"},
    {'-', "\u2212", "minus"},
}};
constexpr const PadKey* PadKeyOf(char character) {
  for (const PadKey& key : PadKeys) {
    if (key.character == character) return &key;
  }
  return nullptr;
}

// What an entry typed in the unit has on the page: on a phone both are typed on a number pad,
// with the keys the page adds for what a pad lacks, and the visible hint under it, examples.
struct EntryExtras {
  Unit unit;
  std::string_view keys;
  std::string_view examples;
};
// clang-format off
inline constexpr std::array<EntryExtras, 2> Entries{{
  // entry unit         keys   examples
  {Unit::Inches,        " /-", "For example 2.75, 2 3/4 or 2.3/4"},
  {Unit::Millimetres,   "-",   "For example 69.85 or 12,7"},
}};
// clang-format on
constexpr const EntryExtras& ExtrasOf(Unit unit) {
  for (const EntryExtras& extras : Entries) {
    if (extras.unit == unit) return extras;
  }
  throw "no entry of that unit";
}

// Under each result: the length as the nearest fraction of an inch at a precision the user
// picks, for a tape read in eighths to sixty-fourths.
inline constexpr char NearestLabel[] = "Nearest fraction to";
inline constexpr std::array<int, 4> NearestPrecisions{8, 16, 32, 64};
inline constexpr int NearestDefaultPrecision = 16;

// The button beside each result that copies it, named for the result, and what it says once it
// has.
inline constexpr char CopyButton[] = "Copy";
inline constexpr char CopyName[] = "Copy the ";
inline constexpr char Copied[] = "Copied";

// In English under the French message.
inline constexpr char MessageInEnglish[] =
    "The format is xx.yy/zz or xx.yy: for example 2.3/4 or 2.75.";

// An entry holds no more characters than the handlers count positions to (signed 16-bit), so
// that every entry is one they compute, and none is long enough to make the browser slow; what
// a paste brings beyond that is refused, and the page says so. The desktop windows take any
// length.
inline constexpr int EntryLimit = 32767;

// When its core cannot be loaded (no network and no copy kept, a server's error): what the page
// says, and the button that tries once more.
inline constexpr char CoreUnavailable[] =
    "The converter could not be loaded, so nothing can be converted yet. Check the connection, "
    "then try again.";
inline constexpr char RetryButton[] = "Try again";

}  // namespace page_design
