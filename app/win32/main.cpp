// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "mainfrmE.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // the names and descriptions for screen readers go through COM
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  mainfrmE* form = mainfrmE::Create(instance);
  if (!form) return 1;
  const HWND window = form->Window();
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN) form->HideTooltip();
    // Tab and Shift+Tab move between the controls as in a dialog
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return static_cast<int>(message.wParam);
}
