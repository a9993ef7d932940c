// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the driver's suites share: finding the program's window and controls, typing into it,
// reading it back, and starting it afresh for each test.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "controlids.h"
#include "expectedwindow.h"
#include "utf8.h"

namespace driver {

// The program under test, and the DPI Wine was set to (INCHMM_DPI, 96 when unset).
extern std::wstring programPath;
extern int dpi;

// Polls until the probe holds; every wait has its timeout, long enough for a busy machine:
// it is reached only when the awaited event never comes.
bool WaitFor(const std::function<bool()>& probe, int milliseconds = 30000);

// How long a message sent to the program may take to be answered: the program may be slow
// under load (a long entry in Wine's edit control takes seconds), never hung.
inline constexpr UINT AnswerTimeout = 60000;

std::wstring TextOf(HWND window);

std::wstring ClassOf(HWND window);

// A key pressed with the modifiers held (VK_CONTROL, VK_SHIFT).
void Key(WORD virtualKey, std::initializer_list<WORD> modifiers = {});

void TypeCharacter(wchar_t character);

// A control's place in its window's client area.
RECT ClientRectOf(HWND control);

// A pixel of the window as the screen shows it, at a point of its client area.
COLORREF PixelAt(HWND window, int x, int y);

void MoveMouseOver(HWND window);

void Click(HWND window);

// Sets an entry's text as a paste would, and returns once its handler has run.
void SetText(HWND box, const wchar_t* text);

HWND FindMessageBox();

// The message box once it is ready for input: in the foreground, its button with the focus;
// nullptr where it never is.
HWND ReadyMessageBox();

int Scaled(int pixels);

// The contrast ratio of two colours, 1 to 21, as WCAG computes it.
double Contrast(COLORREF one, COLORREF other);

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
    thread = GetWindowThreadProcessId(window, nullptr);
    if (WaitForInputIdle(process_.hProcess, AnswerTimeout) == WAIT_TIMEOUT) {
      ADD_FAILURE() << "the program never waited for input";
      return false;
    }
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

 private:
  std::wstring path_;
  PROCESS_INFORMATION process_ = {};
};

// Each test starts the program, which must show its window in the foreground, and closes it.
class Driven : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program.Start()); }
  void TearDown() override { program.Close(); }

  HWND Control(const char* name) const { return program.Control(name); }

  // Types the road one character at a time; after each, its result box must show the next
  // text the road expects.
  void TypeAndRead(const expected::Road& road) {
    HWND entryBox = Control(road.entry);
    HWND resultBox = Control(road.result);
    const std::wstring typed = FromUtf8(road.typed);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == entryBox; })) << road.entry;
    for (std::size_t index = 0; index < typed.size(); ++index) {
      TypeCharacter(typed[index]);
      const std::wstring sofar = typed.substr(0, index + 1);
      const std::wstring shown = FromUtf8(road.shown[index]);
      if (!WaitFor([&] { return TextOf(entryBox) == sofar && TextOf(resultBox) == shown; })) {
        EXPECT_EQ(TextOf(entryBox), sofar) << "the entry after typing " << ToUtf8(sofar);
        EXPECT_EQ(TextOf(resultBox), shown) << "the result for " << ToUtf8(sofar);
      }
    }
  }

  // Both columns' roads, one after the other, Tab between them.
  void TypeBothRoads() {
    for (const expected::Road& road : expected::BothRoads) {
      if (&road != &expected::BothRoads.front()) Key(VK_TAB);
      TypeAndRead(road);
    }
  }

  // Puts the focus in the box with a click, as a mouse user does.
  void ClickInto(const char* box) {
    Click(Control(box));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control(box); }))
        << "a click did not put the focus in " << box;
  }

  // Tab moves the focus only once every key before it has been handled: what those keys did
  // is then all there is to see.
  void TabTo(const char* next) {
    Key(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control(next); }))
        << "Tab did not lead to " << next;
  }

  Program program{programPath};
};

}  // namespace driver
