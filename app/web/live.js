// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// A live region says what is written into it: a text that is no news is not written again.
// True where the text changed.
export function show(region, text) {
  if (text === region.textContent) return false;
  region.textContent = text;
  return true;
}
