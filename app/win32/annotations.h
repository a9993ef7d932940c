// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Names and descriptions for screen readers on controls that have no way of their own to carry
// them: Dynamic Annotation, which Microsoft Active Accessibility and UI Automation both read.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct IAccPropServices;

class Annotations {
 public:
  // Needs COM on the calling thread; without it, or without the service, nothing is annotated.
  Annotations();
  ~Annotations();
  Annotations(const Annotations&) = delete;
  Annotations& operator=(const Annotations&) = delete;

  // An empty text leaves that property as the control's own.
  void Annotate(HWND control, const std::wstring& name, const std::wstring& description);
  // Called before the controls go: the service would otherwise keep their properties.
  void Clear();

 private:
  IAccPropServices* services_ = nullptr;
  std::vector<HWND> annotated_;
};
