// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "mainfrmE.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "controlids.h"
#include "utf8.h"
#include "windowdesign.h"

namespace {

constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Sent from Windows 8.1 on, whose headers the program is not built against.
constexpr UINT WindowDpiChanged = 0x02E0;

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

int PixelHeight(window_design::Font design, UINT dpi) {
  return static_cast<int>(std::lround(window_design::SizeOf(design).points * dpi / 72.0));
}

HFONT CreateFontFor(window_design::Font design, int pixelHeight) {
  const std::wstring face = FromUtf8(window_design::FontFace);
  LOGFONTW font = {};
  font.lfHeight = -pixelHeight;
  font.lfWeight = window_design::SizeOf(design).bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  // a face name longer than the field is cut short, and the field always ends in a NUL
  const std::size_t length = std::min(face.size(), std::size(font.lfFaceName) - 1);
  std::copy_n(face.begin(), length, std::begin(font.lfFaceName));
  font.lfFaceName[length] = L'\0';
  return CreateFontIndirectW(&font);
}

int TextWidth(HDC dc, HFONT font, const std::wstring& text) {
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  return size.cx;
}

int SystemMetric(int metric, UINT dpi) {
  static const auto forDpi = User32<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
  return forDpi ? forDpi(metric, dpi) : GetSystemMetrics(metric);
}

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

// A control's place in its parent's client area.
RECT PlaceOf(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool Overlap(window_design::Box one, window_design::Box other) {
  return one.left < other.left + other.width && other.left < one.left + one.width &&
         one.top < other.top + other.height && other.top < one.top + one.height;
}

// A label gives way to a box it overlaps (the headings' last row of pixels lies on the entries'
// top border) and to a label after it (the title, under the credits mark at its end).
bool GivesWay(std::size_t row) {
  for (std::size_t other = 0; other < window_design::Controls.size(); ++other) {
    if (other == row ||
        !Overlap(window_design::Controls[row].box, window_design::Controls[other].box)) {
      continue;
    }
    if (window_design::Controls[other].kind != window_design::Kind::Label || other > row) {
      return true;
    }
  }
  return false;
}

HWND CreateChild(HWND parent, DWORD extended, const wchar_t* kind, const std::wstring& text,
                 DWORD style, int id, HINSTANCE instance) {
  return CreateWindowExW(extended, kind, text.c_str(), style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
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
      OnCommand(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CTLCOLORSTATIC:
      // The labels let the window's own painting show through, so that an entry's edge and
      // ring that a heading lies over show; a read-only result box asks here too, and keeps
      // its background.
      if (const HWND control = reinterpret_cast<HWND>(lParam); !IsResult(control)) {
        // the system's colours for a label's text, on no background of its own
        DefWindowProcW(window_, message, wParam, lParam);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
      }
      return DefWindowProcW(window_, message, wParam, lParam);
    case WindowDpiChanged: {
      ApplyDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      // the focus comes back to the control that had it, the first entry at first
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focus = GetFocus(); IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        SetFocus(lastFocus_ ? lastFocus_ : Control(window_design::Columns.front().entry));
      }
      return 0;
    case WM_DESTROY:
      annotations_.Clear();
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      for (HFONT font : fonts_) DeleteObject(font);
      for (HFONT font : fittedFonts_) {
        if (font) DeleteObject(font);
      }
      if (bigIcon_) DestroyIcon(bigIcon_);
      if (smallIcon_) DestroyIcon(smallIcon_);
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
  for (std::size_t row = 0; row < window_design::Controls.size(); ++row) {
    const window_design::Control& design = window_design::Controls[row];
    const bool tooltip = design.tooltip != window_design::Tooltip::None;
    const std::wstring name = FromUtf8(design.accessibleName);
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extended = 0;
    const wchar_t* kind = L"EDIT";
    if (design.kind == Kind::Label) {
      kind = L"STATIC";
      // a label with a tooltip must report the mouse to it
      style |= (design.centred ? SS_CENTER : SS_LEFT) | (tooltip ? SS_NOTIFY : 0);
      if (GivesWay(row)) style |= WS_CLIPSIBLINGS;
    } else {
      style |= WS_TABSTOP | ES_AUTOHSCROLL | (design.centred ? ES_CENTER : ES_LEFT);
      // results can be selected and copied, not edited; no border. The window draws the
      // entries' edges, in a colour that stands out in any palette.
      if (design.kind == Kind::Result) style |= ES_READONLY;
      // A screen reader names an edit box after the static control just before it: each box
      // gets one of its own, never shown, and no tab stop.
      CreateChild(window_, 0, L"STATIC", name, WS_CHILD | SS_NOPREFIX, -1, instance_);
    }
    const int id = control_id::Of(row);
    HWND control =
        CreateChild(window_, extended, kind, FromUtf8(design.text), style, id, instance_);
    annotations_.Annotate(control, name, FromUtf8(window_design::DescriptionOf(design)));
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
  window_design::NameControls(*this, [this](std::size_t row) { return Control(row); });
}

// Places the controls and sizes the fonts and icons for the window's dots per inch.
void mainfrmE::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  // the credits have several lines, each as wide at any DPI
  SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scale(400, dpi));
  for (std::size_t font = 0; font < fonts_.size(); ++font) {
    if (fonts_[font]) DeleteObject(fonts_[font]);
    const auto design = static_cast<window_design::Font>(font);
    fonts_[font] = CreateFontFor(design, PixelHeight(design, dpi));
  }
  for (std::size_t row = 0; row < window_design::Controls.size(); ++row) {
    const window_design::Control& design = window_design::Controls[row];
    HWND control = Control(row);
    Place(control, design.box, dpi);
    const HFONT font = design.kind == window_design::Kind::Label
                           ? FitLabel(row, dpi)
                           : fonts_[static_cast<std::size_t>(design.font)];
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // an entry has no border of its own: its text keeps off the edge the window draws
    if (design.kind == window_design::Kind::Entry) {
      SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                   MAKELPARAM(Scale(2, dpi), Scale(2, dpi)));
    }
  }
  SetIcons(dpi);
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

// A label shows its whole text on one line. Where its font at this DPI is wider than its box
// (the headings at 120 and 144 DPI, where the pixel size rounds up), it takes the largest
// smaller size that fits.
HFONT mainfrmE::FitLabel(std::size_t row, UINT dpi) {
  const window_design::Control& design = window_design::Controls[row];
  if (fittedFonts_[row]) DeleteObject(fittedFonts_[row]);
  fittedFonts_[row] = nullptr;
  HFONT font = fonts_[static_cast<std::size_t>(design.font)];
  const std::wstring text = FromUtf8(design.text);
  const int width = Scale(design.box.width, dpi);
  HDC screen = GetDC(nullptr);
  for (int height = PixelHeight(design.font, dpi) - 1;
       height > 0 && TextWidth(screen, font, text) > width; --height) {
    if (fittedFonts_[row]) DeleteObject(fittedFonts_[row]);
    font = fittedFonts_[row] = CreateFontFor(design.font, height);
  }
  ReleaseDC(nullptr, screen);
  return font;
}

// The title bar and the task bar take the icon's images drawn for their sizes at this DPI.
void mainfrmE::SetIcons(UINT dpi) {
  const auto load = [&](int width, int height) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IconResource), IMAGE_ICON,
                                         width, height, LR_DEFAULTCOLOR));
  };
  HICON big = load(SystemMetric(SM_CXICON, dpi), SystemMetric(SM_CYICON, dpi));
  HICON small = load(SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

void mainfrmE::OnCommand(HWND control, int id, UINT code) {
  switch (code) {
    case EN_CHANGE:
      // a result box written by a handler reports a change too: only the entries convert
      for (const window_design::Column& column : window_design::Columns) {
        if (id == control_id::Of(column.entry)) Change(column);
      }
      break;
    case EN_SETFOCUS:
    case EN_KILLFOCUS:
      // each box shows where the focus is, an empty result too
      if (code == EN_SETFOCUS) {
        ringed_ = control;
      } else if (ringed_ == control) {
        ringed_ = nullptr;
      }
      InvalidateFocusRing(control);
      break;
    default:
      break;
  }
}

void mainfrmE::HideTooltip() { SendMessageW(tooltips_, TTM_POP, 0, 0); }

int mainfrmE::EdgeWidth() const { return Scale(1, dpi_); }

// An entry's edge lies just outside it; the ring just outside the edge, or a result box.
std::pair<RECT, RECT> mainfrmE::FocusRingOf(HWND box) const {
  RECT inner = PlaceOf(box);
  if (IsEntry(box)) InflateRect(&inner, EdgeWidth(), EdgeWidth());
  RECT outer = inner;
  const int width = Scale(window_design::FocusRingWidth, dpi_);
  InflateRect(&outer, width, width);
  return {outer, inner};
}

void mainfrmE::InvalidateFocusRing(HWND box) {
  // the ring alone: the box itself need not paint again
  const auto [outer, inner] = FocusRingOf(box);
  HRGN ring = CreateRectRgnIndirect(&outer);
  HRGN inside = CreateRectRgnIndirect(&inner);
  CombineRgn(ring, ring, inside, RGN_DIFF);
  InvalidateRgn(window_, ring, TRUE);
  DeleteObject(inside);
  DeleteObject(ring);
}

namespace {

window_design::Colour SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Frames the rectangle with lines of the colour, from its outside in.
void Frame(HDC dc, RECT rect, window_design::Colour colour, int lines) {
  HBRUSH brush = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
  for (int line = 0; line < lines; ++line) {
    FrameRect(dc, &rect, brush);
    InflateRect(&rect, -1, -1);
  }
  DeleteObject(brush);
}

}  // namespace

void mainfrmE::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  const window_design::Colour background = SystemColour(COLOR_BTNFACE);
  const window_design::Colour text = SystemColour(COLOR_WINDOWTEXT);
  const window_design::Colour edge =
      window_design::EntryEdge(SystemColour(COLOR_WINDOW), text, background);
  for (const window_design::Column& column : window_design::Columns) {
    RECT outside = PlaceOf(Control(column.entry));
    InflateRect(&outside, EdgeWidth(), EdgeWidth());
    Frame(dc, outside, edge, EdgeWidth());
  }
  if (ringed_) {
    const window_design::Colour ring =
        window_design::FocusRing(SystemColour(COLOR_HIGHLIGHT), text, background);
    Frame(dc, FocusRingOf(ringed_).first, ring, Scale(window_design::FocusRingWidth, dpi_));
  }
  EndPaint(window_, &paint);
}

HWND mainfrmE::Control(std::size_t row) const { return GetDlgItem(window_, control_id::Of(row)); }

bool mainfrmE::IsEntry(HWND control) const {
  return std::any_of(
      window_design::Columns.begin(), window_design::Columns.end(),
      [&](const window_design::Column& column) { return control == Control(column.entry); });
}

bool mainfrmE::IsResult(HWND control) const {
  return std::any_of(
      window_design::Columns.begin(), window_design::Columns.end(),
      [&](const window_design::Column& column) { return control == Control(column.result); });
}

void mainfrmE::Text1_Change() { Change(*window_design::ColumnOf(window_design::Text1)); }

void mainfrmE::Text2_Change() { Change(*window_design::ColumnOf(window_design::Text2)); }

void mainfrmE::Change(const window_design::Column& column) {
  HWND entry = Control(column.entry);
  const std::optional<std::string> text = NewText(entry, converted_[column.entry]);
  if (!text) return;
  const std::optional<std::string> result = window_design::Convert(column, *text);
  if (!result) {
    ShowInputError(entry);
    return;
  }
  ShowResult(Control(column.result), *result);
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
