// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Drives the Windows program from outside, as a person, a screen reader and Windows itself see
// it: starts it, finds its window by caption and its controls by ID, types with SendInput, reads
// with WM_GETTEXT, the screen's pixels and Microsoft Active Accessibility, answers the message
// box, and reads the version record from the executable.
//
// usage: win32_driver PROGRAM.exe [GoogleTest options]; INCHMM_DPI names the DPI Wine was
// set to (96 when unset). Each test starts the program afresh and closes it at its end.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controlids.h"
#include "expectedwindow.h"
#include "utf8.h"

namespace {

std::wstring programPath;
int dpi = 96;

// Polls until the probe holds; every wait has its timeout.
bool WaitFor(const std::function<bool()>& probe, int milliseconds = 10000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (probe()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return probe();
}

std::wstring TextOf(HWND window) {
  // WM_GETTEXT is answered even while the program shows its modal message box
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    return L"(no answer)";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// A key pressed with the modifiers held (VK_CONTROL, VK_SHIFT).
void Key(WORD virtualKey, std::initializer_list<WORD> modifiers = {}) {
  std::vector<INPUT> inputs;
  const auto add = [&](WORD key, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (WORD modifier : modifiers) add(modifier, 0);
  add(virtualKey, 0);
  add(virtualKey, KEYEVENTF_KEYUP);
  for (WORD modifier : modifiers) add(modifier, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TypeCharacter(wchar_t character) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wScan = inputs[1].ki.wScan = character;
  inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
  inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

// A control's place in its window's client area.
RECT ClientRectOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A pixel of the window as the screen shows it, at a point of its client area.
COLORREF PixelAt(HWND window, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

void MoveMouseOver(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv((rect.left + rect.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv((rect.top + rect.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(INPUT));
}

void Click(HWND window) {
  MoveMouseOver(window);
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

// Sets an entry's text as a paste would, and returns once its handler has run.
void SetText(HWND box, const wchar_t* text) {
  DWORD_PTR ignored;
  SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 10000,
                      &ignored);
}

// The program under test, started and ended by the driver.
class Program {
 public:
  explicit Program(const std::wstring& path) : path_(path) {}
  ~Program() { Close(); }

  bool Start() {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + path_ + L"\"";
    if (!CreateProcessW(path_.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
      ADD_FAILURE() << "the program did not start";
      return false;
    }
    const std::wstring caption = FromUtf8(expected::Caption);
    if (!WaitFor([&] {
          window = FindWindowW(nullptr, caption.c_str());
          return window != nullptr && IsWindowVisible(window);
        })) {
      ADD_FAILURE() << "no visible window called \"" << expected::Caption << "\"";
      return false;
    }
    shownAt = std::chrono::steady_clock::now();
    thread = GetWindowThreadProcessId(window, nullptr);
    WaitForInputIdle(process_.hProcess, 5000);
    // typed keys go to the foreground window: asked again until the window manager agrees
    if (!WaitFor([&] {
          if (GetForegroundWindow() == window) return true;
          SetForegroundWindow(window);
          return false;
        })) {
      ADD_FAILURE() << "the window did not come to the foreground";
      return false;
    }
    return true;
  }

  HWND Control(const char* name) const { return GetDlgItem(window, control_id::Of(name)); }

  HWND Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
  }

  // Asks the window to close, as its close box does; the program must end with status 0.
  void Close() {
    if (!process_.hProcess) return;
    if (IsWindow(window)) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "the program did not end when its window closed";
      TerminateProcess(process_.hProcess, 1);
    } else {
      DWORD status = 1;
      GetExitCodeProcess(process_.hProcess, &status);
      EXPECT_EQ(status, 0u) << "the exit status";
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
  }

  HWND window = nullptr;
  DWORD thread = 0;
  std::chrono::steady_clock::time_point shownAt;

 private:
  std::wstring path_;
  PROCESS_INFORMATION process_ = {};
};

// Each test starts the program, which must show its window in the foreground, and closes it.
class Driven : public ::testing::Test {
 protected:
  void SetUp() override {
    started_ = std::chrono::steady_clock::now();
    ASSERT_TRUE(program.Start());
  }
  void TearDown() override { program.Close(); }

  HWND Control(const char* name) const { return program.Control(name); }

  // Types one character at a time; after each, the result box must show the next expected text.
  void TypeAndRead(const char* entry, const char* result, const std::wstring& typed,
                   const std::vector<std::wstring>& shown) {
    HWND entryBox = Control(entry);
    HWND resultBox = Control(result);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == entryBox; }, 3000)) << entry;
    for (std::size_t index = 0; index < typed.size(); ++index) {
      TypeCharacter(typed[index]);
      const std::wstring sofar = typed.substr(0, index + 1);
      if (!WaitFor(
              [&] { return TextOf(entryBox) == sofar && TextOf(resultBox) == shown[index]; })) {
        EXPECT_EQ(TextOf(entryBox), sofar) << "the entry after typing " << ToUtf8(sofar);
        EXPECT_EQ(TextOf(resultBox), shown[index]) << "the result for " << ToUtf8(sofar);
      }
    }
  }

  // 1.1/2 into Text1, then Tab and 38.1 into Text2, each result read after each key.
  void TypeBothRoads() {
    TypeAndRead("Text1", "Text3", L"1.1/2", {L"25.4", L"25.4", L"27.94", L"1.1/", L"38.1"});
    Key(VK_TAB);
    TypeAndRead("Text2", "Text4", L"38.1", {L"0.11811", L"1.496063", L"1.496063", L"1.1/2"});
  }

  // Tab moves the focus only once every key before it has been handled: what those keys did
  // is then all there is to see.
  void TabTo(const char* next) {
    Key(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control(next); }))
        << "Tab did not lead to " << next;
  }

  double MillisecondsSinceStart() const {
    return std::chrono::duration<double, std::milli>(program.shownAt - started_).count();
  }

  Program program{programPath};

 private:
  std::chrono::steady_clock::time_point started_;
};

int Scaled(int pixels) { return MulDiv(pixels, dpi, 96); }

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
      EXPECT_EQ((style & WS_BORDER) != 0 || (extended & WS_EX_CLIENTEDGE) != 0,
                expected.kind == expected::Kind::Entry)
          << "the border";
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
TEST_F(Window, EntriesShowTheirWholeBorderAtFirstPaint) {
  for (const char* entry : {"Text1", "Text2"}) {
    SCOPED_TRACE(entry);
    const RECT box = ClientRectOf(Control(entry));
    // the border where no heading lies over it, and the window's background beside it
    const int outside = box.left + Scaled(4);
    const COLORREF border = PixelAt(program.window, outside, box.top);
    ASSERT_NE(border, CLR_INVALID) << "the screen cannot be read";
    EXPECT_NE(border, PixelAt(program.window, outside, box.top - Scaled(3)))
        << "no border to be seen";
    int wrong = 0;
    for (int x = box.left + Scaled(8); x < box.right - Scaled(8); ++x) {
      if (PixelAt(program.window, x, box.top) != border) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "pixels of the top border painted over";
  }
}

// A result box has no border: the focus shows as a frame in the highlight colour around it.
TEST_F(Window, TheFocusedResultBoxIsFramed) {
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const auto framed = [&](const char* name) {
    const RECT box = ClientRectOf(Control(name));
    const int middle = (box.left + box.right) / 2;
    return PixelAt(program.window, middle, box.top - 1) == highlight &&
           PixelAt(program.window, middle, box.bottom) == highlight &&
           PixelAt(program.window, box.left - 1, (box.top + box.bottom) / 2) == highlight;
  };
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control("Text1"); }));
  EXPECT_FALSE(framed("Text3") || framed("Text4")) << "a frame without the focus";
  TabTo("Text2");
  TabTo("Text3");
  EXPECT_TRUE(WaitFor([&] { return framed("Text3"); })) << "no frame around Text3";
  TabTo("Text4");
  EXPECT_TRUE(WaitFor([&] { return framed("Text4") && !framed("Text3"); }))
      << "the frame did not move to Text4";
  TabTo("Text1");
  EXPECT_TRUE(WaitFor([&] { return !framed("Text3") && !framed("Text4"); }))
      << "the frame stayed when the focus left the results";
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

using Roads = Driven;

TEST_F(Roads, BothColumnsTypedKeyByKey) { TypeBothRoads(); }

using Entries = Driven;

TEST_F(Entries, WholeEntriesSetAsAPasteSetsThem) {
  struct Row {
    const char* entry;
    const char* result;
    const wchar_t* text;
    const wchar_t* expected;
  };
  for (const Row& row : {
           Row{"Text1", "Text3", L"2.75", L"69.85"},
           Row{"Text1", "Text3", L"3.5/8", L"92.075"},
           Row{"Text1", "Text3", L"5/8", L"15.875"},
           Row{"Text1", "Text3", L"2 3/4", L"69.85"},
           Row{"Text1", "Text3", L"-1.1/2", L"-38.1"},
           Row{"Text1", "Text3", L"1000", L"25 400"},
           Row{"Text1", "Text3", L"1.1/0", L""},
           Row{"Text1", "Text3", L"abc", L"0"},
           Row{"Text1", "Text3", L"\u00BD", L"0"},
           Row{"Text1", "Text3", L"", L""},
           Row{"Text2", "Text4", L"12.7", L"1/2"},
           Row{"Text2", "Text4", L"0.396875", L"1/64"},
           Row{"Text2", "Text4", L"100", L"3.937008"},
           Row{"Text2", "Text4", L"25.4", L"1"},
           Row{"Text2", "Text4", L"-12.7", L"-1/2"},
           Row{"Text2", "Text4", L"1E999", L""},
           Row{"Text2", "Text4", L"", L""},
       }) {
    SetText(Control(row.entry), row.text);
    EXPECT_EQ(TextOf(Control(row.result)), row.expected) << "for \"" << ToUtf8(row.text) << "\"";
  }
}

// A long paste converts whole, past the edit control's default limit of 30,000.
TEST_F(Entries, LongPasteConvertsWhole) {
  const std::wstring longEntry(40000, L'1');
  SetText(Control("Text2"), longEntry.c_str());
  EXPECT_EQ(TextOf(Control("Text2")).size(), 40000u);
  EXPECT_EQ(TextOf(Control("Text4")), L"");  // beyond the double range
}

TEST_F(Entries, TypingIntoAResultChangesNothing) {
  SetText(Control("Text1"), L"2");
  SetText(Control("Text2"), L"12.7");
  struct Row {
    const char* result;
    const char* next;  // where Tab goes from it
  };
  for (const Row& row : {Row{"Text3", "Text4"}, Row{"Text4", "Text1"}}) {
    Click(Control(row.result));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control(row.result); }, 3000))
        << "a click did not take the focus to " << row.result;
    for (wchar_t key : std::wstring(L"99")) TypeCharacter(key);
    Key(VK_BACK);
    Key(VK_DELETE);
    TabTo(row.next);
  }
  EXPECT_EQ(TextOf(Control("Text1")), L"2");
  EXPECT_EQ(TextOf(Control("Text2")), L"12.7");
  EXPECT_EQ(TextOf(Control("Text3")), L"50.8");
  EXPECT_EQ(TextOf(Control("Text4")), L"1/2");
}

HWND FindMessageBox() {
  const std::wstring title = FromUtf8(expected::MessageTitle);
  HWND box = FindWindowW(L"#32770", title.c_str());
  return box && IsWindowVisible(box) ? box : nullptr;
}

// Keys that move the caret or the selection change no text: no handler runs, so no message
// comes back and no result changes.
TEST_F(Entries, MovingAndSelectingRunNoHandler) {
  HWND text1 = Control("Text1");
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == text1; }));
  TypeCharacter(L'.');
  TypeCharacter(L'/');
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() != nullptr; })) << "no message for ./";
  SetForegroundWindow(FindMessageBox());
  Key(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() == nullptr && program.Focus() == text1; }))
      << "the message did not close back to Text1";
  // the caret put in the box by a click, as a user would
  Click(text1);
  const std::vector<std::pair<WORD, std::initializer_list<WORD>>> keys = {
      {'A', {VK_CONTROL}},    {VK_HOME, {}},         {VK_END, {}},
      {VK_LEFT, {}},          {VK_RIGHT, {}},        {VK_LEFT, {VK_SHIFT}},
      {VK_RIGHT, {VK_SHIFT}}, {VK_HOME, {VK_SHIFT}}, {VK_END, {VK_SHIFT}}};
  for (const auto& [key, modifiers] : keys) Key(key, modifiers);
  // a message opened by any of them would take the Tab
  TabTo("Text2");
  EXPECT_EQ(FindMessageBox(), nullptr);
  EXPECT_EQ(TextOf(text1), L"./");
  EXPECT_EQ(TextOf(Control("Text3")), L"0");
  for (wchar_t character : std::wstring(L"38.1")) TypeCharacter(character);
  ASSERT_TRUE(WaitFor([&] { return TextOf(Control("Text4")) == L"1.1/2"; }));
  for (const auto& [key, modifiers] : keys) Key(key, modifiers);
  TabTo("Text3");
  EXPECT_EQ(TextOf(Control("Text2")), L"38.1");
  EXPECT_EQ(TextOf(Control("Text4")), L"1.1/2");
}

