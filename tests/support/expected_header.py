# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the expectations file as a C++ header, for the tests that cannot read JSON
themselves: each value as the file has it, nothing computed.
usage: expected_header.py EXPECTED_JSON HEADER"""
import json
import sys

KINDS = {"label": "Kind::Label", "entry": "Kind::Entry", "result": "Kind::Result"}
CREDITS = "credits"  # where a tooltip or description is the credits text


def string(text):
    """A C++ literal of the text's UTF-8 bytes: printable ASCII as it is, the rest in octal,
    which no following digit can lengthen past three."""
    if text is None:
        return "nullptr"
    out = ""
    for byte in text.encode("utf-8"):
        character = chr(byte)
        if character in '"\\':
            out += "\\" + character
        elif 32 <= byte < 127:
            out += character
        else:
            out += f"\\{byte:03o}"
    return f'"{out}"'


def marked(text):
    return "Credits" if text == CREDITS else string(text)


def strings(texts):
    return "{" + ", ".join(string(text) for text in texts) + "}"


def announced(texts):
    return "{" + ", ".join("std::nullopt" if text is None else string(text) for text in texts) + "}"


def header(data):
    window, message = data["window"], data["message"]
    result_of = {column["entry"]: column["result"] for column in window["columns"]}
    lines = [
        "// Generated from tests/expected.json by tests/support/expected_header.py: edit that file.",
        "#pragma once",
        "",
        "#include <optional>",
        "#include <string>",
        "#include <vector>",
        "",
        "namespace expected {",
        "",
        f"inline constexpr char Caption[] = {string(window['caption'])};",
        f"inline constexpr int ClientWidth = {window['clientSize'][0]};",
        f"inline constexpr int ClientHeight = {window['clientSize'][1]};",
        f"inline constexpr char FontFace[] = {string(window['fontFace'])};",
        f"inline constexpr char FontStandIn[] = {string(window['fontStandIn'])};",
        f"inline constexpr double DefaultPoints = {window['defaultPoints']};",
        f"inline constexpr int FocusRingWidth = {window['focusRingWidth']};",
        f"inline constexpr double LeastContrast = {window['leastContrast']};",
        "",
        "enum class Kind { Label, Entry, Result };",
        "struct Control {",
        "  const char* name;",
        "  Kind kind;",
        "  int left, top, width, height;",
        "  double points;",
        "  bool bold;",
        "  bool centred;",
        "  const char* text;",
        "  const char* tooltip;  // nullptr: none; Credits: the credits text",
        "  const char* accessibleName;",
        "  const char* accessibleDescription;  // nullptr: none; Credits: the credits text",
        "};",
        f"inline constexpr char Credits[] = {string(CREDITS)};",
        "inline constexpr Control Controls[] = {",
    ]
    for control in window["controls"]:
        box = ", ".join(str(value) for value in control["box"])
        lines.append(
            f"    {{{string(control['name'])}, {KINDS[control['kind']]}, {box}, {control['points']}, "
            f"{str(control['bold']).lower()}, {str(control['centred']).lower()}, "
            f"{string(control['text'])}, {marked(control['tooltip'])}, "
            f"{string(control['accessibleName'])}, {marked(control['accessibleDescription'])}}},"
        )
    lines += [
        "};",
        "",
        "struct Column {",
        "  const char* heading;",
        "  const char* entry;",
        "  const char* result;",
        "};",
        "inline constexpr Column Columns[] = {",
    ]
    for column in window["columns"]:
        lines.append(
            f"    {{{string(column['heading'])}, {string(column['entry'])}, "
            f"{string(column['result'])}}},"
        )
    lines += [
        "};",
        "",
        f"inline constexpr char CreditsFirstLine[] = {string(data['credits']['firstLine'])};",
        f"inline constexpr char CreditsHomepageLine[] = "
        f"{string(data['credits']['homepageLine'])};",
        f"inline constexpr char CreditsReportLine[] = {string(data['credits']['reportLine'])};",
        "",
        f"inline constexpr char MessageTitle[] = {string(message['title'])};",
        f"inline constexpr char MessageFirstLine[] = {string(message['lines'][0])};",
        f"inline constexpr char MessageSecondLine[] = {string(message['lines'][1])};",
        f"inline constexpr char MessageButton[] = {string(message['buttons'][0])};",
        "",
        "// typed one key at a time: after each key, what the result shows and what is said",
        "struct Road {",
        "  const char* entry;",
        "  const char* result;",
        "  const char* typed;",
        "  std::vector<std::string> shown;",
        "  std::vector<std::optional<std::string>> announced;",
        "};",
    ]
    for name, key in (("BothRoads", "both"), ("MoreRoads", "more")):
        lines.append(f"inline const std::vector<Road> {name} = {{")
        for road in data["roads"][key]:
            lines.append(
                f"    {{{string(road['entry'])}, {string(result_of[road['entry']])}, "
                f"{string(road['typed'])}, {strings(road['shown'])}, "
                f"{announced(road['announced'])}}},"
            )
        lines.append("};")
    lines += [
        "",
        "struct Entry {",
        "  const char* what;",
        "  const char* entry;",
        "  const char* result;",
        "  const char* text;",
        "  const char* expected;",
        "};",
        "inline const std::vector<Entry> Entries = {",
    ]
    for entry in data["entries"]:
        lines.append(
            f"    {{{string(entry['what'])}, {string(entry['entry'])}, "
            f"{string(result_of[entry['entry']])}, {string(entry['text'])}, "
            f"{string(entry['result'])}}},"
        )
    lines += ["};", "", "}  // namespace expected", ""]
    return "\n".join(lines)


def main(source, target):
    with open(source, encoding="utf-8") as file:
        text = header(json.load(file))
    with open(target, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
