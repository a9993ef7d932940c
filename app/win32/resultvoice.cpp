// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "resultvoice.h"

namespace {

// From uiautomationcoreapi.h, which older SDKs lack.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingMostRecent = 4;  // a newer result replaces one not yet said

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace

// Only from the system folder: a DLL of that name beside the program is never loaded.
ResultVoice::ResultVoice()
    : automation_(LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
      hostProvider_(Lookup<HostProviderFromHwnd>(automation_, "UiaHostProviderFromHwnd")),
      raiseNotification_(Lookup<RaiseNotificationEvent>(automation_, "UiaRaiseNotificationEvent")) {
}

ResultVoice::~ResultVoice() {
  if (automation_) FreeLibrary(automation_);
}

void ResultVoice::Speak(HWND resultBox, const std::wstring& result) {
  if (!hostProvider_ || !raiseNotification_) return;
  IUnknown* provider = nullptr;
  if (FAILED(hostProvider_(resultBox, &provider)) || !provider) return;
  BSTR said = SysAllocStringLen(result.data(), static_cast<UINT>(result.size()));
  BSTR activity = SysAllocString(L"inchmm.result");
  if (said && activity) {
    raiseNotification_(provider, NotificationKindActionCompleted, NotificationProcessingMostRecent,
                       said, activity);
  }
  SysFreeString(said);
  SysFreeString(activity);
  provider->Release();
}
