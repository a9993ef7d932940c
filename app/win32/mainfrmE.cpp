// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window's messages, each sent to one function, and each entry's change to its handler.
#include "mainfrmE.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "controlids.h"
#include "utf8.h"
#include "windowdesign.h"

namespace {

// Sent from Windows 8.1 on, whose headers the program is not built against.
constexpr UINT WindowDpiChanged = 0x02E0;

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// An entry's text, when it differs from the text its handler last ran for: a box may report
// a change without one (Wine's edit box reports one on select-all).
std::optional<std::string> NewText(HWND entry, std::wstring& converted) {
  std::wstring text = TextOf(entry);
  if (text == converted) return std::nullopt;
  converted = std::move(text);
  return ToUtf8(converted);
}

}  // namespace

mainfrmE* mainfrmE::Create(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = WindowClassName;
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return nullptr;
  }

  auto* form = new mainfrmE();
  form->instance_ = instance;
  const std::wstring caption = FromUtf8(window_design::Caption);
  if (!CreateWindowExW(0, WindowClassName, caption.c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, form)) {
    delete form;
    return nullptr;
  }
  return form;
}

LRESULT CALLBACK mainfrmE::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<mainfrmE*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<mainfrmE*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form ? form->Handle(message, wParam, lParam)
              : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT mainfrmE::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_COMMAND:
      OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), wParam,
                             lParam);
    case WindowDpiChanged:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NCDESTROY:
      // the fonts and icons go with the object
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      delete this;
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void mainfrmE::OnCommand(HWND control, UINT code) {
  switch (code) {
    case EN_CHANGE:
      // a result box written by a handler reports a change too: only the entries convert
      for (const window_design::Column& column : window_design::Columns) {
        if (control == controls_[column.entry]) Change(column, control);
      }
      break;
    case EN_SETFOCUS:
    case EN_KILLFOCUS:
      MoveFocusRing(control, code);
      break;
    default:
      break;
  }
}

// The labels let the window's own painting show through, so that an entry's edge and ring that
// a heading lies over show; a read-only result box asks here too, and keeps its background.
LRESULT mainfrmE::OnControlColour(HDC dc, HWND control, WPARAM wParam, LPARAM lParam) {
  if (IsResult(control)) return DefWindowProcW(window_, WM_CTLCOLORSTATIC, wParam, lParam);
  // the system's colours for a label's text, on no background of its own
  DefWindowProcW(window_, WM_CTLCOLORSTATIC, wParam, lParam);
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void mainfrmE::OnDpiChanged(UINT dpi, const RECT& suggested) {
  ApplyDpi(dpi);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The focus comes back to the control that had it, the first entry at first.
void mainfrmE::OnActivate(bool active) {
  if (!active) {
    if (HWND focus = GetFocus(); IsChild(window_, focus)) lastFocus_ = focus;
  } else {
    SetFocus(lastFocus_ ? lastFocus_ : controls_[window_design::Columns.front().entry]);
  }
}

void mainfrmE::OnDestroy() {
  annotations_.Clear();
  PostQuitMessage(0);
}

void mainfrmE::HideTooltip() { SendMessageW(tooltips_, TTM_POP, 0, 0); }

void mainfrmE::Change(const window_design::Column& column, HWND entry) {
  const std::optional<std::string> text = NewText(entry, converted_[column.entry]);
  if (!text) return;
  const std::optional<std::string> result = column.change(*text).result;
  if (!result) {
    ShowInputError(entry);
    return;
  }
  ShowResult(controls_[column.result], *result);
}

void mainfrmE::ShowResult(HWND resultBox, const std::string& result) {
  const std::wstring shown = FromUtf8(result);
  const bool news = window_design::IsNews(TextOf(resultBox), shown);
  SetWindowTextW(resultBox, shown.c_str());
  if (news) voice_.Speak(resultBox, shown);
}

void mainfrmE::ShowInputError(HWND entry) {
  const std::wstring title = FromUtf8(window_design::MessageTitle);
  const std::wstring prompt = FromUtf8(window_design::MessagePrompt("\r\n"));
  MessageBoxW(window_, prompt.c_str(), title.c_str(), MB_OK);
  // back to the entry with all of it selected, so that the next keystroke replaces it
  SetFocus(entry);
  SendMessageW(entry, EM_SETSEL, 0, GetWindowTextLengthW(entry));
}
