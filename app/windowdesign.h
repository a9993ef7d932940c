// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as the front ends draw it: one row a control, in tab order, with its
// kind, its place and size at 96 dots per inch, its font, its texts and what a screen reader
// calls it; then which entry feeds which result, and how. The Qt and Win32 windows draw the
// boxes as they stand, the page from the same rows in a layout of its own. A front end walks
// the table; it holds no text, box, font, name or pairing of its own. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "caption.h"
#include "credits.h"

namespace window_design {

inline constexpr char Caption[] = INCHMM_CAPTION;

// The client area, in pixels at 96 DPI.
inline constexpr int ClientWidth = 249;
inline constexpr int ClientHeight = 105;

struct Box {
  int left, top, width, height;
};

// Arial throughout. The window's own font, which Text1 and Label4 use, is WindowFont: the
// face and size of Text2, so that both entries look alike.
inline constexpr char FontFace[] = "Arial";
enum class Font { Title, Text, Bold };
inline constexpr Font WindowFont = Font::Text;
struct FontSize {
  double points;
  bool bold;
};
constexpr FontSize SizeOf(Font font) {
  switch (font) {
    case Font::Title:
      return {14.25, false};
    case Font::Bold:
      return {8.25, true};
    case Font::Text:
      break;
  }
  return {8.25, false};
}

// Labels show a text; an entry is typed into and converted; a result is written by its
// entry's handler and can be selected and copied, not edited.
enum class Kind { Label, Entry, Result };

inline constexpr char InchEntryTooltip[] = " Enter =  Inche . fraction or Inche . decimal ";
enum class Tooltip { None, InchEntry, Credits };

struct Control {
  std::string_view name;
  Kind kind;
  Box box;
  Font font;
  bool centred;
  std::string_view text;  // at start
  Tooltip tooltip;
  std::string_view accessibleName;
  // "" where the tooltip, its spaces collapsed, says it; a label without either has none
  std::string_view accessibleDescription;
};

// In tab order. One row a line, as a table reads.
// clang-format off
inline constexpr std::array<Control, 8> Controls{{
  // name     kind         box                  font         centred  text (at start)
  //          tooltip             accessible name and description
  {"Label1", Kind::Label,  {8, 8, 233, 25},    Font::Title, true,    "Converter",
             Tooltip::None,      "Converter", ""},
  {"Text1",  Kind::Entry,  {8, 56, 113, 19},   WindowFont,  false,   "",
             Tooltip::InchEntry, "Inches", ""},
  {"Text2",  Kind::Entry,  {128, 56, 113, 19}, Font::Text,  false,   "",
             Tooltip::None,      "Millimeters", "Enter a length in millimeters"},
  {"Text3",  Kind::Result, {8, 80, 113, 19},   Font::Bold,  false,   "",
             Tooltip::None,      "Millimeters result", "The inches entered, in millimeters"},
  {"Text4",  Kind::Result, {128, 80, 113, 19}, Font::Bold,  false,   "",
             Tooltip::None,      "Inches result", "The millimeters entered, in inches"},
  {"Label2", Kind::Label,  {16, 40, 97, 17},   Font::Text,  true,    "Inches / Millimeters",
             Tooltip::None,      "Inches to millimeters", ""},
  {"Label3", Kind::Label,  {136, 40, 97, 17},  Font::Text,  true,    "Millimeters / Inches",
             Tooltip::None,      "Millimeters to inches", ""},
  {"Label4", Kind::Label,  {232, 8, 17, 17},   WindowFont,  false,   "\u00A9",
             Tooltip::Credits,   "Credits", ""},
}};
// clang-format on
inline constexpr std::size_t Rows = Controls.size();

// The row of the control of that name; a name the table lacks does not compile where the row is
// a constant.
constexpr std::size_t RowOf(std::string_view name) {
  for (std::size_t row = 0; row < Rows; ++row) {
    if (Controls[row].name == name) return row;
  }
  throw "no control of that name";
}

// Each entry's handler, named after the entry whose change runs it: the text its result box
// shows for the entry's text, or nothing when the entry is rejected (the message shows, and
// the entry gets the focus back with its whole text selected, its result left as it was).
std::optional<std::string> Text1_Change(std::string_view entry);
std::optional<std::string> Text2_Change(std::string_view entry);
using Handler = std::optional<std::string> (*)(std::string_view entry);

// The unit a column's entry is typed in; its result is in the other.
enum class Unit { Inches, Millimetres };
// As the page writes it beside a result: "in", "mm".
constexpr std::string_view SymbolOf(Unit unit) { return unit == Unit::Inches ? "in" : "mm"; }

// Each entry, under its column's heading, converts into the result box beneath it with its
// handler. On a phone both are typed on a number pad, and the page adds keys of its own for
// what a pad lacks: a space, "/" and "-" for inches, "-" for millimetres.
struct Column {
  std::size_t heading;
  std::size_t entry;
  std::size_t result;
  Handler change;
  Unit entryUnit;
  std::string_view padKeys;
};
// clang-format off
inline constexpr std::array<Column, 2> Columns{{
  // heading          entry            result           handler       entry unit         keys
  {RowOf("Label2"), RowOf("Text1"), RowOf("Text3"), Text1_Change, Unit::Inches,      " /-"},
  {RowOf("Label3"), RowOf("Text2"), RowOf("Text4"), Text2_Change, Unit::Millimetres, "-"},
}};
// clang-format on

constexpr Unit ResultUnitOf(const Column& column) {
  return column.entryUnit == Unit::Inches ? Unit::Millimetres : Unit::Inches;
}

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

// The column an entry heads, or nullptr for any other row.
constexpr const Column* ColumnOf(std::size_t entry) {
  for (const Column& column : Columns) {
    if (column.entry == entry) return &column;
  }
  return nullptr;
}

// On the page alone, under each result: the length as the nearest fraction of an inch at a
// precision the user picks, for a tape read in eighths to sixty-fourths, written as a tape
// writes it, with how far it is from the length in millimetres.
inline constexpr char NearestLabel[] = "Nearest fraction to";
inline constexpr std::array<int, 4> NearestPrecisions{8, 16, 32, 64};
inline constexpr int NearestDefaultPrecision = 16;
// How the choice of a precision reads: "1/16 in".
std::string NearestPrecisionText(int denominator);
// "nearest 1/16: 3 15/16 in, 0.0125 mm longer than 100 mm" for the column's entry and the
// result its handler gave, "nearest 1/16: 63 1/2 in = 5 ft 3 1/2 in, ..." from a foot on; ""
// where the length is a whole number of the fraction already, where the result is no length
// (empty, or an inch fraction still being typed), or where there is no such fraction.
std::string NearestFractionLine(const Column& column, std::string_view entry,
                                std::string_view result, int denominator);
// "read as 2 in; '6 was not read" where the inch reading left out a part of the entry that
// holds a digit or a foot mark; "" otherwise, and for a millimetre entry.
std::string ReadAsLine(const Column& column, std::string_view entry);

// On the page alone: the button beside each result that copies it, named for the result, and
// what it says once it has.
inline constexpr char CopyButton[] = "Copy";
inline constexpr char CopyName[] = "Copy the ";
inline constexpr char Copied[] = "Copied";
// On the page alone, in English under the French message.
inline constexpr char MessageInEnglish[] =
    "The format is xx.yy/zz or xx.yy: for example 2.3/4 or 2.75.";
// On the page alone, the visible hint under each entry: examples.
std::string_view ExamplesOf(const Column& column);

// On the page alone: an entry holds no more characters than the handlers count positions to
// (signed 16-bit), so that every entry is one they compute, and none is long enough to make
// the browser slow; what a paste brings beyond that is refused, and the page says so. The
// desktop windows take any length.
inline constexpr int PageEntryLimit = 32767;
// "Only the first 32,767 characters were pasted: an entry holds no more."
std::string PasteCutText();
// On the page alone, when its core cannot be loaded (no network and no copy kept, a server's
// error): what it says, and the button that tries once more.
inline constexpr char CoreUnavailable[] =
    "The converter could not be loaded, so nothing can be converted yet. Check the connection, "
    "then try again.";
inline constexpr char RetryButton[] = "Try again";

// The input-error message; its prompt is two lines.
inline constexpr char MessageTitle[] = "Erreur de saisie";
inline constexpr char MessageFirstLine[] = "Le format de saisie est : ";
inline constexpr char MessageSecondLine[] = "xx.yy/zz ou xx.yy";
// Its one button, as the desktops' message boxes label it themselves; the page's says so too.
inline constexpr char MessageButton[] = "OK";

// The prompt, its lines joined by the platform's line break ("\r\n" on Windows).
std::string MessagePrompt(std::string_view lineBreak);

// "inchmm 1.00.0003 © 2026 The inchmm developers", then the homepage and the report address
// where they were configured; an address that was not is left out rather than made up.
std::string CreditsText();

std::string TooltipOf(const Control& control);

// What a screen reader says after a control's name.
std::string DescriptionOf(const Control& control);

// How the boxes show their edges and the focus, in any palette, as low vision needs them
// (WCAG 2.2: non-text contrast 1.4.11, focus appearance 2.4.13). Colours are the platform's
// palette, 8 bits a channel.
struct Colour {
  int red, green, blue;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The contrast ratio of two colours, 1 to 21, as WCAG computes it from their luminance.
double ContrastRatio(Colour one, Colour other);

// The least contrast an entry's edge has against the window around it, and the focus ring
// against what it covers.
inline constexpr double LeastContrast = 3.0;

// An entry's edge: its fill moved towards its text colour, two fifths of the way or as far
// as it must go to stand LeastContrast from the window around it.
Colour EntryEdge(Colour fill, Colour text, Colour window);

// The focused box, entry or result, is ringed just outside its edge, FocusRingWidth pixels at
// 96 DPI (scaled with the display), in the highlight colour where that stands LeastContrast
// from the window's background, and in the text colour otherwise.
inline constexpr int FocusRingWidth = 2;
Colour FocusRing(Colour highlight, Colour text, Colour window);

// What a screen reader is told of results. Each front end compares the texts as its boxes
// hold them.
//
// A result is news, and said as it is written, when it is not empty and not what its box
// shows already: a key that changes no result says nothing.
template <typename Text>
bool IsNews(const Text& shown, const Text& result) {
  return result.size() != 0 && result != shown;
}

// Coming back to an entry says its result: while the entry has one, it is the entry's
// description, and the hint otherwise.
template <typename Text>
Text EntryDescription(const Text& hint, const Text& result) {
  return result.size() != 0 ? result : hint;
}

}  // namespace window_design
