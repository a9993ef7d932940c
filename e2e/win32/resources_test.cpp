// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The version record, the icon and the manifest, read from the executable as Windows reads them.
#include <cstdio>
#include <string>
#include <utility>

#include "harness.h"

using namespace driver;

namespace {

// The version record, icon 1 and the manifest, read from the executable file.
TEST(Resources, VersionRecordIconAndManifest) {
  DWORD handle = 0;
  // The size is 0 when there is no version record; the check below then stops before reading into
  // the empty buffer.
  const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), &handle);
  std::vector<char> data(size);
  ASSERT_TRUE(size && GetFileVersionInfoW(programPath.c_str(), 0, size, data.data()))
      << "the executable has no version record";
  // VerQueryValueW hands back pointers into data, not copies, so data must stay alive and
  // unchanged while fixed, translation and the strings are read.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
              fixed)
      << "no fixed version information";
  // the four numbers as the build wrote them, such as 1,0,0,3
  unsigned numbers[4] = {};
  ASSERT_EQ(std::sscanf(INCHMM_VERSION_NUMBERS, "%u,%u,%u,%u", &numbers[0], &numbers[1],
                        &numbers[2], &numbers[3]),
            4);
  // MAKELONG takes the low word first, hence the swapped order: 1,0,0,3 gives 0x00010000 here and
  // 0x00000003 for low.
  const DWORD high = MAKELONG(numbers[1], numbers[0]);
  const DWORD low = MAKELONG(numbers[3], numbers[2]);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  // A translation is two WORDs, language then code page, so at least 4 bytes must be there before
  // both are read. Only the first pair is checked.
  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length) &&
              length >= 4)
      << "no translation";
  EXPECT_EQ(translation[0], 0x040C) << "the language";
  EXPECT_EQ(translation[1], 1200) << "the code page";
  const std::string copyright =
      std::string("Copyright (C) ") + expected::CopyrightYears + " " + expected::Makers;
  const std::pair<const wchar_t*, std::string> strings[] = {
      {L"CompanyName", expected::Makers},
      {L"FileDescription", expected::Caption},
      {L"FileVersion", expected::Version},
      {L"InternalName", expected::Program},
      {L"LegalCopyright", copyright},
      {L"OriginalFilename", std::string(expected::Program) + ".exe"},
      {L"ProductName", expected::Program},
      {L"ProductVersion", expected::Version}};
  for (const auto& [name, expectedValue] : strings) {
    SCOPED_TRACE(ToUtf8(name));
    wchar_t* value = nullptr;
    // The key's middle part is the translation checked above in hexadecimal: language 040C, then
    // code page 1200 as 04B0. The two must change together.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040C04B0\\") + name;
    ASSERT_TRUE(
        VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) &&
        length > 0)
        << "missing from the version record";
    EXPECT_EQ(ToUtf8(value), expectedValue);
  }

  // icon 1: the 32 x 32 picture in 16 colours, and images drawn for the other sizes Windows
  // shows it at, in full colour
  HMODULE image = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(image, nullptr);
  HRSRC group = FindResourceW(image, MAKEINTRESOURCEW(IconResource), RT_GROUP_ICON);
  EXPECT_NE(group, nullptr) << "no icon 1 in the executable";
  if (group) {
#pragma pack(push, 2)
    // Packed to 2 bytes, an entry takes 14 bytes, as in the resource. Default alignment would pad
    // it to 16 and move the first entry from offset 6 to 8, so the fields would be misread.
    struct Entry {
      BYTE width, height, colours, reserved;
      WORD planes, bits;
      DWORD size;
      WORD id;
    };
    // The array is declared with one entry, but count entries follow one another in the resource;
    // the loop below goes by count.
    struct Directory {
      WORD reserved, type, count;
      Entry entries[1];
    };
#pragma pack(pop)
    const auto* directory = static_cast<const Directory*>(LockResource(LoadResource(image, group)));
    std::vector<std::pair<int, int>> images;  // size and colours (0: full colour)
    for (WORD index = 0; index < directory->count; ++index) {
      const Entry& entry = directory->entries[index];
      // The width is a single byte, so 256 is stored as 0 and turned back here.
      images.emplace_back(entry.width ? entry.width : 256, entry.colours);
      if (entry.colours == 0) {
        EXPECT_EQ(entry.bits, 32) << "the " << static_cast<int>(entry.width) << " image";
      }
    }
    // Sorted by size, then colours, so the order in the executable does not matter, while a
    // missing, extra or repeated image still fails.
    std::sort(images.begin(), images.end());
    // This local name hides the namespace expected until the end of the block.
    const std::vector<std::pair<int, int>> expected = {{16, 0},  {20, 0}, {24, 0},
                                                       {32, 16}, {48, 0}, {256, 0}};
    EXPECT_EQ(images, expected);
  }
  // the manifest: run as the user who starts it, on every Windows from Vista on
  HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(manifest, nullptr) << "the executable has no manifest";
  // The resource is bytes without a promised terminating null, so its length comes from
  // SizeofResource.
  const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
                         SizeofResource(image, manifest));
  // A plain text search: the execution level must be written with exactly this spacing and
  // attribute order. Each missing part is reported, not just the first.
  for (const char* part :
       {"<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Microsoft.Windows.Common-Controls",
        "PerMonitorV2"}) {
    EXPECT_NE(text.find(part), std::string::npos) << "the manifest lacks " << part;
  }
  // Freed last, because the icon directory and the manifest's bytes are read straight from the
  // mapped image.
  FreeLibrary(image);
}

}  // namespace