enum class Dismissal { Enter, Escape, Click };

class Message : public Driven, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(Message, ShownForARejectedEntryThenTheEntrySelected) {
  HWND text1 = Control("Text1");
  HWND text3 = Control("Text3");
  SetText(text1, L"2.75");
  EXPECT_EQ(TextOf(text3), L"69.85");
  Click(Control("Text2"));  // the message must bring the focus back
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control("Text2"); }, 3000))
      << "a click did not take the focus to Text2";
  Click(text1);
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == text1; }, 3000))
      << "a click did not take the focus to Text1";
  // "/" typed after the point of 2.75: typed, not sent, for a sent change would wait for the
  // modal box to close
  Key(VK_HOME);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  TypeCharacter(L'/');
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox()) != nullptr; }))
      << "no message box titled \"" << expected::MessageTitle << "\"";
  EXPECT_EQ(GetWindow(box, GW_OWNER), program.window) << "the message's owner";
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), FromUtf8(std::string(expected::MessageFirstLine) +
                                                      "\r\n" + expected::MessageSecondLine));
  HWND icon = GetDlgItem(box, 0x14);
  EXPECT_TRUE(!icon || SendMessageW(icon, STM_GETICON, 0, 0) == 0 || !IsWindowVisible(icon))
      << "the message has an icon";
  std::vector<std::wstring> buttons;
  HWND ok = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
      buttons.push_back(TextOf(child));
      ok = child;
    }
  }
  EXPECT_EQ(buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(TextOf(text1), L"2./75") << "Text1 while the message shows";

  SetForegroundWindow(box);
  WaitFor([&] { return GetForegroundWindow() == box; }, 3000);
  switch (GetParam()) {
    case Dismissal::Enter:
      Key(VK_RETURN);
      break;
    case Dismissal::Escape:
      Key(VK_ESCAPE);
      break;
    case Dismissal::Click:
      ASSERT_NE(ok, nullptr);
      Click(ok);
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() == nullptr; })) << "the message did not close";
  EXPECT_TRUE(WaitFor([&] { return program.Focus() == text1; })) << "Text1 lost the focus";
  DWORD start = 0, end = 0;
  DWORD_PTR ignored;
  SendMessageTimeoutW(text1, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                      reinterpret_cast<LPARAM>(&end), SMTO_ABORTIFHUNG, 5000, &ignored);
  EXPECT_EQ(TextOf(text1), L"2./75") << "Text1 keeps the text as typed";
  EXPECT_EQ(start, 0u) << "the selection start";
  EXPECT_EQ(end, 5u) << "the selection end";
  EXPECT_EQ(TextOf(text3), L"69.85") << "Text3 keeps its previous text";
  // the next keystroke replaces the whole entry
  TypeCharacter(L'2');
  EXPECT_TRUE(WaitFor([&] { return TextOf(text3) == L"50.8"; }))
      << "the keystroke after the message left Text1 \"" << ToUtf8(TextOf(text1)) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Dismissed, Message,
                         ::testing::Values(Dismissal::Enter, Dismissal::Escape, Dismissal::Click),
                         [](const ::testing::TestParamInfo<Dismissal>& info) {
                           switch (info.param) {
                             case Dismissal::Enter:
                               return "WithEnter";
                             case Dismissal::Escape:
                               return "WithEscape";
                             case Dismissal::Click:
                               break;
                           }
                           return "WithAClickOnOK";
                         });

