// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The converter window: inches to millimetres on the left, millimetres to inches on the right.
#pragma once

#include <QRegion>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>

#include "windowdesign.h"

class QLineEdit;
class ResultVoice;

class mainfrmE : public QWidget {
  Q_OBJECT

 public:
  explicit mainfrmE(QWidget* parent = nullptr);
  ~mainfrmE() override;

 protected:
  // the focused box's ring
  void paintEvent(QPaintEvent* event) override;

 private:
  bool IsBox(const QWidget* widget) const;
  // the pixels just outside a box that the window paints while the box has the focus
  QRegion FocusRingOf(const QWidget* box) const;
  QLineEdit* Box(std::size_t row) const;
  // the column's entry given to its handler: its result shown, or the message
  void Change(const window_design::Column& column);
  void ShowResult(QLineEdit* resultBox, const std::string& result);
  void ShowInputError(QLineEdit* entry);

  std::array<QWidget*, window_design::Rows> controls_ = {};  // by row of the table
  ResultVoice* voice_ = nullptr;
  QMetaObject::Connection focusWatch_;
};
