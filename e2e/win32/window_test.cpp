// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window as it shows: its frame, controls, order, tooltips, names for screen readers, borders
// and focus, at the DPI Wine was set to.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "harness.h"

using namespace driver;

namespace {

using Window = Driven;

TEST_F(Window, CaptionSizeAndFrame) {
  EXPECT_EQ(TextOf(program.window), FromUtf8(expected::Caption));
  RECT client;
  GetClientRect(program.window, &client);
  EXPECT_EQ(client.right, Scaled(expected::ClientWidth));
  EXPECT_EQ(client.bottom, Scaled(expected::ClientHeight));
  const LONG style = GetWindowLongW(program.window, GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the window can be resized";
  EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "the window has a maximise box";
  EXPECT_TRUE(style & WS_MINIMIZEBOX) << "the window has no minimise box";
  // its fonts and icons are GDI and USER objects of its own process, which Wine does not
  // share: the in-process window test checks them
}

TEST_F(Window, ControlsInTabOrderWithTheirTextsBoxesAndStyles) {
  // the children shown stand in tab order, which is the order they were created in
  std::vector<HWND> shown;
  for (HWND child = GetWindow(program.window, GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) shown.push_back(child);
  }
  std::vector<HWND> designed;
  for (const expected::Control& expected : expected::Controls) {
    designed.push_back(Control(expected.name));
  }
  EXPECT_EQ(shown, designed);
  for (const expected::Control& expected : expected::Controls) {
    SCOPED_TRACE(expected.name);
    HWND control = Control(expected.name);
    ASSERT_NE(control, nullptr);
    const bool label = expected.kind == expected::Kind::Label;
    EXPECT_EQ(ClassOf(control), label ? L"Static" : L"Edit");
    EXPECT_EQ(TextOf(control), FromUtf8(expected.text));
    const RECT rect = ClientRectOf(control);
    EXPECT_EQ(rect.left, Scaled(expected.left));
    EXPECT_EQ(rect.top, Scaled(expected.top));
    EXPECT_EQ(rect.right - rect.left, Scaled(expected.width));
    EXPECT_EQ(rect.bottom - rect.top, Scaled(expected.height));
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const LONG extended = GetWindowLongW(control, GWL_EXSTYLE);
    if (label) {
      EXPECT_FALSE(style & WS_TABSTOP) << "a label is a tab stop";
      EXPECT_EQ((style & SS_TYPEMASK) == SS_CENTER, expected.centred) << "centring";
    } else {
      EXPECT_TRUE(style & WS_TABSTOP) << "a box is no tab stop";
      EXPECT_EQ((style & ES_READONLY) != 0, expected.kind == expected::Kind::Result);
      // no box draws a border of its own: the window draws the entries' edges
      EXPECT_FALSE((style & WS_BORDER) != 0 || (extended & WS_EX_CLIENTEDGE) != 0)
          << "a border of the box's own";
    }
  }
}

TEST_F(Window, TabAndShiftTabGoRoundTheBoxes) {
  std::vector<HWND> boxes;
  for (const expected::Control& control : expected::Controls) {
    if (control.kind != expected::Kind::Label) boxes.push_back(Control(control.name));
  }
  ASSERT_EQ(boxes.size(), 4u);
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == boxes.front(); }))
      << "Text1 does not have the focus at start";
  for (std::size_t index = 1; index <= boxes.size(); ++index) {
    Key(VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == boxes[index % boxes.size()]; }))
        << "Tab does not lead to box " << index % boxes.size();
  }
  INPUT shiftTab[4] = {};
  for (INPUT& input : shiftTab) input.type = INPUT_KEYBOARD;
  shiftTab[0].ki.wVk = shiftTab[3].ki.wVk = VK_SHIFT;
  shiftTab[1].ki.wVk = shiftTab[2].ki.wVk = VK_TAB;
  shiftTab[2].ki.dwFlags = shiftTab[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, shiftTab, sizeof(INPUT));
  EXPECT_TRUE(WaitFor([&] { return program.Focus() == boxes.back(); }))
      << "Shift+Tab does not lead back to Text4";
}

