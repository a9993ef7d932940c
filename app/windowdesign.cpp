// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "windowdesign.h"

namespace window_design {

namespace {

// Runs of spaces become one, and none leads or trails.
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  for (const char character : text) {
    if (character == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += character;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

}  // namespace

std::string MessagePrompt(std::string_view lineBreak) {
  std::string prompt(MessageFirstLine);
  prompt += lineBreak;
  prompt += MessageSecondLine;
  return prompt;
}

std::string CreditsText() {
  std::string text = std::string(credits::Program) + " " + credits::Version + " \u00A9 " +
                     credits::Years + " " + credits::Makers;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (credits::Homepage[0] != '\0') text += std::string("\n") + credits::Homepage;
  if (credits::ReportAddress[0] != '\0') {
    text += std::string("\nReports: ") + credits::ReportAddress;
  }
  return text;
}

std::string TooltipOf(const Control& control) {
  switch (control.tooltip) {
    case Tooltip::InchEntry:
      return InchEntryTooltip;
    case Tooltip::Credits:
      return CreditsText();
    case Tooltip::None:
      break;
  }
  return {};
}

std::string DescriptionOf(const Control& control) {
  if (!control.accessibleDescription.empty()) return std::string(control.accessibleDescription);
  // the credits keep their line breaks: each line is a thing of its own
  return control.tooltip == Tooltip::Credits ? CreditsText() : Collapsed(TooltipOf(control));
}

}  // namespace window_design
