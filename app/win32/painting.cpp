// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// What the window paints itself: each entry's edge, in a colour that stands out from the
// window in any palette, and the ring round the box with the focus.
#include "mainfrmE.h"

#include <algorithm>

#include "dpi.h"
#include "gdi.h"
#include "windowdesign.h"

namespace {

// A control's place in its parent's client area.
RECT PlaceOf(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

window_design::Colour SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Frames the rectangle with lines of the colour, from its outside in.
void Frame(HDC dc, RECT rect, window_design::Colour colour, int lines) {
  const OwnedBrush brush(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)));
  for (int line = 0; line < lines; ++line) {
    FrameRect(dc, &rect, brush.Get());
    InflateRect(&rect, -1, -1);
  }
}

}  // namespace

bool mainfrmE::IsEntry(HWND control) const {
  return std::any_of(
      window_design::Columns.begin(), window_design::Columns.end(),
      [&](const window_design::Column& column) { return control == controls_[column.entry]; });
}

bool mainfrmE::IsResult(HWND control) const {
  return std::any_of(
      window_design::Columns.begin(), window_design::Columns.end(),
      [&](const window_design::Column& column) { return control == controls_[column.result]; });
}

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

// Each box shows where the focus is, an empty result too: the ring alone is painted again,
// the box itself need not be.
void mainfrmE::MoveFocusRing(HWND box, UINT code) {
  if (code == EN_SETFOCUS) {
    ringed_ = box;
  } else if (ringed_ == box) {
    ringed_ = nullptr;
  }
  const auto [outer, inner] = FocusRingOf(box);
  const OwnedRegion ring(CreateRectRgnIndirect(&outer));
  const OwnedRegion inside(CreateRectRgnIndirect(&inner));
  CombineRgn(ring.Get(), ring.Get(), inside.Get(), RGN_DIFF);
  InvalidateRgn(window_, ring.Get(), TRUE);
}

void mainfrmE::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  const window_design::Colour background = SystemColour(COLOR_BTNFACE);
  const window_design::Colour text = SystemColour(COLOR_WINDOWTEXT);
  const window_design::Colour edge =
      window_design::EntryEdge(SystemColour(COLOR_WINDOW), text, background);
  for (const window_design::Column& column : window_design::Columns) {
    RECT outside = PlaceOf(controls_[column.entry]);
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