// The tooltip shown, if one is.
HWND VisibleTooltip() {
  HWND tooltip = nullptr;
  while ((tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
    if (IsWindowVisible(tooltip)) return tooltip;
  }
  return nullptr;
}

// Text1's tooltip, spaces and all, and the credits over Label4.
TEST_F(Window, Tooltips) {
  const std::wstring credits = FromUtf8(expected::CreditsText());
  for (const expected::Control& control : expected::Controls) {
    if (control.tooltip == nullptr) continue;
    SCOPED_TRACE(control.name);
    const std::wstring expected =
        control.tooltip == expected::Credits ? credits : FromUtf8(control.tooltip);
    MoveMouseOver(Control(control.name));
    std::wstring tip;
    const bool shown = WaitFor([&] {
      HWND tooltip = VisibleTooltip();
      tip = tooltip ? TextOf(tooltip) : L"";
      return tip == expected;
    });
    EXPECT_TRUE(shown) << "no tooltip";
    EXPECT_EQ(tip, expected);
  }
}

// Text1's tooltip opens over the inch result: typing closes it.
TEST_F(Window, TooltipGoesAtTheFirstKeystroke) {
  MoveMouseOver(Control("Text1"));
  HWND tooltip = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (tooltip = VisibleTooltip()) != nullptr; }))
      << "no tooltip over Text1";
  TypeCharacter(L'1');
  ASSERT_TRUE(WaitFor([&] { return TextOf(Control("Text3")) == L"25.4"; })) << "no result";
  EXPECT_FALSE(IsWindowVisible(tooltip)) << "the tooltip stays open while typing";
}

// What Microsoft Active Accessibility tells a screen reader of each box, as Narrator and NVDA
// read it: the box's name from the table and its role.
TEST_F(Window, ScreenReaderNamesEachBox) {
  for (const expected::Control& expected : expected::Controls) {
    if (expected.kind == expected::Kind::Label) continue;
    SCOPED_TRACE(expected.name);
    HWND box = Control(expected.name);
    IAccessible* accessible = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT),
                                                        IID_IAccessible,
                                                        reinterpret_cast<void**>(&accessible)));
    VARIANT self = {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    VARIANT role = {};
    EXPECT_HRESULT_SUCCEEDED(accessible->get_accName(self, &name));
    EXPECT_HRESULT_SUCCEEDED(accessible->get_accRole(self, &role));
    const std::wstring said = name ? std::wstring(name, SysStringLen(name)) : L"";
    EXPECT_EQ(said, FromUtf8(expected.accessibleName));
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT) << "the role";
    std::printf("%s: name \"%s\", role %ld\n", expected.name, ToUtf8(said).c_str(), role.lVal);
    SysFreeString(name);
    accessible->Release();
    // the name is a label's that is never shown and never takes the focus
    HWND label = GetWindow(box, GW_HWNDPREV);
    EXPECT_EQ(ClassOf(label), L"Static");
    EXPECT_FALSE(IsWindowVisible(label)) << "the naming label shows";
    EXPECT_FALSE(GetWindowLongW(label, GWL_STYLE) & WS_TABSTOP) << "the naming label is a tab stop";
  }
}

