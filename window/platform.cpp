#include "window/platform.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <cstdlib>

#include "settings.hpp"
#ifdef _WIN32
#include "window/start_program_win32.hpp"
#endif

namespace bracket {

void show_message_box(const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(BRACKET_APP_TITLE), prompt,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool start_program(const QString& command_line, WindowState state) {
#ifdef _WIN32
  return start_program_win32(command_line.toStdU16String(), static_cast<int>(state));
#else
  // There is no Windows shell here: what it would be asked to open goes to the desktop's own
  // handler for addresses, never through a shell.
  static_cast<void>(state);
  const QString shell = QStringLiteral("explorer.exe ");
  if (!command_line.startsWith(shell)) return false;
  const QUrl address(command_line.mid(shell.size()), QUrl::StrictMode);
  return address.isValid() && QDesktopServices::openUrl(address);
#endif
}

void end_process() { std::_Exit(EXIT_SUCCESS); }

}  // namespace bracket
