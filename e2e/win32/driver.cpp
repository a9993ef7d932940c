// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Drives the Windows program from outside, as a person and Windows itself see it: starts it,
// finds its window by caption and its controls by ID, types with SendInput, reads with
// WM_GETTEXT, answers the message box, and reads the version record from the executable.
//
// usage: win32_driver PROGRAM.exe CASE [DPI]
//   CASE: window, roads, entries, message, results, resources, bench
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controlids.h"
#include "utf8.h"
#include "windowdesign.h"

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::printf("FAILED: %s\n", what.c_str());
  std::fflush(stdout);
  ++failures;
}

void ExpectEqual(const std::string& what, const std::wstring& actual,
                 const std::wstring& expected) {
  if (actual != expected) {
    Fail(what + ": expected \"" + ToUtf8(expected) + "\", got \"" + ToUtf8(actual) + "\"");
  }
}

void ExpectEqual(const std::string& what, long long actual, long long expected) {
  if (actual != expected) {
    Fail(what + ": expected " + std::to_string(expected) + ", got " + std::to_string(actual));
  }
}

void Expect(const std::string& what, bool condition) {
  if (!condition) Fail(what);
}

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

void Key(WORD virtualKey) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = virtualKey;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void TypeCharacter(wchar_t character) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wScan = inputs[1].ki.wScan = character;
  inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
  inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void Click(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int x = (rect.left + rect.right) / 2;
  const int y = (rect.top + rect.bottom) / 2;
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, inputs, sizeof(INPUT));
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
      Fail("the program did not start");
      return false;
    }
    const std::wstring caption = FromUtf8(window_design::Caption);
    if (!WaitFor([&] {
          window = FindWindowW(nullptr, caption.c_str());
          return window != nullptr && IsWindowVisible(window);
        })) {
      Fail("no visible window called \"" + std::string(window_design::Caption) + "\"");
      return false;
    }
    thread = GetWindowThreadProcessId(window, nullptr);
    WaitForInputIdle(process_.hProcess, 5000);
    SetForegroundWindow(window);
    return WaitFor([&] { return GetForegroundWindow() == window; }) || true;
  }

  HWND Control(int id) const { return GetDlgItem(window, id); }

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
      Fail("the program did not end when its window closed");
      TerminateProcess(process_.hProcess, 1);
    } else {
      DWORD status = 1;
      GetExitCodeProcess(process_.hProcess, &status);
      ExpectEqual("the exit status", status, 0);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
  }

  HWND window = nullptr;
  DWORD thread = 0;

 private:
  std::wstring path_;
  PROCESS_INFORMATION process_ = {};
};

// Types one character at a time; after each, the result box must show the next expected text.
void TypeAndRead(Program& program, int entry, int result, const std::wstring& typed,
                 const std::vector<std::wstring>& shown) {
  HWND entryBox = program.Control(entry);
  HWND resultBox = program.Control(result);
  WaitFor([&] { return program.Focus() == entryBox; }, 3000);
  for (std::size_t index = 0; index < typed.size(); ++index) {
    TypeCharacter(typed[index]);
    const std::wstring sofar = typed.substr(0, index + 1);
    if (!WaitFor([&] { return TextOf(entryBox) == sofar && TextOf(resultBox) == shown[index]; })) {
      ExpectEqual("the entry after typing " + ToUtf8(sofar), TextOf(entryBox), sofar);
      ExpectEqual("the result for " + ToUtf8(sofar), TextOf(resultBox), shown[index]);
    }
  }
}

int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

