// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What a screen reader is told of each new result.
#include <optional>
#include <string>

#include "harness.h"

using namespace driver;

namespace {

using Results = Driven;

// The announcements the program made to a screen reader, as the stand-in for UI Automation
// wrote them down.
TEST_F(Results, EachNewResultIsAnnounced) {
  wchar_t path[MAX_PATH] = {};
  ASSERT_TRUE(GetEnvironmentVariableW(L"INCHMM_UIA_LOG", path, MAX_PATH))
      << "INCHMM_UIA_LOG is not set";
  TypeBothRoads();
  std::string announced;
  for (const expected::Road& road : expected::BothRoads) {
    for (const std::optional<std::string>& said : road.announced) {
      if (said) announced += *said + "\n";
    }
  }
  const std::wstring expected = FromUtf8(announced);
  std::wstring said;
  WaitFor([&] {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    char buffer[4096];
    DWORD read = 0;
    ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(file);
    said = FromUtf8(std::string(buffer, read));
    return said == expected;
  });
  EXPECT_EQ(said, expected);
}

}  // namespace
