// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window as it must be, from the expectations file every harness reads
// (tests/expected.json, built in as its text and parsed whole), rather than from the program's
// own design, so that a wrong value there fails the tests of every front end.
#pragma once

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "expected_json.h"

namespace expected {

// The whole file, parsed once.
inline const nlohmann::json& File() {
  static const nlohmann::json file = nlohmann::json::parse(ExpectedJson);
  return file;
}

// A text of the file, which lives as long as the program; nullptr for null.
inline const char* Text(const nlohmann::json& value) {
  return value.is_null() ? nullptr : value.get_ref<const std::string&>().c_str();
}

// Where a tooltip or description is the credits text, the file says "credits": here Credits.
inline constexpr char Credits[] = "credits";
inline const char* Marked(const nlohmann::json& value) {
  return !value.is_null() && value == Credits ? Credits : Text(value);
}

inline const nlohmann::json& Window() { return File().at("window"); }

inline const char* const Caption = Text(Window().at("caption"));
inline const int ClientWidth = Window().at("clientSize").at(0);
inline const int ClientHeight = Window().at("clientSize").at(1);
inline const char* const FontFace = Text(Window().at("fontFace"));
inline const char* const FontStandIn = Text(Window().at("fontStandIn"));
inline const double DefaultPoints = Window().at("defaultPoints");
inline const int FocusRingWidth = Window().at("focusRingWidth");
inline const double LeastContrast = Window().at("leastContrast");

enum class Kind { Label, Entry, Result };
struct Control {
  const char* name;
  Kind kind;
  int left, top, width, height;
  double points;
  bool bold;
  bool centred;
  const char* text;
  const char* tooltip;  // nullptr: none; Credits: the credits text
  const char* accessibleName;
  const char* accessibleDescription;  // nullptr: none; Credits: the credits text
};
inline std::vector<Control> ReadControls() {
  std::vector<Control> controls;
  for (const nlohmann::json& control : Window().at("controls")) {
    const std::string kind = control.at("kind");
    const nlohmann::json& box = control.at("box");
    controls.push_back({Text(control.at("name")),
                        kind == "label"   ? Kind::Label
                        : kind == "entry" ? Kind::Entry
                                          : Kind::Result,
                        box.at(0), box.at(1), box.at(2), box.at(3), control.at("points"),
                        control.at("bold"), control.at("centred"), Text(control.at("text")),
                        Marked(control.at("tooltip")), Text(control.at("accessibleName")),
                        Marked(control.at("accessibleDescription"))});
  }
  return controls;
}
inline const std::vector<Control> Controls = ReadControls();

struct Column {
  const char* heading;
  const char* entry;
  const char* result;
};
inline std::vector<Column> ReadColumns() {
  std::vector<Column> columns;
  for (const nlohmann::json& column : Window().at("columns")) {
    columns.push_back(
        {Text(column.at("heading")), Text(column.at("entry")), Text(column.at("result"))});
  }
  return columns;
}
inline const std::vector<Column> Columns = ReadColumns();

// The result box an entry feeds.
inline const char* ResultOf(const std::string& entry) {
  for (const Column& column : Columns) {
    if (entry == column.entry) return column.result;
  }
  return nullptr;
}

inline const char* const CreditsFirstLine = Text(File().at("credits").at("firstLine"));
inline const char* const CreditsHomepageLine = Text(File().at("credits").at("homepageLine"));
inline const char* const CreditsReportLine = Text(File().at("credits").at("reportLine"));

inline const char* const MessageTitle = Text(File().at("message").at("title"));
inline const char* const MessageFirstLine = Text(File().at("message").at("lines").at(0));
inline const char* const MessageSecondLine = Text(File().at("message").at("lines").at(1));
inline const char* const MessageButton = Text(File().at("message").at("buttons").at(0));

// typed one key at a time: after each key, what the result shows and what is said
struct Road {
  const char* entry;
  const char* result;
  const char* typed;
  std::vector<std::string> shown;
  std::vector<std::optional<std::string>> announced;
};
inline std::vector<Road> ReadRoads(const char* which) {
  std::vector<Road> roads;
  for (const nlohmann::json& road : File().at("roads").at(which)) {
    std::vector<std::optional<std::string>> announced;
    for (const nlohmann::json& said : road.at("announced")) {
      announced.push_back(said.is_null() ? std::nullopt
                                         : std::optional<std::string>(said.get<std::string>()));
    }
    const char* entry = Text(road.at("entry"));
    roads.push_back({entry, ResultOf(entry), Text(road.at("typed")),
                     road.at("shown").get<std::vector<std::string>>(), announced});
  }
  return roads;
}
inline const std::vector<Road> BothRoads = ReadRoads("both");
inline const std::vector<Road> MoreRoads = ReadRoads("more");

struct Entry {
  const char* what;
  const char* entry;
  const char* result;
  const char* text;
  const char* expected;
};
inline std::vector<Entry> ReadEntries() {
  std::vector<Entry> entries;
  for (const nlohmann::json& entry : File().at("entries")) {
    const char* name = Text(entry.at("entry"));
    entries.push_back({Text(entry.at("what")), name, ResultOf(name), Text(entry.at("text")),
                       Text(entry.at("result"))});
  }
  return entries;
}
inline const std::vector<Entry> Entries = ReadEntries();

// The contrast ratio of two colours (8 bits a channel), 1 to 21, as WCAG computes it.
struct Rgb {
  int red, green, blue;
};
inline double Contrast(Rgb one, Rgb other) {
  const auto luminance = [](Rgb colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
  };
  const double a = luminance(one) + 0.05;
  const double b = luminance(other) + 0.05;
  return a > b ? a / b : b / a;
}

// The build's own settings, which the credits must name (from CMake, as the program has them).
inline constexpr char Program[] = INCHMM_EXPECTED_PROGRAM;
inline constexpr char Version[] = INCHMM_EXPECTED_VERSION;
inline constexpr char CopyrightYears[] = INCHMM_EXPECTED_YEARS;
inline constexpr char Makers[] = INCHMM_EXPECTED_MAKERS;
inline constexpr char Homepage[] = INCHMM_EXPECTED_HOMEPAGE;
inline constexpr char ReportAddress[] = INCHMM_EXPECTED_REPORT_ADDRESS;

// The line with "{placeholder}" given its value.
inline std::string Filled(std::string line, const char* placeholder, const char* value) {
  const std::size_t at = line.find(placeholder);
  if (at != std::string::npos) line.replace(at, std::strlen(placeholder), value);
  return line;
}

// The credits: the first line, then the homepage and the report address where they are set.
inline std::string CreditsText() {
  std::string text = CreditsFirstLine;
  text = Filled(Filled(text, "{program}", Program), "{version}", Version);
  text = Filled(Filled(text, "{years}", CopyrightYears), "{makers}", Makers);
  if (*Homepage) text += "\n" + Filled(CreditsHomepageLine, "{homepage}", Homepage);
  if (*ReportAddress) text += "\n" + Filled(CreditsReportLine, "{reportAddress}", ReportAddress);
  return text;
}

}  // namespace expected
