// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// GDI objects and icons that free themselves: the window makes them anew at each DPI.
#pragma once

#include <windows.h>

#include <utility>

// Owns one handle and frees it with Free when it goes or is replaced.
template <typename Handle, BOOL(WINAPI* Free)(Handle)>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  ~Owned() { Reset(); }
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(Handle handle = nullptr) {
    if (handle_) Free(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

// Fonts, brushes and regions share DeleteObject.
template <typename Handle>
inline BOOL WINAPI DeleteGdiObject(Handle handle) {
  return DeleteObject(handle);
}
using OwnedFont = Owned<HFONT, DeleteGdiObject<HFONT>>;
using OwnedBrush = Owned<HBRUSH, DeleteGdiObject<HBRUSH>>;
using OwnedRegion = Owned<HRGN, DeleteGdiObject<HRGN>>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
