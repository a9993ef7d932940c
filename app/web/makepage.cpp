// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Writes the page from the window's design table, at build time: index.html, design.css (the
// table's fonts) and the web app manifest with the icons of the sizes it is given, into the
// folder it is given. Every text of the page comes from the table, and the page shows in full
// before the core (INCHMM_CORE_FILE, beside the page) has loaded.
// usage: make_page FOLDER ICON_SIZE...
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "credits.h"
#include "windowdesign.h"

namespace {

namespace design = window_design;

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

// A JSON string.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    if (character == '"' || character == '\\') quoted += '\\';
    quoted += character;
  }
  return quoted + "\"";
}

// Each line of a text, as paragraphs.
std::string Paragraphs(std::string_view text) {
  std::string html;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    html += "<p>" + Escaped(text.substr(start, end - start)) + "</p>";
    start = end + 1;
  }
  return html;
}

const design::Control& Row(design::Row row) { return design::Controls[row]; }

// The control that shows the credits.
const design::Control& CreditsControl() {
  return *std::find_if(
      design::Controls.begin(), design::Controls.end(),
      [](const design::Control& control) { return control.tooltip == design::Tooltip::Credits; });
}

// An entry and the result beneath it, under the column's heading.
std::string ColumnHtml(const design::Column& column) {
  const std::size_t index = static_cast<std::size_t>(&column - design::Columns.data());
  const design::Control& heading = Row(column.heading);
  const design::Control& entry = Row(column.entry);
  const design::Control& result = Row(column.result);
  const std::string entryId(entry.name), resultId(result.name);
  // inches are typed with "/", "." and a space: a full keyboard; millimetres on a number pad
  const bool inches = column.conversion == design::Conversion::InchesToMillimetres;
  std::string html = "<section class=\"column\" aria-label=\"" + Escaped(heading.accessibleName) +
                     "\">\n<h2>" + Escaped(heading.text) + "</h2>\n";
  html += "<label for=\"" + entryId + "\">" + Escaped(entry.accessibleName) + "</label>\n";
  html += "<input id=\"" + entryId + "\" type=\"text\" inputmode=\"" +
          (inches ? "text" : "decimal") + "\" data-column=\"" + std::to_string(index) +
          "\" data-result=\"" + resultId + "\" aria-describedby=\"" + entryId +
          "-hint\" autocomplete=\"off\" autocorrect=\"off\" autocapitalize=\"off\" "
          "spellcheck=\"false\" enterkeyhint=\"done\"";
  if (entry.tooltip != design::Tooltip::None) {
    html += " title=\"" + Escaped(design::TooltipOf(entry)) + "\"";
  }
  html += ">\n<p class=\"hint\" id=\"" + entryId + "-hint\">" +
          Escaped(design::DescriptionOf(entry)) + "</p>\n";
  html += "<output id=\"" + resultId + "\" class=\"result\" role=\"status\" aria-label=\"" +
          Escaped(result.accessibleName) + "\" aria-describedby=\"" + resultId +
          "-description\"></output>\n<span id=\"" + resultId + "-description\" hidden>" +
          Escaped(design::DescriptionOf(result)) + "</span>\n";
  if (!inches) {
    html += "<div class=\"nearest\">\n<label for=\"Precision\">" + Escaped(design::NearestLabel) +
            "</label>\n<select id=\"Precision\" data-entry=\"" + entryId +
            "\" data-line=\"Nearest\">\n";
    for (const int precision : design::NearestPrecisions) {
      html += "<option value=\"" + std::to_string(precision) + "\"" +
              (precision == design::NearestDefaultPrecision ? " selected" : "") + ">" +
              Escaped(design::NearestPrecisionText(precision)) + "</option>\n";
    }
    html += "</select>\n<p id=\"Nearest\" class=\"nearest-line\"></p>\n</div>\n";
  }
  return html + "</section>\n";
}

