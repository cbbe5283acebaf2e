/*
 * Builds a window of fixed layout from the kForm1Controls table and ties its controls to the
 * handlers below. The constructor creates the controls first and then finds by object name the
 * ones it must wire, so the lookups depend on the loop having run. The handlers change the roster
 * through the list's model and write the draw into the result field. Random numbers and effects
 * outside the window go through services_.
 */
#include "window/form1.hpp"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <array>
#include <limits>

#include "draw/pairing_draw.hpp"
#include "settings.hpp"
#include "window/layout.hpp"

namespace bracket {
namespace {

// Shown in this order, one box each. The size is explicit, so removing an entry without lowering
// it leaves an empty view and an empty box at the end.
constexpr std::array<std::u16string_view, 6> kHelpMessages = {
    u"게임 전용 토너먼트 대진표입니다",
    u"선택지우기(Alt + D) Shift키로 여러개 지정 하실수있고 선택한 아이디를 지울수 있습니다",
    u"모두지우기(Alt + T) 모든 아이디를 지웁니다",
    u"입력(Alt + S) 적은 아이디를 입력시킵니다",
    u"대진표짜기(Alt + M)랜덤적으로 대진표를 구성합니다",
    u"문의사항 : ☎" BRACKET_CONTACT_TELEPHONE,
};

// Outside Windows, start_program strips exactly "explorer.exe ", space included, and opens the
// rest as an address. If the prefix changes here alone, it returns false there and nothing opens.
constexpr std::u16string_view kCommunityCommandLine = u"explorer.exe " BRACKET_COMMUNITY_ADDRESS;

// The parent owns the returned widget. Every ControlKind needs a case, because control is
// dereferenced after the switch.
QWidget* create_control(const ControlLayout& row, QWidget* parent) {
  const QString caption = QStringView(row.caption).toString();
  QWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::List:
      control = new ListControl(parent);
      break;
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, parent);
      button->setAutoDefault(false);  // Enter in a field presses no button
      control = button;
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new EditControl(caption, parent);
      edit->setMaxLength(std::numeric_limits<int>::max());  // a long paste is kept whole
      control = edit;
      break;
    }
    case ControlKind::MultiLineEdit: {
      auto* edit = new MultiLineEditControl(parent);
      edit->setPlainText(caption);
      edit->setTabChangesFocus(true);
      edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      control = edit;
      break;
    }
    case ControlKind::Label: {
      auto* label = new Label(caption, parent);
      label->setTextFormat(Qt::PlainText);
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, Qt::white);
      label->setPalette(palette);
      control = label;
      break;
    }
  }
  control->setObjectName(QString::fromLatin1(row.name));
  // Integer division drops any remainder. List1, for example, goes from 480, 240, 3255, 2940 twips
  // to 32, 16, 217, 196 pixels.
  control->setGeometry(row.left / kTwipsPerPixel, row.top / kTwipsPerPixel,
                       row.width / kTwipsPerPixel, row.height / kTwipsPerPixel);
  // The cast is unchecked, so this setting belongs only on Edit rows.
  if (row.settings & kTextCentred)
    static_cast<EditControl*>(control)->setAlignment(Qt::AlignCenter);
  // Must follow setGeometry, which would otherwise put the table's width and height back.
  if (row.settings & kFitsCaption) control->adjustSize();
  return control;
}

}  // namespace

Form1::Form1(QWidget* parent) : Form1(std::make_unique<QtPlatformServices>(), parent) {}

Form1::Form1(std::unique_ptr<PlatformServices> services, QWidget* parent)
    : PictureWindow(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(QIcon(QStringLiteral(":/app.ico")));
  // A named format spares the image reader from probing every format plugin.
  set_background_picture(QPixmap(QStringLiteral(":/background.bmp"), "BMP"));
  resize(kClientWidthTwips / kTwipsPerPixel, kClientHeightTwips / kTwipsPerPixel);

  // Chains the controls that accept Tab in table order. A skipped control leaves previous alone,
  // so the chain closes over the gap.
  QWidget* previous = nullptr;
  for (const ControlLayout& row : kForm1Controls) {
    QWidget* created = create_control(row, this);
    if (!(created->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) setTabOrder(previous, created);
    previous = created;
  }

  // Names must match the table exactly, including case, as in "command1" beside "Command2"; a
  // mismatch yields null.
  List1 = control<ListControl>("List1");
  Text1 = control<EditControl>("Text1");
  Text2 = control<MultiLineEditControl>("Text2");
  const auto on_click = [this](const char* button, void (Form1::*handler)()) {
    connect(control<QPushButton>(button), &QPushButton::clicked, this, handler);
  };
  on_click("command1", &Form1::command1_Click);
  on_click("Command2", &Form1::Command2_Click);
  on_click("Command3", &Form1::Command3_Click);
  on_click("Command4", &Form1::Command4_Click);
  on_click("Command5", &Form1::Command5_Click);
  on_click("Command6", &Form1::Command6_Click);
  // key_code is passed on by reference so that the handler's change reaches the caller.
  Text1->on_key_press = [this](std::int16_t& key_code) { Text1_KeyPress(key_code); };
  control<Label>("Label1")->on_click = [this] { Label1_Click(); };

  List1->setFocus();
}

Form1::~Form1() = default;

template <typename Control>
Control* Form1::control(const char* name) const {
  return findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void Form1::command1_Click() {
  // A full roster refuses the entry; the text stays in the field so that nothing is lost.
  if (!List1->model().append(player_id_from(Text1->text16()))) {
    QApplication::beep();
    return;
  }
  Text1->clear();
}

void Form1::Command2_Click() {
  // The text leaves the callback through this variable, so the field is filled only after
  // change_all returns, replacing the previous draw.
  std::u16string draw_result;
  List1->model().change_all(
      [&](Roster& roster) { draw_pairings(roster, draw_result, services_->random_source()); });
  Text2->set_text16(draw_result);
}

void Form1::Command3_Click() { List1->model().remove_all(); }

// The real service ends in std::_Exit, so no destructors or exit handlers run.
void Form1::Command4_Click() { services_->end_process(); }

// With no current entry there is nothing to remove, and nothing happens.
void Form1::Command5_Click() { List1->model().remove_at(List1->current_index()); }

void Form1::Command6_Click() {
  // message_box returns once the user closes the box, so the messages appear one after another.
  for (const std::u16string_view message : kHelpMessages)
    services_->message_box(QStringView(message).toString());
}

void Form1::Text1_KeyPress(std::int16_t& key_code) {
  // 13 is the carriage return that Enter produces. It acts like a click on command1 and is then
  // zeroed; other keys pass unchanged.
  if (key_code == 13) {
    command1_Click();
    key_code = 0;
  }
}

void Form1::Label1_Click() {
  // The real service drops the result, so a failed start goes unreported.
  services_->start_program(QStringView(kCommunityCommandLine).toString(),
                           WindowState::MinimizedWithFocus);
}

}  // namespace bracket
