#include "window/controls.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>

namespace bracket {

int RosterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : roster_.count();
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  // A plain copy: fromStdU16String would take a leading U+FEFF or U+FFFE for a byte-order mark.
  return QStringView(roster_.entry_at(static_cast<std::int16_t>(index.row()))).toString();
}

bool RosterModel::append(std::u16string entry) {
  if (roster_.is_full()) return false;
  const int row = roster_.count();
  beginInsertRows({}, row, row);
  roster_.append(std::move(entry));
  endInsertRows();
  return true;
}

bool RosterModel::remove_at(std::int16_t index) {
  if (!roster_.holds_index(index)) return false;
  beginRemoveRows({}, index, index);
  roster_.remove_at(index);
  endRemoveRows();
  return true;
}

void RosterModel::remove_all() {
  change_all([](Roster& roster) { roster.clear(); });
}

void RosterModel::change_all(const std::function<void(Roster&)>& change) {
  beginResetModel();
  change(roster_);
  endResetModel();
}

namespace {

// Shows each entry on one line, its line breaks as visible marks: a break would make the row
// taller, and with uniform item sizes the first row's height would become every row's. Only the
// start of a very long entry is laid out, since no row shows more; the entry itself is whole.
class OneLineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    constexpr qsizetype kLongestShown = 1000;
    QString text = QStyledItemDelegate::displayText(value, locale).left(kLongestShown);
    for (QChar& c : text) {
      if (c == u'\r')
        c = u'\u240D';
      else if (c == u'\n')
        c = u'\u240A';
      else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        c = u'\u2424';
    }
    return text;
  }
};

}  // namespace

ListControl::ListControl(QWidget* parent) : QListView(parent), model_(this) {
  setModel(&model_);
  setItemDelegate(new OneLineDelegate(this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);  // keeps a full roster cheap to lay out
}

std::int16_t ListControl::current_index() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? static_cast<std::int16_t>(current.row()) : std::int16_t{-1};
}

void EditControl::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     typed == QStringLiteral("\r");
  if (on_key_press && (enter || !typed.isEmpty())) {
    auto key_code = enter ? std::int16_t{13} : static_cast<std::int16_t>(typed.front().unicode());
    on_key_press(key_code);
    if (key_code == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

std::u16string MultiLineEditControl::text16() const {
  // The raw text keeps what toPlainText() would change, such as no-break spaces.
  return document()
      ->toRawText()
      .replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
      .toStdU16String();
}

void MultiLineEditControl::set_text16(const std::u16string& text) {
  setPlainText(QStringView(text).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Label::mousePressEvent(QMouseEvent* event) {
  // Taken, so that the release comes back to this label.
  event->setAccepted(event->button() == Qt::LeftButton && on_click);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_click && rect().contains(event->position().toPoint()))
    on_click();
}

void PictureWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const qreal scale = devicePixelRatioF();
  painter.drawPixmap(QRectF(0, 0, picture_.width() / scale, picture_.height() / scale), picture_,
                     QRectF(picture_.rect()));
}

}  // namespace bracket