void CheckWindow(Program& program, int dpi) {
  ExpectEqual("the caption", TextOf(program.window), FromUtf8(window_design::Caption));
  RECT client;
  GetClientRect(program.window, &client);
  ExpectEqual("the client width", client.right, Scaled(window_design::ClientWidth, dpi));
  ExpectEqual("the client height", client.bottom, Scaled(window_design::ClientHeight, dpi));
  const LONG style = GetWindowLongW(program.window, GWL_STYLE);
  Expect("the window cannot be resized", !(style & WS_THICKFRAME));
  Expect("the window has no maximise box", !(style & WS_MAXIMIZEBOX));
  Expect("the window has a minimise box", (style & WS_MINIMIZEBOX) != 0);
  // its fonts and icons are GDI and USER objects of its own process, which Wine does not
  // share: the in-process window test checks them

  struct Expected {
    const char* name;
    int id;
    const wchar_t* kind;
    window_design::Box box;
    bool readOnly;
    bool bordered;
    const char* text;
  };
  const Expected controls[] = {
      {"Label1", control_id::Label1, L"Static", window_design::Label1Box, false, false,
       window_design::Title},
      {"Text1", control_id::Text1, L"Edit", window_design::Text1Box, false, true, ""},
      {"Text2", control_id::Text2, L"Edit", window_design::Text2Box, false, true, ""},
      {"Text3", control_id::Text3, L"Edit", window_design::Text3Box, true, false, ""},
      {"Text4", control_id::Text4, L"Edit", window_design::Text4Box, true, false, ""},
      {"Label2", control_id::Label2, L"Static", window_design::Label2Box, false, false,
       window_design::InchesHeading},
      {"Label3", control_id::Label3, L"Static", window_design::Label3Box, false, false,
       window_design::MillimetresHeading},
      {"Label4", control_id::Label4, L"Static", window_design::Label4Box, false, false,
       window_design::CreditsMark},
  };
  HWND previous = nullptr;
  for (const Expected& expected : controls) {
    const std::string name = expected.name;
    HWND control = program.Control(expected.id);
    if (!control) {
      Fail("no control with the ID of " + name);
      continue;
    }
    // the children stand in tab order, which is the order they were created in
    Expect(name + " follows the control before it", GetWindow(control, GW_HWNDPREV) == previous);
    previous = control;
    ExpectEqual(name + "'s class", ClassOf(control), expected.kind);
    ExpectEqual(name + "'s text", TextOf(control), FromUtf8(expected.text));
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, program.window, reinterpret_cast<POINT*>(&rect), 2);
    ExpectEqual(name + "'s left", rect.left, Scaled(expected.box.left, dpi));
    ExpectEqual(name + "'s top", rect.top, Scaled(expected.box.top, dpi));
    ExpectEqual(name + "'s width", rect.right - rect.left, Scaled(expected.box.width, dpi));
    ExpectEqual(name + "'s height", rect.bottom - rect.top, Scaled(expected.box.height, dpi));
    const LONG controlStyle = GetWindowLongW(control, GWL_STYLE);
    const LONG extended = GetWindowLongW(control, GWL_EXSTYLE);
    if (expected.kind == std::wstring(L"Edit")) {
      Expect(name + " is a tab stop", (controlStyle & WS_TABSTOP) != 0);
      ExpectEqual(name + " is read-only", (controlStyle & ES_READONLY) != 0, expected.readOnly);
      ExpectEqual(name + " has a border",
                  (controlStyle & WS_BORDER) != 0 || (extended & WS_EX_CLIENTEDGE) != 0,
                  expected.bordered);
    } else {
      Expect(name + " is no tab stop", !(controlStyle & WS_TABSTOP));
      // the title and the headings are centred; the credits mark is not
      if (expected.id != control_id::Label4) {
        ExpectEqual(name + " is centred", controlStyle & SS_TYPEMASK, SS_CENTER);
      }
    }
  }

  // Tab and Shift+Tab go round the four boxes in order
  const int order[] = {control_id::Text1, control_id::Text2, control_id::Text3, control_id::Text4,
                       control_id::Text1};
  if (!WaitFor([&] { return program.Focus() == program.Control(control_id::Text1); })) {
    Fail("Text1 does not have the focus at start");
  }
  for (std::size_t index = 1; index < 5; ++index) {
    Key(VK_TAB);
    if (!WaitFor([&] { return program.Focus() == program.Control(order[index]); })) {
      Fail("Tab does not lead to control " + std::to_string(order[index]));
    }
  }
  INPUT shiftTab[4] = {};
  for (INPUT& input : shiftTab) input.type = INPUT_KEYBOARD;
  shiftTab[0].ki.wVk = shiftTab[3].ki.wVk = VK_SHIFT;
  shiftTab[1].ki.wVk = shiftTab[2].ki.wVk = VK_TAB;
  shiftTab[2].ki.dwFlags = shiftTab[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, shiftTab, sizeof(INPUT));
  if (!WaitFor([&] { return program.Focus() == program.Control(control_id::Text4); })) {
    Fail("Shift+Tab does not lead back to Text4");
  }

  // the tooltips: Text1's, spaces and all, and the credits over Label4
  struct Tip {
    const char* name;
    int id;
    std::wstring text;
  };
  for (const Tip& expected :
       {Tip{"Text1", control_id::Text1, FromUtf8(window_design::InchEntryTooltip)},
        Tip{"Label4", control_id::Label4, FromUtf8(window_design::CreditsText())}}) {
    MoveMouseOver(program.Control(expected.id));
    std::wstring tip;
    const bool shown = WaitFor([&] {
      HWND tooltip = nullptr;
      while ((tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
        if (IsWindowVisible(tooltip)) {
          tip = TextOf(tooltip);
          if (tip == expected.text) return true;
        }
      }
      return false;
    });
    if (!shown) Fail(std::string("no tooltip over ") + expected.name);
    ExpectEqual(std::string(expected.name) + "'s tooltip", tip, expected.text);
  }
}

