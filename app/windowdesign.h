// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as the front ends draw it: one row a control, in tab order, with its
// kind, its place and size at 96 dots per inch, its font, its texts and what a screen reader
// calls it; then which entry feeds which result, and how. The Qt and Win32 windows draw the
// boxes as they stand, the page from the same rows in a layout of its own, with what it adds
// (app/web/pagedesign.h). A front end walks the table; it holds no text, box, font, name or
// pairing of its own. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "caption.h"
#include "conversion.h"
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
// the entry gets the focus back with its whole text selected, its result left as it was); and
// the length that result measures.
conversion::Conversion Text1_Change(std::string_view entry);
conversion::Conversion Text2_Change(std::string_view entry);
using Handler = conversion::Conversion (*)(std::string_view entry);

// The unit a column's entry is typed in; its result is in the other.
enum class Unit { Inches, Millimetres };

// Each entry, under its column's heading, converts into the result box beneath it with its
// handler.
struct Column {
  std::size_t heading;
  std::size_t entry;
  std::size_t result;
  Handler change;
  Unit entryUnit;
};
// clang-format off
inline constexpr std::array<Column, 2> Columns{{
  // heading          entry            result           handler       entry unit
  {RowOf("Label2"), RowOf("Text1"), RowOf("Text3"), Text1_Change, Unit::Inches},
  {RowOf("Label3"), RowOf("Text2"), RowOf("Text4"), Text2_Change, Unit::Millimetres},
}};
// clang-format on

constexpr Unit ResultUnitOf(const Column& column) {
  return column.entryUnit == Unit::Inches ? Unit::Millimetres : Unit::Inches;
}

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