// The headings' last row of pixels lies on the entries' top border, which must show whole.
// Each entry's edge stands 3:1 from the window around it, whole, under the headings too, from
// the first paint on.
TEST_F(Window, EntriesShowTheirWholeEdge) {
  TabTo("Text2");
  TabTo("Text3");
  for (const char* entry : {"Text1", "Text2"}) {
    SCOPED_TRACE(entry);
    const RECT box = ClientRectOf(Control(entry));
    const int middle = (box.top + box.bottom) / 2;
    // the window where the ring would be, which no focus rings here
    const COLORREF window = PixelAt(program.window, box.left - Scaled(2), middle);
    ASSERT_NE(window, CLR_INVALID) << "the screen cannot be read";
    const COLORREF edge = PixelAt(program.window, box.left - 1, middle);
    const double contrast = Contrast(edge, window);
    std::printf("%s: edge %06lx on %06lx, %.2f:1 at %d DPI\n", entry, edge, window, contrast, dpi);
    EXPECT_GE(contrast, expected::LeastContrast);
    int wrong = 0;
    for (int x = box.left + Scaled(8); x < box.right - Scaled(8); ++x) {
      if (PixelAt(program.window, x, box.top - 1) != edge) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "pixels of the top edge painted over";
  }
}

// Every box shows the focus, an empty result too: a ring just outside it (outside an entry's
// edge), at least 2 pixels wide at 96 DPI and scaled with it, each pixel changing 3:1.
TEST_F(Window, TheFocusedBoxIsRinged) {
  // the box beside it, whose ring lies apart from its own
  const std::pair<const char*, const char*> boxes[] = {
      {"Text1", "Text2"}, {"Text2", "Text1"}, {"Text3", "Text4"}, {"Text4", "Text3"}};
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control("Text1"); }));
  for (const auto& [name, beside] : boxes) {
    SCOPED_TRACE(name);
    const RECT box = ClientRectOf(Control(name));
    const bool entry = std::any_of(std::begin(expected::Controls), std::end(expected::Controls),
                                   [&](const expected::Control& control) {
                                     return control.kind == expected::Kind::Entry &&
                                            std::string_view(control.name) == name;
                                   });
    const int out = entry ? 1 + Scaled(1) : 1;
    // a point on each side, just outside the box (and an entry's edge), and the way out
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    const struct {
      int x, y, dx, dy;
    } sides[] = {{box.left - out, middleY, -1, 0},
                 {box.right - 1 + out, middleY, 1, 0},
                 {middleX, box.bottom - 1 + out, 0, 1},
                 {box.left + Scaled(2), box.top - out, 0, -1}};
    const int probe = Scaled(8);  // pixels read outwards on each side
    const auto pixels = [&] {
      std::vector<COLORREF> line;
      for (const auto& side : sides) {
        for (int step = 0; step < probe; ++step) {
          line.push_back(PixelAt(program.window, side.x + side.dx * step, side.y + side.dy * step));
        }
      }
      return line;
    };
    // Each state read once the window has painted it: without the focus, the ring's pixels
    // are the window's background on every side; with it, none of them is, and two readings
    // in a row agree.
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    const int ring = Scaled(expected::FocusRingWidth);
    const auto ringIs = [&](const std::vector<COLORREF>& line, bool painted) {
      for (std::size_t side = 0; side < 4; ++side) {
        for (int step = 0; step < ring; ++step) {
          if ((line[side * probe + step] == background) == painted) return false;
        }
      }
      return true;
    };
    ClickInto(beside);
    std::vector<COLORREF> unfocused;
    EXPECT_TRUE(WaitFor([&] {
      unfocused = pixels();
      return ringIs(unfocused, false);
    })) << "the ring is still there without the focus";
    ClickInto(name);
    std::vector<COLORREF> focused;
    EXPECT_TRUE(WaitFor([&] {
      const std::vector<COLORREF> before = pixels();
      focused = pixels();
      return focused == before && ringIs(focused, true);
    })) << "no ring all round with the focus";
    int thinnest = probe;
    double least = 21;
    for (std::size_t side = 0; side < 4; ++side) {
      int width = 0;
      for (int step = 0; step < probe; ++step) {
        const std::size_t index = side * probe + step;
        const double change = Contrast(focused[index], unfocused[index]);
        if (change < expected::LeastContrast) break;
        least = std::min(least, change);
        ++width;
      }
      thinnest = std::min(thinnest, width);
    }
    std::printf("%s: focus ring %d px, %.2f:1 at %d DPI\n", name, thinnest, least, dpi);
    EXPECT_GE(thinnest, Scaled(expected::FocusRingWidth));
  }
}

// Leaves the window on the screen until the harness has taken its picture.
TEST_F(Window, Screenshot) {
  wchar_t mark[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"INCHMM_SCREENSHOT_MARK", mark, MAX_PATH)) {
    GTEST_SKIP() << "INCHMM_SCREENSHOT_MARK is not set";
  }
  SetText(Control("Text1"), L"2.3/4");
  SetText(Control("Text2"), L"38.1");
  HANDLE file = CreateFileW(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  EXPECT_TRUE(WaitFor([&] { return GetFileAttributesW(mark) == INVALID_FILE_ATTRIBUTES; }))
      << "no screenshot was taken";
}

}  // namespace