// One keystroke's work, measured from outside: WM_SETTEXT on an entry returns once its handler
// has written the result box. Reports medians; asserts nothing about speed.
void Benchmark(Program& program, double startMilliseconds) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  struct Column {
    const char* name;
    int entry;
    std::vector<const wchar_t*> texts;
  };
  std::printf("start-up under Wine, until the window shows: %.1f ms\n", startMilliseconds);
  for (const Column& column : {Column{"Text1", control_id::Text1, {L"2.75", L"1.1/2", L"3.5/8"}},
                               Column{"Text2", control_id::Text2, {L"38.1", L"100", L"12.7"}}}) {
    std::vector<double> times;
    for (int round = 0; round < 300; ++round) {
      const wchar_t* text = column.texts[static_cast<std::size_t>(round) % column.texts.size()];
      LARGE_INTEGER before, after;
      DWORD_PTR ignored;
      QueryPerformanceCounter(&before);
      SendMessageTimeoutW(program.Control(column.entry), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &ignored);
      QueryPerformanceCounter(&after);
      times.push_back(1e6 * static_cast<double>(after.QuadPart - before.QuadPart) /
                      static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: one change and its handler, across processes: median %.0f us, 90th %.0f us\n",
                column.name, times[times.size() / 2], times[times.size() * 9 / 10]);
  }
}

// Leaves the window on the screen until the test has taken its picture.
void OfferScreenshot(Program& program) {
  wchar_t mark[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"INCHMM_SCREENSHOT_MARK", mark, MAX_PATH)) return;
  DWORD_PTR ignored;
  SendMessageTimeoutW(program.Control(control_id::Text1), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(L"2.3/4"), SMTO_ABORTIFHUNG, 5000, &ignored);
  SendMessageTimeoutW(program.Control(control_id::Text2), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(L"38.1"), SMTO_ABORTIFHUNG, 5000, &ignored);
  HANDLE file = CreateFileW(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  WaitFor([&] { return GetFileAttributesW(mark) == INVALID_FILE_ATTRIBUTES; });
}

