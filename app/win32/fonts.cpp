// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "dpi.h"
#include "utf8.h"

namespace {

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

}  // namespace

// A label shows its whole text on one line. Where its font at this DPI is wider than its box
// (the headings at 120 and 144 DPI, where the pixel size rounds up), it takes the largest
// smaller size that fits.
void WindowFonts::Make(UINT dpi) {
  for (std::size_t font = 0; font < fonts_.size(); ++font) {
    const auto design = static_cast<window_design::Font>(font);
    fonts_[font].Reset(CreateFontFor(design, PixelHeight(design, dpi)));
  }
  HDC screen = GetDC(nullptr);
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    const window_design::Control& design = window_design::Controls[row];
    fitted_[row].Reset();
    if (design.kind != window_design::Kind::Label) continue;
    const std::wstring text = FromUtf8(design.text);
    const int width = Scale(design.box.width, dpi);
    HFONT font = fonts_[static_cast<std::size_t>(design.font)].Get();
    for (int height = PixelHeight(design.font, dpi) - 1;
         height > 0 && TextWidth(screen, font, text) > width; --height) {
      fitted_[row].Reset(CreateFontFor(design.font, height));
      font = fitted_[row].Get();
    }
  }
  ReleaseDC(nullptr, screen);
}

HFONT WindowFonts::For(std::size_t row) const {
  if (fitted_[row]) return fitted_[row].Get();
  return fonts_[static_cast<std::size_t>(window_design::Controls[row].font)].Get();
}
