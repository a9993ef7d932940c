// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up and memory, as window_bench's bare window: a Qt
// window of the converter's size with plain line edits where its entries are, shown until the
// process is ended.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstddef>

#include "windowdesign.h"

namespace {

void Place(QWidget* control, std::size_t row) {
  const window_design::Box box = window_design::Controls[row].box;
  control->setGeometry(box.left, box.top, box.width, box.height);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setFixedSize(window_design::ClientWidth, window_design::ClientHeight);
  for (const window_design::Column& column : window_design::Columns) {
    Place(new QLineEdit(&window), column.entry);
  }
  window.show();
  return QApplication::exec();
}