void CheckRoads(Program& program) {
  TypeAndRead(program, control_id::Text1, control_id::Text3, L"1.1/2",
              {L"25.4", L"25.4", L"27.94", L"1.1/", L"38.1"});
  Key(VK_TAB);
  TypeAndRead(program, control_id::Text2, control_id::Text4, L"38.1",
              {L"0.11811", L"1.496063", L"1.496063", L"1.1/2"});
}

void CheckEntries(Program& program) {
  struct Row {
    int entry;
    int result;
    const wchar_t* text;
    const wchar_t* expected;
  };
  const Row rows[] = {
      {control_id::Text1, control_id::Text3, L"2.75", L"69.85"},
      {control_id::Text1, control_id::Text3, L"3.5/8", L"92.075"},
      {control_id::Text1, control_id::Text3, L"5/8", L"15.875"},
      {control_id::Text1, control_id::Text3, L"2 3/4", L"69.85"},
      {control_id::Text1, control_id::Text3, L"-1.1/2", L"-38.1"},
      {control_id::Text1, control_id::Text3, L"1000", L"25 400"},
      {control_id::Text1, control_id::Text3, L"1.1/0", L""},
      {control_id::Text1, control_id::Text3, L"abc", L"0"},
      {control_id::Text1, control_id::Text3, L"\u00BD", L"0"},
      {control_id::Text1, control_id::Text3, L"", L""},
      {control_id::Text2, control_id::Text4, L"12.7", L"1/2"},
      {control_id::Text2, control_id::Text4, L"0.396875", L"1/64"},
      {control_id::Text2, control_id::Text4, L"100", L"3.937008"},
      {control_id::Text2, control_id::Text4, L"25.4", L"1"},
      {control_id::Text2, control_id::Text4, L"-12.7", L"-1/2"},
      {control_id::Text2, control_id::Text4, L"1E999", L""},
      {control_id::Text2, control_id::Text4, L"", L""},
  };
  for (const Row& row : rows) {
    DWORD_PTR ignored;
    SendMessageTimeoutW(program.Control(row.entry), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(row.text), SMTO_ABORTIFHUNG, 5000, &ignored);
    ExpectEqual("the result for \"" + ToUtf8(row.text) + "\"", TextOf(program.Control(row.result)),
                row.expected);
  }
  // a long paste converts whole, past the edit control's default limit of 30,000
  const std::wstring longEntry(40000, L'1');
  DWORD_PTR ignored;
  SendMessageTimeoutW(program.Control(control_id::Text2), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(longEntry.c_str()), SMTO_ABORTIFHUNG, 10000,
                      &ignored);
  ExpectEqual("the length of a 40,000-character entry",
              static_cast<long long>(TextOf(program.Control(control_id::Text2)).size()), 40000);
  ExpectEqual("the result of a 40,000-digit entry", TextOf(program.Control(control_id::Text4)),
              L"");  // beyond the double range

  // typing into a result box changes nothing
  SendMessageTimeoutW(program.Control(control_id::Text1), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(L"2"), SMTO_ABORTIFHUNG, 5000, &ignored);
  SendMessageTimeoutW(program.Control(control_id::Text2), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(L"12.7"), SMTO_ABORTIFHUNG, 5000, &ignored);
  for (int result : {control_id::Text3, control_id::Text4}) {
    Click(program.Control(result));
    WaitFor([&] { return program.Focus() == program.Control(result); }, 3000);
    for (wchar_t key : std::wstring(L"99")) TypeCharacter(key);
    Key(VK_BACK);
    Key(VK_DELETE);
  }
  Sleep(300);
  ExpectEqual("Text1 after typing into the results", TextOf(program.Control(control_id::Text1)),
              L"2");
  ExpectEqual("Text2 after typing into the results", TextOf(program.Control(control_id::Text2)),
              L"12.7");
  ExpectEqual("Text3 after typing into it", TextOf(program.Control(control_id::Text3)), L"50.8");
  ExpectEqual("Text4 after typing into it", TextOf(program.Control(control_id::Text4)), L"1/2");
}

