#include <QApplication>

#include "window/form1.hpp"

int main(int argc, char* argv[]) {
  // The program takes nothing from its command line: Qt sees the program name alone.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication application(qt_argc, argv);
  bracket::Form1 form;
  form.show();
  return QApplication::exec();
}
