// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include <cstdio>
#include <cstdlib>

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
  const int status = QApplication::exec();
  // Qt 6.4's Wayland client can hang for good in its own teardown: one of its two event
  // threads stops while it holds a prepared read, and the other then waits in
  // wl_display_read_events for a read that never comes. The program keeps nothing that needs
  // tearing down, so on Wayland it leaves at once, as the session asked.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
