// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Writes what the page's templates are filled with, from the window's design table, at build
// time: every text, name and pairing of the page, as JSON, for make_page.py. A name in capitals
// fills the slot @NAME@; a list fills each repetition of a section "each NAME", a truth value
// keeps or drops a section "if NAME".
// usage: make_page_data OUTPUT
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "credits.h"
#include "windowdesign.h"

namespace {

namespace design = window_design;

// A JSON string.
std::string Quoted(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char character : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
    // control characters below; as unsigned it is 195 and is copied as it is.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      quoted += '\\';
      quoted += character;
    } else if (byte < 0x20) {
      quoted += std::string("\\u00") + Hex[byte >> 4] + Hex[byte & 15];
    } else {
      quoted += character;
    }
  }
  return quoted + "\"";
}

// One JSON object, its members added in order.
class Object {
 public:
  // The value is always written as a JSON string, so numbers must be turned into text by the
  // caller. Like the other adders it returns the object itself, so that calls can be chained.
  Object& Text(std::string_view name, std::string_view value) {
    return Member(name, Quoted(value));
  }
  Object& Truth(std::string_view name, bool value) {
    return Member(name, value ? "true" : "false");
  }
  Object& List(std::string_view name, const std::vector<Object>& items) {
    std::string list = "[";
    // The list starts as "[", one character long, so a greater length means that an item is
    // already there and a comma is due. With no items the result is "[]".
    for (const Object& item : items) list += (list.size() > 1 ? ",\n" : "\n") + item.Json();
    return Member(name, list + "]");
  }
  std::string Json() const { return "{" + members_ + "}"; }

 private:
  // The name is quoted here but the value goes in as given, so it must already be valid JSON.
  // Names are not checked for duplicates.
  Object& Member(std::string_view name, const std::string& value) {
    members_ += (members_.empty() ? "" : ",\n") + Quoted(name) + ": " + value;
    return *this;
  }
  std::string members_;
};

// Each line of a text, as the list of a section "each ... line".
std::vector<Object> Lines(std::string_view text) {
  std::vector<Object> lines;
  std::size_t start = 0;
  // With <= an empty text still gives one empty line, and a text that ends in a newline gives an
  // empty last one.
  while (start <= text.size()) {
    // When no newline is left, find returns npos, the largest size, and the minimum is the text's
    // end. For "a\nb" the first pass takes 0 to 1 and the second 2 to 3; start is then 4, past the
    // size of 3, and the loop ends.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(Object().Text("LINE", text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// Finds the control by its tooltip, not by its name or row, so the table can be reordered. The
// first control is the fallback, so the table must not be empty.
const design::Control& CreditsControl() {
  for (const design::Control& control : design::Controls) {
    if (control.tooltip == design::Tooltip::Credits) return control;
  }
  return design::Controls.front();
}

// The column must be an element of design::Columns itself, not a copy: its number is worked out
// from its address, as the distance from the start of the table.
Object ColumnData(const design::Column& column) {
  const design::Control& heading = design::Controls[column.heading];
  const design::Control& entry = design::Controls[column.entry];
  const design::Control& result = design::Controls[column.result];
  std::vector<Object> keys;
  for (const char character : column.padKeys) {
    const design::PadKey* key = design::PadKeyOf(character);
    // A character that has no pad key gets no entry in the list.
    if (!key) continue;
    keys.push_back(Object()
                       .Text("CHARACTER", std::string(1, key->character))
                       .Text("KEY_LABEL", key->label)
                       .Text("KEY_NAME", key->name));
  }
  return Object()
      .Text("COLUMN", std::to_string(&column - design::Columns.data()))
      .Text("HEADING", heading.text)
      .Text("HEADING_NAME", heading.accessibleName)
      .Text("ENTRY", entry.name)
      .Text("ENTRY_NAME", entry.accessibleName)
      .Text("ENTRY_DESCRIPTION", design::DescriptionOf(entry))
      .Truth("tooltip", entry.tooltip != design::Tooltip::None)
      .Text("TOOLTIP", design::TooltipOf(entry))
      .Text("HINT", design::ExamplesOf(column))
      .List("key", keys)
      .Text("RESULT", result.name)
      .Text("RESULT_NAME", result.accessibleName)
      .Text("RESULT_DESCRIPTION", design::DescriptionOf(result))
      .Text("UNIT", design::SymbolOf(design::ResultUnitOf(column)))
      .Text("COPY_NAME", std::string(design::CopyName) + std::string(result.accessibleName));
}

std::string PageData() {
  const design::Control& credits = CreditsControl();
  std::vector<Object> columns, boxes;
  // Taken by reference, because ColumnData needs the element's own address.
  for (const design::Column& column : design::Columns) columns.push_back(ColumnData(column));
  std::vector<Object> precisions;
  for (const int precision : design::NearestPrecisions) {
    precisions.push_back(Object()
                             .Text("DENOMINATOR", std::to_string(precision))
                             .Text("PRECISION", design::NearestPrecisionText(precision))
                             .Truth("default", precision == design::NearestDefaultPrecision));
  }
  for (const design::Control& control : design::Controls) {
    if (control.kind == design::Kind::Label) continue;
    boxes.push_back(Object()
                        .Text("NAME", control.name)
                        .Text("WEIGHT", design::SizeOf(control.font).bold ? "bold" : "normal"));
  }
  // The title's size as a multiple of the window font's, not in points: 14.25 over 8.25 would be
  // written as 1.727273, with the six decimals of std::to_string.
  const double title =
      design::SizeOf(design::Font::Title).points / design::SizeOf(design::WindowFont).points;
  return Object()
             .Text("CAPTION", design::Caption)
             .Text("PROGRAM", credits::Program)
             .Text("DESCRIPTION", credits::Description)
             .Text("CREDITS_NAME", credits.accessibleName)
             .Text("CREDITS_MARK", credits.text)
             .List("credits line", Lines(design::CreditsText()))
             .Text("ENTRY_LIMIT", std::to_string(design::PageEntryLimit))
             .Text("PASTE_CUT", design::PasteCutText())
             .List("column", columns)
             .Text("NEAREST_LABEL", design::NearestLabel)
             .List("precision", precisions)
             .Text("COPY", design::CopyButton)
             .Text("COPIED", design::Copied)
             .Text("MESSAGE_IN_ENGLISH", design::MessageInEnglish)
             .Text("CORE_UNAVAILABLE", design::CoreUnavailable)
             .Text("RETRY", design::RetryButton)
             .Text("MESSAGE_TITLE", design::MessageTitle)
             .List("message line", Lines(design::MessagePrompt("\n")))
             .Text("MESSAGE_BUTTON", design::MessageButton)
             .Text("FONT_FACE", design::FontFace)
             .Text("TITLE_SIZE", std::to_string(title))
             .List("box", boxes)
             .Json() +
         "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_page_data OUTPUT\n";
    return 2;
  }
  // Binary mode keeps each newline a single byte on every platform.
  std::ofstream file(argv[1], std::ios::binary);
  file << PageData();
  // If the file could not be opened, the stream is already in a failed state and the write above
  // did nothing, so this one test covers both steps. The exit status is then 1, apart from the 2
  // for wrong usage.
  if (!file) std::cerr << "make_page_data: cannot write " << argv[1] << "\n";
  return file ? 0 : 1;
}
