#pragma once

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "draw/roster.hpp"

namespace bracket {

// The roster as the list view sees it: one row per entry, in roster order.
class RosterModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const Roster& roster() const { return roster_; }
  bool append(std::u16string entry);
  bool remove_at(std::int16_t index);
  void remove_all();
  // Runs a change that may touch every entry, such as a draw, with one reset of the view
  // rather than a signal per entry.
  void change_all(const std::function<void(Roster&)>& change);

 private:
  Roster roster_;
};

// The list control: shows the roster unsorted, with extended multiple selection.
class ListControl final : public QListView {
 public:
  explicit ListControl(QWidget* parent);

  RosterModel& model() { return model_; }
  const Roster& roster() const { return model_.roster(); }
  // The row that holds the focus, -1 when there is none.
  std::int16_t current_index() const;

 private:
  RosterModel model_;
};

// A single-line edit control that reports every typed character before acting on it.
class EditControl final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  std::u16string text16() const { return text().toStdU16String(); }

  // Gets the character's code (13 for Enter); setting it to 0 discards the key.
  std::function<void(std::int16_t& key_code)> on_key_press;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line edit control whose text breaks lines with CR LF. The text document keeps its
// own line separators, so the conversion is made here, in both directions.
class MultiLineEditControl final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  std::u16string text16() const;
  void set_text16(const std::u16string& text);
};

// A label that reports a left-button click released over it.
class Label final : public QLabel {
 public:
  using QLabel::QLabel;

  std::function<void()> on_click;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A top-level window painted white with a picture at its natural size in device pixels from
// the top-left corner: never stretched, tiled or centred.
class PictureWindow : public QWidget {
 public:
  using QWidget::QWidget;

  void set_background_picture(QPixmap picture) { picture_ = std::move(picture); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace bracket
