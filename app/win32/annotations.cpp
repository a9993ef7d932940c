// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "annotations.h"

// windows.h first: the COM headers need its types
#include <oleacc.h>

Annotations::Annotations() {
  void* services = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, &services))) {
    services_ = static_cast<IAccPropServices*>(services);
  }
}

Annotations::~Annotations() {
  Clear();
  if (services_) services_->Release();
}

void Annotations::Annotate(HWND control, const std::wstring& name,
                           const std::wstring& description) {
  if (!services_) return;
  bool annotated = false;
  if (!name.empty()) {
    annotated |= SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                     CHILDID_SELF, PROPID_ACC_NAME, name.c_str()));
  }
  if (!description.empty()) {
    annotated |=
        SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_DESCRIPTION, description.c_str()));
  }
  if (annotated) annotated_.push_back(control);
}

void Annotations::Clear() {
  if (!services_) return;
  MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
  for (HWND control : annotated_) {
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                              2);
  }
  annotated_.clear();
}
