// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "mainfrmE.h"
#include "termination.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The desktop ties the window to its launcher by the desktop entry's name: the app_id on
  // Wayland. On X11 it goes by WM_CLASS, which the entry names.
  QGuiApplication::setDesktopFileName(QStringLiteral(INCHMM_APP_ID));
  QuitOnTerminationSignals();
  mainfrmE window;
  window.show();
  return QApplication::exec();
}
