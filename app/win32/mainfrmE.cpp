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

HFONT CreateFontFor(window_design::Font design, UINT dpi) {
  const window_design::FontSize size = window_design::SizeOf(design);
  const std::wstring face = FromUtf8(window_design::FontFace);
  LOGFONTW font = {};
  font.lfHeight = -static_cast<LONG>(std::lround(size.points * dpi / 72.0));
  font.lfWeight = size.bold ? FW_BOLD : FW_NORMAL;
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

bool Overlap(window_design::Box one, window_design::Box other) {
  return one.left < other.left + other.width && other.left < one.left + one.width &&
         one.top < other.top + other.height && other.top < one.top + one.height;
}

bool UnderALaterControl(std::size_t index) {
  for (std::size_t later = index + 1; later < window_design::Controls.size(); ++later) {
    if (Overlap(window_design::Controls[index].box, window_design::Controls[later].box)) {
      return true;
    }
  }
  return false;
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
      for (HFONT font : fonts_) DeleteObject(font);
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      delete this;
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void mainfrmE::CreateControls() {
  using window_design::Kind;
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  // created in tab order, which is the order of the table
  for (std::size_t index = 0; index < window_design::Controls.size(); ++index) {
    const window_design::Control& design = window_design::Controls[index];
    const bool tooltip = design.tooltip != window_design::Tooltip::None;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extended = 0;
    const wchar_t* kind = L"EDIT";
    if (design.kind == Kind::Label) {
      kind = L"STATIC";
      // a label beneath a later one (the title, under the credits mark at its end) does not
      // paint over it; a label with a tooltip must report the mouse to it
      style |= (design.centred ? SS_CENTER : SS_LEFT) | (tooltip ? SS_NOTIFY : 0);
      if (UnderALaterControl(index)) style |= WS_CLIPSIBLINGS;
    } else {
      style |= WS_TABSTOP | ES_AUTOHSCROLL | (design.centred ? ES_CENTER : ES_LEFT);
      // results can be selected and copied, not edited; no border
      if (design.kind == Kind::Result) style |= ES_READONLY;
      if (design.kind == Kind::Entry) extended |= WS_EX_CLIENTEDGE;
    }
    const std::wstring text = FromUtf8(design.text);
    HWND control = CreateWindowExW(
        extended, kind, text.c_str(), style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id::First + static_cast<int>(index))),
        instance_, nullptr);
    // a long paste is converted whole, not cut at the edit control's default of 30,000
    if (design.kind != Kind::Label) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (tooltip) {
      // the tooltip control keeps a copy of the text
      std::wstring tip = FromUtf8(window_design::TooltipOf(design));
      TOOLINFOW tool = {};
      tool.cbSize = sizeof tool;
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = window_;
      tool.uId = reinterpret_cast<UINT_PTR>(control);
      tool.lpszText = tip.data();
      SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
  Label1 = GetDlgItem(window_, control_id::Label1);
  Text1 = GetDlgItem(window_, control_id::Text1);
  Text2 = GetDlgItem(window_, control_id::Text2);
  Text3 = GetDlgItem(window_, control_id::Text3);
  Text4 = GetDlgItem(window_, control_id::Text4);
  Label2 = GetDlgItem(window_, control_id::Label2);
  Label3 = GetDlgItem(window_, control_id::Label3);
  Label4 = GetDlgItem(window_, control_id::Label4);
}

// Places the controls and sizes the fonts for the window's dots per inch.
void mainfrmE::ApplyDpi(UINT dpi) {
  // the credits have several lines, each as wide at any DPI
  SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scale(400, dpi));
  for (std::size_t font = 0; font < fonts_.size(); ++font) {
    if (fonts_[font]) DeleteObject(fonts_[font]);
    fonts_[font] = CreateFontFor(static_cast<window_design::Font>(font), dpi);
  }
  for (std::size_t index = 0; index < window_design::Controls.size(); ++index) {
    const window_design::Control& design = window_design::Controls[index];
    HWND control = GetDlgItem(window_, control_id::First + static_cast<int>(index));
    Place(control, design.box, dpi);
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_[static_cast<std::size_t>(design.font)]), TRUE);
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
  ShowResult(Text3, *millimetres);
}

void mainfrmE::Text2_Change() {
  ShowResult(Text4, conversion::MillimetresToInches(ToUtf8(TextOf(Text2))));
}

void mainfrmE::ShowResult(HWND resultBox, const std::string& result) {
  const std::wstring shown = FromUtf8(result);
  const bool news = window_design::IsNews(TextOf(resultBox), shown);
  SetWindowTextW(resultBox, shown.c_str());
  if (news) voice_.Speak(resultBox, shown);
}

void mainfrmE::ShowInputError() {
  const std::wstring title = FromUtf8(window_design::MessageTitle);
  const std::wstring prompt = FromUtf8(window_design::MessagePrompt("\r\n"));
  MessageBoxW(window_, prompt.c_str(), title.c_str(), MB_OK);
  // back to the entry with all of it selected, so that the next keystroke replaces it
  SetFocus(Text1);
  SendMessageW(Text1, EM_SETSEL, 0, GetWindowTextLengthW(Text1));
}
