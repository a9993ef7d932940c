// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Lets a screen reader speak each new result while its entry is typed into.
#pragma once

#include <windows.h>
// windows.h first: the COM headers need its types
#include <oleauto.h>
#include <unknwn.h>

#include <string>

// A screen reader follows the focused entry, not the result box beneath it: each new result is
// raised as a UI Automation notification from its result box. The notification API is from
// Windows 10 1709 on; it is looked up at run time, and where it is missing nothing is said.
class ResultVoice {
 public:
  ResultVoice();
  ~ResultVoice();
  ResultVoice(const ResultVoice&) = delete;
  ResultVoice& operator=(const ResultVoice&) = delete;

  // Announces the result from its box.
  void Speak(HWND resultBox, const std::wstring& result);

 private:
  using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
  using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
  HMODULE automation_ = nullptr;
  HostProviderFromHwnd hostProvider_ = nullptr;
  RaiseNotificationEvent raiseNotification_ = nullptr;
};