HWND FindMessageBox() {
  const std::wstring title = FromUtf8(window_design::MessageTitle);
  HWND box = FindWindowW(L"#32770", title.c_str());
  return box && IsWindowVisible(box) ? box : nullptr;
}

enum class Dismissal { Enter, Escape, Click };

void CheckMessage(Program& program, Dismissal dismissal, const std::string& how) {
  HWND text1 = program.Control(control_id::Text1);
  HWND text3 = program.Control(control_id::Text3);
  DWORD_PTR ignored;
  SendMessageTimeoutW(text1, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2.75"), SMTO_ABORTIFHUNG,
                      5000, &ignored);
  ExpectEqual("the result before the message", TextOf(text3), L"69.85");
  Click(program.Control(control_id::Text2));  // the message must bring the focus back
  if (!WaitFor([&] { return program.Focus() == program.Control(control_id::Text2); }, 3000)) {
    Fail(how + ": a click did not take the focus to Text2");
  }
  Click(text1);
  if (!WaitFor([&] { return program.Focus() == text1; }, 3000)) {
    Fail(how + ": a click did not take the focus to Text1");
  }
  // "/" typed after the point of 2.75: typed, not sent, for a sent change would wait for the
  // modal box to close
  Key(VK_HOME);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  TypeCharacter(L'/');
  HWND box = nullptr;
  if (!WaitFor([&] { return (box = FindMessageBox()) != nullptr; })) {
    Fail(how + ": no message box titled \"" + window_design::MessageTitle + "\"");
    return;
  }
  Expect(how + ": the message is owned by the window", GetWindow(box, GW_OWNER) == program.window);
  ExpectEqual(how + ": the message's text", TextOf(GetDlgItem(box, 0xFFFF)),
              FromUtf8(window_design::MessageFirstLine) + L"\r\n" +
                  FromUtf8(window_design::MessageSecondLine));
  HWND icon = GetDlgItem(box, 0x14);
  Expect(how + ": the message has no icon",
         !icon || SendMessageW(icon, STM_GETICON, 0, 0) == 0 || !IsWindowVisible(icon));
  std::vector<std::wstring> buttons;
  HWND ok = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
      buttons.push_back(TextOf(child));
      ok = child;
    }
  }
  ExpectEqual(how + ": the message's buttons", static_cast<long long>(buttons.size()), 1);
  if (!buttons.empty()) ExpectEqual(how + ": the button", buttons.front(), L"OK");
  ExpectEqual(how + ": Text1 while the message shows", TextOf(text1), L"2./75");

  SetForegroundWindow(box);
  WaitFor([&] { return GetForegroundWindow() == box; }, 3000);
  switch (dismissal) {
    case Dismissal::Enter:
      Key(VK_RETURN);
      break;
    case Dismissal::Escape:
      Key(VK_ESCAPE);
      break;
    case Dismissal::Click:
      if (ok) Click(ok);
      break;
  }
  if (!WaitFor([&] { return FindMessageBox() == nullptr; })) {
    Fail(how + ": the message did not close");
    return;
  }
  if (!WaitFor([&] { return program.Focus() == text1; })) Fail(how + ": Text1 lost the focus");
  DWORD start = 0, end = 0;
  SendMessageTimeoutW(text1, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                      reinterpret_cast<LPARAM>(&end), SMTO_ABORTIFHUNG, 5000, &ignored);
  ExpectEqual(how + ": Text1 keeps the text as typed", TextOf(text1), L"2./75");
  ExpectEqual(how + ": the selection start", start, 0);
  ExpectEqual(how + ": the selection end", end, 5);
  ExpectEqual(how + ": Text3 keeps its previous text", TextOf(text3), L"69.85");
  // the next keystroke replaces the whole entry
  TypeCharacter(L'2');
  if (!WaitFor([&] { return TextOf(text3) == L"50.8"; })) {
    ExpectEqual(how + ": the keystroke after the message", TextOf(text1), L"2");
  }
}