std::string Page() {
  const design::Control& credits = CreditsControl();
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      // the page's own files only; the core is compiled from its own file
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
      "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; "
      "form-action 'none'\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<meta name=\"description\" content=\"" +
      Escaped(credits::Description) +
      "\">\n"
      "<title>" +
      Escaped(design::Caption) +
      "</title>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"inchmm.svg\" type=\"image/svg+xml\">\n"
      "<link rel=\"apple-touch-icon\" href=\"inchmm-192.png\">\n"
      // the core downloads beside the page's own script, not after it
      "<link rel=\"preload\" href=\"" INCHMM_CORE_FILE
      "\" as=\"fetch\" crossorigin>\n"
      "<link rel=\"stylesheet\" href=\"design.css\">\n"
      "<link rel=\"stylesheet\" href=\"inchmm.css\">\n"
      "<script type=\"module\" src=\"inchmm.js\"></script>\n"
      "</head>\n<body>\n<main>\n<header>\n<h1>" +
      Escaped(design::Caption) + "</h1>\n";
  html += "<details class=\"credits\">\n<summary aria-label=\"" + Escaped(credits.accessibleName) +
          "\">" + Escaped(credits.text) + "</summary>\n" + Paragraphs(design::CreditsText()) +
          "\n</details>\n</header>\n<div class=\"columns\">\n";
  for (const design::Column& column : design::Columns) html += ColumnHtml(column);
  html += "</div>\n</main>\n";
  html +=
      "<dialog id=\"InputError\" lang=\"fr\" aria-labelledby=\"InputError-title\" "
      "aria-describedby=\"InputError-prompt\">\n<h2 id=\"InputError-title\">" +
      Escaped(design::MessageTitle) + "</h2>\n<div id=\"InputError-prompt\">" +
      Paragraphs(design::MessagePrompt("\n")) + "</div>\n<button type=\"button\">" +
      Escaped(design::MessageButton) +
      "</button>\n"
      "</dialog>\n</body>\n</html>\n";
  return html;
}

// The table's fonts: the face throughout, and each box's size and weight beside the others'.
std::string DesignCss() {
  const double text = design::SizeOf(design::Font::Text).points;
  std::string css = "body { font-family: \"" + std::string(design::FontFace) +
                    "\", \"Liberation Sans\", Arimo, Helvetica, sans-serif; }\n";
  css += "h1 { font-size: " + std::to_string(design::SizeOf(design::Font::Title).points / text) +
         "em; }\n";
  for (const design::Control& control : design::Controls) {
    if (control.kind == design::Kind::Label) continue;
    css += "#" + std::string(control.name) +
           " { font-weight: " + (design::SizeOf(control.font).bold ? "bold" : "normal") + "; }\n";
  }
  return css;
}

std::string Manifest(const std::vector<std::string>& iconSizes) {
  std::string icons;
  for (const std::string& pixels : iconSizes) {
    icons += std::string(icons.empty() ? "" : ",\n") + "    {\"src\": \"inchmm-" + pixels +
             ".png\", \"sizes\": \"" + pixels + "x" + pixels +
             "\", \"type\": \"image/png\", \"purpose\": \"any\"}";
  }
  return "{\n  \"name\": " + Quoted(design::Caption) +
         ",\n  \"short_name\": " + Quoted(credits::Program) +
         ",\n  \"description\": " + Quoted(credits::Description) +
         ",\n  \"lang\": \"en\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n"
         "  \"display\": \"standalone\",\n  \"background_color\": \"#ffffff\",\n"
         "  \"theme_color\": \"#1f4e8c\",\n  \"icons\": [\n" +
         icons + "\n  ]\n}\n";
}

bool Write(const std::string& folder, const char* name, const std::string& text) {
  std::ofstream file(folder + "/" + name, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: make_page FOLDER ICON_SIZE...\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<std::string> iconSizes(argv + 2, argv + argc);
  const bool written = Write(folder, "index.html", Page()) &&
                       Write(folder, "design.css", DesignCss()) &&
                       Write(folder, "manifest.webmanifest", Manifest(iconSizes));
  if (!written) std::cerr << "make_page: cannot write into " << folder << "\n";
  return written ? 0 : 1;
}
