// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Drives the Windows program from outside, as a person, a screen reader and Windows itself see
// it: starts it, finds its window by caption and its controls by ID, types with SendInput, reads
// with WM_GETTEXT, the screen's pixels and Microsoft Active Accessibility, answers the message
// box, and reads the version record from the executable.
//
// usage: win32_driver PROGRAM.exe [GoogleTest options]; INCHMM_DPI names the DPI Wine was
// set to (96 when unset). Each test starts the program afresh and closes it at its end.
#include "harness.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "dpi.h"

namespace driver {

std::wstring programPath;
int dpi = 96;

bool WaitFor(const std::function<bool()>& probe, int milliseconds) {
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
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, AnswerTimeout, &length)) {
    return L"(no answer)";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_NORMAL, AnswerTimeout, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

void Key(WORD virtualKey, std::initializer_list<WORD> modifiers) {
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

RECT ClientRectOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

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
  // the click goes where the pointer is once the window system has moved it there
  WaitFor([&] {
    POINT cursor;
    return GetCursorPos(&cursor) && WindowFromPoint(cursor) == window;
  });
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void SetText(HWND box, const wchar_t* text) {
  DWORD_PTR ignored;
  SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                      AnswerTimeout, &ignored);
}

HWND FindMessageBox() {
  const std::wstring title = FromUtf8(expected::MessageTitle);
  HWND box = FindWindowW(L"#32770", title.c_str());
  return box && IsWindowVisible(box) ? box : nullptr;
}

HWND ReadyMessageBox() {
  HWND box = nullptr;
  const bool ready = WaitFor([&] {
    box = FindMessageBox();
    if (!box) return false;
    if (GetForegroundWindow() != box) {
      SetForegroundWindow(box);
      return false;
    }
    // ready for a key once its button has the focus, which the box gives it as it starts
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info) &&
           info.hwndFocus != nullptr && GetParent(info.hwndFocus) == box;
  });
  return ready ? box : nullptr;
}

int Scaled(int pixels) { return Scale(pixels, static_cast<UINT>(dpi)); }

double Contrast(COLORREF one, COLORREF other) {
  return expected::Contrast({GetRValue(one), GetGValue(one), GetBValue(one)},
                            {GetRValue(other), GetGValue(other), GetBValue(other)});
}

}  // namespace driver

int wmain(int argc, wchar_t** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::printf("usage: win32_driver PROGRAM.exe [GoogleTest options]\n");
    return 2;
  }
  driver::programPath = argv[1];
  wchar_t setting[16] = {};
  if (GetEnvironmentVariableW(L"INCHMM_DPI", setting, 16)) driver::dpi = _wtoi(setting);
  SetProcessDPIAware();                               // the driver reads positions in real pixels
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // Active Accessibility is COM
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}
