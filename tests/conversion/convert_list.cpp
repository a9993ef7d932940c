// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Converts a list of entries, one a line ("I" or "M", a tab, the entry), and writes each entry
// with its result; the Linux and the Windows builds must write the very same bytes.
#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "conversion.h"

int main() {
#ifdef _WIN32
  // bytes as they are: no carriage returns added or taken away
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.size() < 2 || line[1] != '\t') return 2;
    const std::string entry = line.substr(2);
    std::string result;
    if (line[0] == 'I') {
      result = conversion::InchesToMillimetres(entry).value_or("(rejected)");
    } else {
      result = conversion::MillimetresToInches(entry);
    }
    std::cout << line << '\t' << result << '\n';
  }
  return std::cout.good() ? 0 : 1;
}
