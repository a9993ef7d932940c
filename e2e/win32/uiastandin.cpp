// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// A stand-in for uiautomationcore.dll, put into a test prefix's system folder: Wine's own lacks
// UiaRaiseNotificationEvent. It writes down each notification's text, one a line, in the file
// that INCHMM_UIA_LOG names, so that a test sees what a screen reader would have been told.
#include <windows.h>
// windows.h first: the COM headers need its types
#include <oleauto.h>
#include <unknwn.h>

#include <string>

namespace {

class Provider : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

Provider provider;

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IUnknown** result) {
  if (!result) return E_INVALIDARG;
  *result = IsWindow(window) ? &provider : nullptr;
  return *result ? S_OK : E_INVALIDARG;
}

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IUnknown* source, int kind, int processing, BSTR display,
                              BSTR activity) {
  if (source != &provider || !display || !activity) return E_INVALIDARG;
  if (kind < 0 || kind > 4 || processing < 0 || processing > 4) return E_INVALIDARG;
  wchar_t path[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"INCHMM_UIA_LOG", path, MAX_PATH)) return S_OK;
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return S_OK;
  const int length = static_cast<int>(SysStringLen(display));
  std::string line(static_cast<std::size_t>(length) * 4 + 1, '\0');
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, display, length, line.data(), length * 4, nullptr, nullptr);
  line.resize(static_cast<std::size_t>(size));
  line.push_back('\n');
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return S_OK;
}