// The announcements the program made to a screen reader, as the stand-in for UI Automation
// wrote them down.
void CheckResultsSpoken(Program& program) {
  CheckRoads(program);
  wchar_t path[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"INCHMM_UIA_LOG", path, MAX_PATH)) {
    Fail("INCHMM_UIA_LOG is not set");
    return;
  }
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
  ExpectEqual("what the program announced", said, expected);
}

void CheckResources(const std::wstring& path) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  std::vector<char> data(size);
  if (!size || !GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
    Fail("the executable has no version record");
    return;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
    ExpectEqual("the file version", fixed->dwFileVersionMS, MAKELONG(0, 1));
    ExpectEqual("the file version's second half", fixed->dwFileVersionLS, MAKELONG(3, 0));
    ExpectEqual("the product version", fixed->dwProductVersionMS, MAKELONG(0, 1));
    ExpectEqual("the product version's second half", fixed->dwProductVersionLS, MAKELONG(3, 0));
  } else {
    Fail("no fixed version information");
  }
  WORD* translation = nullptr;
  if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translation), &length) &&
      length >= 4) {
    ExpectEqual("the language", translation[0], 0x040C);
    ExpectEqual("the code page", translation[1], 1200);
  } else {
    Fail("no translation");
  }
  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    wchar_t* value = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040C04B0\\") + name;
    if (!VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) ||
        length == 0) {
      Fail("the version record has no " + ToUtf8(name));
    } else if (std::wstring(name).ends_with(L"Version")) {
      ExpectEqual(ToUtf8(name), value, L"1.00.0003");
    }
  }

  // icon 1: one image, 32 x 32 in 16 colours
  HMODULE image = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC group =
      image ? FindResourceW(image, MAKEINTRESOURCEW(IconResource), RT_GROUP_ICON) : nullptr;
  if (!group) {
    Fail("no icon 1 in the executable");
  } else {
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
    ExpectEqual("the icon's images", directory->count, 1);
    ExpectEqual("the icon's width", directory->entries[0].width, 32);
    ExpectEqual("the icon's height", directory->entries[0].height, 32);
    ExpectEqual("the icon's colours", directory->entries[0].colours, 16);
  }
  Expect("the executable has a manifest",
         image && FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) != nullptr);
  if (image) FreeLibrary(image);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::printf("usage: win32_driver PROGRAM.exe CASE [DPI]\n");
    return 2;
  }
  const std::wstring path = argv[1];
  const std::wstring testCase = argv[2];
  const int dpi = argc > 3 ? _wtoi(argv[3]) : 96;
  SetProcessDPIAware();  // the driver reads positions in real pixels

  if (testCase == L"resources") {
    CheckResources(path);
  } else {
    Program program(path);
    const auto started = std::chrono::steady_clock::now();
    if (program.Start()) {
      const double startMilliseconds =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
              .count();
      if (testCase == L"bench") Benchmark(program, startMilliseconds);
      if (testCase == L"window") CheckWindow(program, dpi);
      if (testCase == L"window" || testCase == L"message") OfferScreenshot(program);
      if (testCase == L"roads") CheckRoads(program);
      if (testCase == L"entries") CheckEntries(program);
      if (testCase == L"message") {
        CheckMessage(program, Dismissal::Enter, "Enter");
        CheckMessage(program, Dismissal::Escape, "Escape");
        CheckMessage(program, Dismissal::Click, "click");
      }
      if (testCase == L"results") CheckResultsSpoken(program);
      program.Close();
    }
  }
  std::printf("%s: %s\n", ToUtf8(testCase).c_str(), failures ? "failed" : "passed");
  std::printf("%d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
  return failures ? 1 : 0;
}
