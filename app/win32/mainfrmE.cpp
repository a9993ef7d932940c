// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "mainfrmE.h"

#include <commctrl.h>

#include <cmath>

#include "controlids.h"
#include "conversion.h"
#include "utf8.h"
#include "windowdesign.h"

namespace {

constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Functions of newer Windows versions, looked up at run time so that the program still
// starts on the older ones.
template <typename Function>
Function User32(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT DpiOf(HWND window) {
  static const auto getDpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (getDpiForWindow) return getDpiForWindow(window);
  HDC screen = GetDC(nullptr);
  const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return dpi;
}

int Scale(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HFONT Arial(double points, bool bold, UINT dpi) {
  const std::wstring face = FromUtf8(window_design::FontFace);
  LOGFONTW font = {};
  font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Place(HWND control, window_design::Box box, UINT dpi) {
  SetWindowPos(control, nullptr, Scale(box.left, dpi), Scale(box.top, dpi), Scale(box.width, dpi),
               Scale(box.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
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
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconResource),
                                                    IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                    GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IconResource), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return nullptr;
  }

  auto* form = new mainfrmE();
  form->instance_ = instance;
  const std::wstring caption = FromUtf8(window_design::Caption);
  if (!CreateWindowExW(0, WindowClassName, caption.c_str(), WindowStyle, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                       form)) {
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
      CreateControls();
      ApplyDpi(DpiOf(window_));
      return 0;
    case WM_COMMAND:
      // a result box written by a handler reports EN_CHANGE too: only the entries convert
      if (HIWORD(wParam) == EN_CHANGE) {
        if (LOWORD(wParam) == control_id::Text1) Text1_Change();
        if (LOWORD(wParam) == control_id::Text2) Text2_Change();
      }
      return 0;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      // the focus comes back to the control that had it, Text1 at first
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focus = GetFocus(); IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        SetFocus(lastFocus_ ? lastFocus_ : Text1);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      for (HFONT font : {titleFont_, textFont_, boldFont_}) DeleteObject(font);
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      delete this;
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void mainfrmE::CreateControls() {
  auto create = [this](const wchar_t* kind, const char* text, DWORD style, DWORD extended, int id) {
    const std::wstring wide = FromUtf8(text);
    return CreateWindowExW(extended, kind, wide.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_,
                           nullptr);
  };
  constexpr DWORD entry = WS_TABSTOP | ES_AUTOHSCROLL;
  // created in tab order
  // the title does not paint over the credits mark, which sits over its end
  Label1 =
      create(L"STATIC", window_design::Title, SS_CENTER | WS_CLIPSIBLINGS, 0, control_id::Label1);
  Text1 = create(L"EDIT", "", entry, WS_EX_CLIENTEDGE, control_id::Text1);
  Text2 = create(L"EDIT", "", entry, WS_EX_CLIENTEDGE, control_id::Text2);
  // results can be selected and copied, not edited; no border
  Text3 = create(L"EDIT", "", entry | ES_READONLY, 0, control_id::Text3);
  Text4 = create(L"EDIT", "", entry | ES_READONLY, 0, control_id::Text4);
  Label2 = create(L"STATIC", window_design::InchesHeading, SS_CENTER, 0, control_id::Label2);
  Label3 = create(L"STATIC", window_design::MillimetresHeading, SS_CENTER, 0, control_id::Label3);
  Label4 = create(L"STATIC", window_design::CreditsMark, SS_NOTIFY, 0, control_id::Label4);
  // a long paste is converted whole, not cut at the edit control's default of 30,000
  for (HWND box : {Text1, Text2, Text3, Text4}) SendMessageW(box, EM_SETLIMITTEXT, 0, 0);

  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  // the tooltip control keeps a copy of each text
  const std::wstring entryTip = FromUtf8(window_design::InchEntryTooltip);
  const std::wstring creditsTip = FromUtf8(window_design::CreditsText());
  for (auto [control, tip] : {std::pair{Text1, &entryTip}, std::pair{Label4, &creditsTip}}) {
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(tip->c_str());
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// Places the controls and sizes the fonts for the window's dots per inch.
void mainfrmE::ApplyDpi(UINT dpi) {
  // the credits have several lines, each as wide at any DPI
  SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scale(400, dpi));
  for (HFONT font : {titleFont_, textFont_, boldFont_}) {
    if (font) DeleteObject(font);
  }
  titleFont_ = Arial(window_design::TitlePoints, false, dpi);
  textFont_ = Arial(window_design::TextPoints, false, dpi);
  boldFont_ = Arial(window_design::TextPoints, true, dpi);
  struct Control {
    HWND window;
    window_design::Box box;
    HFONT font;
  };
  for (const Control& control : {Control{Label1, window_design::Label1Box, titleFont_},
                                 Control{Text1, window_design::Text1Box, textFont_},
                                 Control{Text2, window_design::Text2Box, textFont_},
                                 Control{Text3, window_design::Text3Box, boldFont_},
                                 Control{Text4, window_design::Text4Box, boldFont_},
                                 Control{Label2, window_design::Label2Box, textFont_},
                                 Control{Label3, window_design::Label3Box, textFont_},
                                 Control{Label4, window_design::Label4Box, textFont_}}) {
    Place(control.window, control.box, dpi);
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), TRUE);
  }
  RECT frame = {0, 0, Scale(window_design::ClientWidth, dpi),
                Scale(window_design::ClientHeight, dpi)};
  static const auto adjustForDpi =
      User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  if (adjustForDpi) {
    adjustForDpi(&frame, WindowStyle, FALSE, 0, dpi);
  } else {
    AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
  }
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void mainfrmE::Text1_Change() {
  const auto millimetres = conversion::InchesToMillimetres(ToUtf8(TextOf(Text1)));
  if (!millimetres) {
    ShowInputError();
    return;
  }
  ShowResult(Text3, FromUtf8(*millimetres));
}

void mainfrmE::Text2_Change() {
  ShowResult(Text4, FromUtf8(conversion::MillimetresToInches(ToUtf8(TextOf(Text2)))));
}

// A result is said when it is new: not empty, and not what its box showed already.
void mainfrmE::ShowResult(HWND resultBox, const std::wstring& result) {
  const bool changed = result != TextOf(resultBox);
  SetWindowTextW(resultBox, result.c_str());
  if (changed && !result.empty()) voice_.Speak(resultBox, result);
}

void mainfrmE::ShowInputError() {
  const std::wstring title = FromUtf8(window_design::MessageTitle);
  const std::wstring prompt = FromUtf8(window_design::MessageFirstLine) + L"\r\n" +
                              FromUtf8(window_design::MessageSecondLine);
  MessageBoxW(window_, prompt.c_str(), title.c_str(), MB_OK);
  // back to the entry with all of it selected, so that the next keystroke replaces it
  SetFocus(Text1);
  SendMessageW(Text1, EM_SETSEL, 0, GetWindowTextLengthW(Text1));
}
