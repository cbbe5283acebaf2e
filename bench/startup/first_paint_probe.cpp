// Starts as the program does, shows its window, and writes one line to stdout once the first
// paint is done and on its way to the screen; then it ends.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdio>

#ifdef PROBE_SHOWS_FORM1
#include "window/form1.hpp"
#endif

namespace {

class FirstPaint final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued, so that the children paint and the window is flushed first.
      QMetaObject::invokeMethod(
          qApp,
          [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication application(qt_argc, argv);
#ifdef PROBE_SHOWS_FORM1
  bracket::Form1 window;
#else
  QWidget window;
  window.resize(450, 516);
#ifdef PROBE_SHOWS_LABEL
  QLabel label(QStringLiteral("토너먼트 대진표"), &window);
  label.move(16, 16);
#endif
#endif
  FirstPaint first_paint;
  window.installEventFilter(&first_paint);
  window.show();
  return QApplication::exec();
}
