// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "mainfrmE.h"
#include "termination.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QuitOnTerminationSignals();
  mainfrmE window;
  window.show();
  return QApplication::exec();
}