using Results = Driven;

// The announcements the program made to a screen reader, as the stand-in for UI Automation
// wrote them down.
TEST_F(Results, EachNewResultIsAnnounced) {
  wchar_t path[MAX_PATH] = {};
  ASSERT_TRUE(GetEnvironmentVariableW(L"INCHMM_UIA_LOG", path, MAX_PATH))
      << "INCHMM_UIA_LOG is not set";
  TypeBothRoads();
  const std::wstring expected = L"25.4\n27.94\n1.1/\n38.1\n0.11811\n1.496063\n1.1/2\n";
  std::wstring said;
  WaitFor(
      [&] {
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        char buffer[4096];
        DWORD read = 0;
        ReadFile(file, buffer, sizeof buffer, &read, nullptr);
        CloseHandle(file);
        said = FromUtf8(std::string(buffer, read));
        return said == expected;
      },
      3000);
  EXPECT_EQ(said, expected);
}

// One keystroke's work, measured from outside: WM_SETTEXT on an entry returns once its handler
// has written the result box. Reports medians; asserts nothing about speed.
using Benchmark = Driven;

TEST_F(Benchmark, StartAndOneChange) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  struct Column {
    const char* name;
    std::vector<const wchar_t*> texts;
  };
  std::printf("start-up under Wine, until the window shows: %.1f ms\n", MillisecondsSinceStart());
  for (const Column& column : {Column{"Text1", {L"2.75", L"1.1/2", L"3.5/8"}},
                               Column{"Text2", {L"38.1", L"100", L"12.7"}}}) {
    std::vector<double> times;
    for (int round = 0; round < 300; ++round) {
      const wchar_t* text = column.texts[static_cast<std::size_t>(round) % column.texts.size()];
      LARGE_INTEGER before, after;
      QueryPerformanceCounter(&before);
      SetText(Control(column.name), text);
      QueryPerformanceCounter(&after);
      times.push_back(1e6 * static_cast<double>(after.QuadPart - before.QuadPart) /
                      static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: one change and its handler, across processes: median %.0f us, 90th %.0f us\n",
                column.name, times[times.size() / 2], times[times.size() * 9 / 10]);
  }
}

