// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up and memory, as window_bench's bare window: a Qt
// window of the converter's size with two plain line edits, shown until the process is ended.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setFixedSize(249, 105);
  (new QLineEdit(&window))->setGeometry(8, 56, 113, 19);
  (new QLineEdit(&window))->setGeometry(128, 56, 113, 19);
  window.show();
  return QApplication::exec();
}
