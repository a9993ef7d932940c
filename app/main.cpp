/*
 * Shows the converter window and runs Qt's event loop, whose status it returns.
 */
#include <QApplication>

#include "mainfrmE.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  mainfrmE window;
  window.show();
  return QApplication::exec();
}