// The version record, icon 1 and the manifest, read from the executable file.
TEST(Resources, VersionRecordIconAndManifest) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), &handle);
  std::vector<char> data(size);
  ASSERT_TRUE(size && GetFileVersionInfoW(programPath.c_str(), 0, size, data.data()))
      << "the executable has no version record";
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
              fixed)
      << "no fixed version information";
  const DWORD high = MAKELONG(PROJECT_VERSION_MINOR, PROJECT_VERSION_MAJOR);
  const DWORD low = MAKELONG(PROJECT_VERSION_PATCH, 0);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length) &&
              length >= 4)
      << "no translation";
  EXPECT_EQ(translation[0], 0x040C) << "the language";
  EXPECT_EQ(translation[1], 1200) << "the code page";
  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    SCOPED_TRACE(ToUtf8(name));
    wchar_t* value = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040C04B0\\") + name;
    ASSERT_TRUE(
        VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) &&
        length > 0)
        << "missing from the version record";
    if (std::wstring(name).ends_with(L"Version")) {
      EXPECT_EQ(value, FromUtf8(PROJECT_VERSION));
    }
  }

  // icon 1: the 32 x 32 picture in 16 colours, and images drawn for the other sizes Windows
  // shows it at, in full colour
  HMODULE image = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(image, nullptr);
  HRSRC group = FindResourceW(image, MAKEINTRESOURCEW(IconResource), RT_GROUP_ICON);
  EXPECT_NE(group, nullptr) << "no icon 1 in the executable";
  if (group) {
#pragma pack(push, 2)
    struct Entry {
      BYTE width, height, colours, reserved;
      WORD planes, bits;
      DWORD size;
      WORD id;
    };
    struct Directory {
      WORD reserved, type, count;
      Entry entries[1];
    };
#pragma pack(pop)
    const auto* directory = static_cast<const Directory*>(LockResource(LoadResource(image, group)));
    std::vector<std::pair<int, int>> images;  // size and colours (0: full colour)
    for (WORD index = 0; index < directory->count; ++index) {
      const Entry& entry = directory->entries[index];
      images.emplace_back(entry.width ? entry.width : 256, entry.colours);
      if (entry.colours == 0) {
        EXPECT_EQ(entry.bits, 32) << "the " << static_cast<int>(entry.width) << " image";
      }
    }
    std::sort(images.begin(), images.end());
    const std::vector<std::pair<int, int>> expected = {{16, 0},  {20, 0}, {24, 0},
                                                       {32, 16}, {48, 0}, {256, 0}};
    EXPECT_EQ(images, expected);
  }
  // the manifest: run as the user who starts it, on every Windows from Vista on
  HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(manifest, nullptr) << "the executable has no manifest";
  const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
                         SizeofResource(image, manifest));
  for (const char* part :
       {"<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Microsoft.Windows.Common-Controls",
        "PerMonitorV2"}) {
    EXPECT_NE(text.find(part), std::string::npos) << "the manifest lacks " << part;
  }
  FreeLibrary(image);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::printf("usage: win32_driver PROGRAM.exe [GoogleTest options]\n");
    return 2;
  }
  programPath = argv[1];
  wchar_t setting[16] = {};
  if (GetEnvironmentVariableW(L"INCHMM_DPI", setting, 16)) dpi = _wtoi(setting);
  SetProcessDPIAware();                               // the driver reads positions in real pixels
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // Active Accessibility is COM
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}
