// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Writes what the page's templates are filled with, from the window's design table and what the
// page adds to it, at build time: every text, name and pairing of the page, as JSON in the
// page's own words (its columns, each a heading over an entry over a result, the keys, the
// message, the credits), for make_page.py.
// usage: make_page_data OUTPUT
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "credits.h"
#include "pagedesign.h"
#include "pagetext.h"
#include "windowdesign.h"

namespace {

namespace design = window_design;
namespace page = page_design;
using nlohmann::json;

// Splits the text at each newline and keeps empty lines: "a\nb" gives "a" and "b", "a\n" gives "a"
// and an empty line, and an empty text gives one empty line.
json Lines(std::string_view text) {
  json lines = json::array();
  std::size_t start = 0;
  // The bound includes the size itself, where substr still gives an empty string; that is how a
  // line after a final newline is kept. With "a\nb", start goes 0, 2, 4, and 4 is past the size of
  // 3, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The first control whose tooltip is the credits. With none in the table the first control stands
// in, so the table must not be empty.
const design::Control& CreditsControl() {
  for (const design::Control& control : design::Controls) {
    if (control.tooltip == design::Tooltip::Credits) return control;
  }
  return design::Controls.front();
}

// The column must be an element of design::Columns itself, not a copy, since its index is worked
// out from its address. inchmm_convert looks columns up in the same table by that index.
json ColumnOf(const design::Column& column) {
  const design::Control& heading = design::Controls[column.heading];
  const design::Control& entry = design::Controls[column.entry];
  const design::Control& result = design::Controls[column.result];
  const page::EntryExtras& extras = page::ExtrasOf(column.entryUnit);
  // Made an array from the start: a default json is null, and would stay null for an entry without
  // keys.
  json keys = json::array();
  for (const char character : extras.keys) {
    const page::PadKey* key = page::PadKeyOf(character);
    // A character that has no pad key is left out; the others keep their order.
    if (key) {
      keys.push_back({{"character", std::string(1, key->character)},
                      {"label", key->label},
                      {"name", key->name}});
    }
  }
  const std::string tooltip = design::TooltipOf(entry);
  // The braces become JSON objects only where each element is a pair that begins with a string;
  // any other element would turn the list into an array. The copy name is joined without a
  // separator, and an empty tooltip is written as null.
  return {
      {"index", &column - design::Columns.data()},
      {"heading", {{"text", heading.text}, {"name", heading.accessibleName}}},
      {"entry",
       {{"id", entry.name},
        {"name", entry.accessibleName},
        {"description", design::DescriptionOf(entry)},
        {"tooltip", tooltip.empty() ? json(nullptr) : json(tooltip)},
        {"hint", extras.examples},
        {"padKeys", keys}}},
      {"result",
       {{"id", result.name},
        {"name", result.accessibleName},
        {"description", design::DescriptionOf(result)},
        {"unit", page::SymbolOf(design::ResultUnitOf(column))},
        {"copyName", std::string(page::CopyName) + std::string(result.accessibleName)}}},
  };
}

json PageData() {
  const design::Control& credits = CreditsControl();
  json columns = json::array();
  // Taken by reference, as ColumnOf needs the element's own address.
  for (const design::Column& column : design::Columns) columns.push_back(ColumnOf(column));
  json precisions = json::array();
  for (const int precision : page::NearestPrecisions) {
    precisions.push_back({{"denominator", precision},
                          {"text", page_text::PrecisionText(precision)},
                          {"default", precision == page::NearestDefaultPrecision}});
  }
  json boxes = json::array();
  for (const design::Control& control : design::Controls) {
    if (control.kind == design::Kind::Label) continue;
    boxes.push_back(
        {{"id", control.name}, {"weight", design::SizeOf(control.font).bold ? "bold" : "normal"}});
  }
  // The title's size is a ratio to the window font's, not a number of points.
  return {
      {"caption", design::Caption},
      {"program", credits::Program},
      {"description", credits::Description},
      {"credits",
       {{"name", credits.accessibleName},
        {"mark", credits.text},
        {"lines", Lines(design::CreditsText())}}},
      {"entryLimit", page::EntryLimit},
      {"pasteCut", page_text::PasteCutText()},
      {"columns", columns},
      {"nearest", {{"label", page::NearestLabel}, {"precisions", precisions}}},
      {"copy", {{"button", page::CopyButton}, {"copied", page::Copied}}},
      {"core", {{"unavailable", page::CoreUnavailable}, {"retry", page::RetryButton}}},
      {"message",
       {{"title", design::MessageTitle},
        {"lines", Lines(design::MessagePrompt("\n"))},
        {"inEnglish", page::MessageInEnglish},
        {"button", design::MessageButton}}},
      {"fonts",
       {{"face", design::FontFace},
        {"titleSize",
         design::SizeOf(design::Font::Title).points / design::SizeOf(design::WindowFont).points},
        {"boxes", boxes}}},
  };
}

}  // namespace

// Exits with 2 on a wrong number of arguments, 1 when the stream has failed and 0 otherwise.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_page_data OUTPUT\n";
    return 2;
  }
  // Binary, so that line ends are the same bytes on every platform. If opening fails, the output
  // below does nothing and the stream stays failed for the check after it.
  std::ofstream file(argv[1], std::ios::binary);
  // dump throws on text that is not valid UTF-8.
  file << PageData().dump(2) << "\n";
  if (!file) std::cerr << "make_page_data: cannot write " << argv[1] << "\n";
  return file ? 0 : 1;
}
