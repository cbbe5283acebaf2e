#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace bracket::testing {

// The ways a user closes a message box.
enum class CloseBy { OkButton, Enter, Escape, CloseControl };

// What a message box showed, taken while it was open.
struct ShownBox {
  QString text;
  Qt::TextFormat text_format;
  QMessageBox::Icon icon;
  bool icon_pixmap_null;
  QMessageBox::StandardButtons standard_buttons;
  qsizetype button_count;
  QString informative_text;
  QString detailed_text;
  QString title;
  Qt::WindowModality modality;
  int boxes_open;  // message boxes showing at the time, itself included
};

// A modal box blocks the code that opened it in its own event loop, so the boxes are found
// from a timer instead: each is recorded, then closed the way the test asks.
class MessageBoxCloser {
 public:
  // close_by and while_open get the box's number, from 0; while_open runs before the box is
  // closed, and whatever it does may open boxes of its own, which are handled too.
  explicit MessageBoxCloser(std::function<CloseBy(int)> close_by,
                            std::function<void(int)> while_open = {})
      : close_by_(std::move(close_by)), while_open_(std::move(while_open)) {
    QTimer::singleShot(0, &context_, [this] { poll(); });
  }

  std::vector<ShownBox> shown;
  bool forced = false;  // a box did not close as asked and had to be closed by force

 private:
  // Long enough for a box to become active or to close on a slow run; reached only when a box
  // is broken, and it keeps that test from hanging.
  static constexpr qint64 kGiveUpMs = 5000;

  void poll() {
    // Armed first: a timer is not fired again while its own handler runs, and a box that the
    // handler opens must still be found.
    QTimer::singleShot(10, &context_, [this] { poll(); });
    QPointer<QMessageBox> box = showing_box();
    if (!box) return;
    if (box != current_) {
      current_ = box;
      acted_ = false;
      open_for_.start();
    }
    if (acted_) {
      if (open_for_.elapsed() > kGiveUpMs) {
        forced = true;
        box->done(0);
      }
      return;
    }
    // Keys go to the active window, so wait for the box to become it.
    if (QApplication::activeWindow() != box && open_for_.elapsed() < kGiveUpMs) return;
    acted_ = true;
    shown.push_back(record(*box));
    const int index = static_cast<int>(shown.size()) - 1;
    if (while_open_) while_open_(index);
    if (!box) return;
    current_ = box;
    acted_ = true;
    close(*box, close_by_(index));
  }

  // The box in front; one that is not modal, as a broken box may be, is found as well.
  static QMessageBox* showing_box() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return box;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow())) return box;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
    return nullptr;
  }

  static ShownBox record(const QMessageBox& box) {
    int boxes_open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(window) && window->isVisible()) ++boxes_open;
    return {box.text(),
            box.textFormat(),
            box.icon(),
            box.iconPixmap().isNull(),
            box.standardButtons(),
            box.buttons().size(),
            box.informativeText(),
            box.detailedText(),
            box.windowTitle(),
            box.windowModality(),
            boxes_open};
  }

  static void close(QMessageBox& box, CloseBy way) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* keys_to = focus && box.isAncestorOf(focus) ? focus : &box;
    switch (way) {
      case CloseBy::OkButton:
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
          QTest::mouseClick(ok, Qt::LeftButton);
        break;
      case CloseBy::Enter:
        QTest::keyClick(keys_to, Qt::Key_Return);
        break;
      case CloseBy::Escape:
        QTest::keyClick(keys_to, Qt::Key_Escape);
        break;
      case CloseBy::CloseControl:
        box.close();
        break;
    }
  }

  std::function<CloseBy(int)> close_by_;
  std::function<void(int)> while_open_;
  QObject context_;  // goes first, and with it the pending polls
  QPointer<QMessageBox> current_;
  bool acted_ = false;
  QElapsedTimer open_for_;
};

}  // namespace bracket::testing
