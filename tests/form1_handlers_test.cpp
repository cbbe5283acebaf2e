/*
 * Drives the main window's handlers with simulated keys and clicks and checks what changes and
 * what must stay as it was. The Form1Handlers fixture finds controls, fills the roster and sends
 * input, either straight to a widget or through the window, where an open modal box can block it.
 * Tests for entry, removal, clearing, help and the address label share this fixture and read the
 * fakes' records of messages, started programs and end requests. MessageBoxCloser answers boxes as
 * they open, so a modal box does not hold up a test. The last tests call start_program directly,
 * or click in a window built without the fixture, and catch the address on its way to the desktop.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "settings.hpp"
#include "support/message_boxes.hpp"
#include "support/window_fixture.hpp"

namespace bracket {
namespace {

using testing::CloseBy;
using testing::MessageBoxCloser;

// The text a new window shows in the entry field; it counts as an ordinary ID if it is entered
// unchanged.
const QString kInitialText = QStringLiteral("아이디를 입력해 주세요");
const QString kCommunityAddress = QString::fromUtf16(BRACKET_COMMUNITY_ADDRESS);

// Counts the key presses that reach a control, its own and those passed up from its children,
// leaving out the modifier keys, which come as presses of their own.
class KeyPressCounter final : public QObject {
 public:
  // Returning false lets each event go on to its control, so counting does not change what the key
  // does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt) ++presses;
    }
    return false;
  }
  int presses = 0;
};

class Form1Handlers : public testing::WindowTest {
 protected:
  // The result of findChild is dereferenced unchecked, so the window must have a ListControl named
  // List1.
  ListControl& list_control() const { return *form->findChild<ListControl*>("List1"); }
  QPushButton* button(const char* name) const { return find<QPushButton>(name); }

  // Entries put in directly, without going through the handlers under test.
  void set_roster(const QStringList& entries) {
    list_control().model().change_all([&](Roster& roster) {
      roster.clear();
      for (const QString& entry : entries) roster.append(entry.toStdU16String());
    });
  }

  // Clicks the middle of the row as it is laid out now. Nothing scrolls here, so the row must
  // already be in view.
  void click_row(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QModelIndex index = list()->model()->index(row, 0);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                      list()->visualRect(index).center());
  }

  // A click as the windowing system delivers it, which a modal box in front blocks.
  void click_through_window(QWidget* control, Qt::MouseButton mouse_button = Qt::LeftButton) {
    QTest::mouseClick(form->windowHandle(), mouse_button, Qt::NoModifier,
                      control->mapTo(form.get(), control->rect().center()));
  }

  // Where a typed key goes: the focus widget, else the active window, else this window.
  QWidget* key_target() const {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return form.get();
  }

  // An access key takes effect once the button's pressed look has been shown.
  void press_access_key(const char* button_name, Qt::Key key) {
    // The spy has to exist before the key is sent, or an early click would go uncounted. The wait
    // ends as soon as one click is seen and fails after five seconds; without it a test would
    // check the roster before the handler had run.
    QSignalSpy clicked(button(button_name), &QPushButton::clicked);
    QTest::keyClick(key_target(), key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 5000)) << button_name;
  }

  // The selection model promises no order for its indexes, so the rows are sorted to make
  // comparisons with a fixed list reliable.
  QList<int> selected_rows() const {
    QList<int> rows;
    for (const QModelIndex& index : list()->selectionModel()->selectedIndexes())
      rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  QStringList selected_entries() const {
    QStringList entries;
    for (const int row : selected_rows()) entries << roster().at(row);
    return entries;
  }
};

// ---- Player entry

enum class EntryKey { Return, KeypadEnter, CtrlM, Command1Click, AltS };

// The names are looked up by the enumerator's value, so kNames must keep the order of EntryKey and
// gain a name whenever a key is added.
const char* name_of(EntryKey key) {
  constexpr const char* kNames[] = {"Return", "KeypadEnter", "CtrlM", "Command1Click", "AltS"};
  return kNames[static_cast<int>(key)];
}
// Lets GoogleTest print the key's name in failure messages instead of its raw bytes.
void PrintTo(EntryKey key, std::ostream* out) { *out << name_of(key); }
std::string entry_key_name(const ::testing::TestParamInfo<EntryKey>& info) {
  return name_of(info.param);
}

// Each TEST_P of this class runs once per EntryKey, so every way of entering an ID has to meet the
// same expectations.
class PlayerEntry : public Form1Handlers, public ::testing::WithParamInterface<EntryKey> {
 protected:
  void press() {
    switch (GetParam()) {
      case EntryKey::Return:
        QTest::keyClick(text1(), Qt::Key_Return);
        break;
      case EntryKey::KeypadEnter:
        QTest::keyClick(text1(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
      case EntryKey::CtrlM:  // what X11 gives for Ctrl+M
        QTest::sendKeyEvent(QTest::Click, text1(), Qt::Key_M, QStringLiteral("\r"),
                            Qt::ControlModifier);
        break;
      case EntryKey::Command1Click:
        click("command1");
        break;
      case EntryKey::AltS:
        press_access_key("command1", Qt::Key_S);
        break;
    }
  }
  // Separates keys typed in the field, after which the focus must still be there, from the two
  // ways that use the button, for which the tests make no claim about focus.
  bool by_key_in_field() const {
    return GetParam() != EntryKey::Command1Click && GetParam() != EntryKey::AltS;
  }
};

struct EntryCase {
  const char* typed;
  const char* entry;
};

// The strings are UTF-8 and are converted on use. Only ordinary and ideographic spaces at the ends
// go: " \t " becomes "\t", since the tab is kept. Text made of spaces alone becomes an empty entry
// rather than being skipped.
const EntryCase kEntryCases[] = {
    {"Quessa", "Quessa"},
    {"  lead and trail  ", "lead and trail"},
    {"\u3000홍길동\u3000\u3000", "홍길동"},
    {" \u3000 \u3000mixed\u3000 ", "mixed"},
    {"two  spaces  inside", "two  spaces  inside"},
    {"\ttab\t", "\ttab\t"},
    {" \t ", "\t"},
    {"line\nbreak\r\n", "line\nbreak\r\n"},
    {"\u00a0no-break\u00a0", "\u00a0no-break\u00a0"},
    {"\ufeffbom", "\ufeffbom"},  // not a byte-order mark here: shown as typed
    {"\ufffeAB", "\ufffeAB"},
    {"Quessa", "Quessa"},  // again: a repeated ID stands twice
    {"", ""},
    {"     ", ""},
    {"\u3000", ""},
};

// Entries pile up over the loop, from three to eighteen, and the whole roster is compared each
// time, so an insertion in the wrong place or a change to an older entry shows at once. Rows 0 and
// 2 are selected beforehand, with row 2 current, to show that appending leaves selection and
// current row alone.
TEST_P(PlayerEntry, TypedTextBecomesTheLastEntryTrimmedOfSpaces) {
  enter({"first", "second", "third"});
  click_row(0);
  click_row(2, Qt::ControlModifier);
  text2()->setPlainText("earlier result");
  text1()->setFocus();

  QStringList expected = roster();
  for (const EntryCase& entry_case : kEntryCases) {
    SCOPED_TRACE(entry_case.typed);
    text1()->setText(QString::fromUtf8(entry_case.typed));
    // Confirms that the field holds the case's text unaltered, so a later mismatch comes from the
    // entry step and not from setText.
    ASSERT_EQ(text1()->text(), QString::fromUtf8(entry_case.typed));
    press();
    expected << QString::fromUtf8(entry_case.entry);
    EXPECT_EQ(roster(), expected);
    EXPECT_EQ(text1()->text(), "");
    if (by_key_in_field()) {
      EXPECT_EQ(QApplication::focusWidget(), text1());
    }
  }
  EXPECT_EQ(text2()->toPlainText(), "earlier result");
  EXPECT_EQ(selected_rows(), QList<int>({0, 2}));
  EXPECT_EQ(list()->currentIndex().row(), 2);
  EXPECT_TRUE(fakes->messages.empty());
}

TEST_P(PlayerEntry, InitialTextIsEnteredLikeTypedTextAndNeverComesBack) {
  ASSERT_EQ(text1()->text(), kInitialText);
  text1()->setFocus();
  press();
  EXPECT_EQ(roster(), QStringList{kInitialText});
  EXPECT_EQ(text1()->text(), "");

  // Moves the focus away and back, the moment at which a placeholder would reappear. The field
  // must stay empty, and the next press then adds an empty entry.
  list()->setFocus();
  text1()->setFocus();
  EXPECT_EQ(text1()->text(), "");
  press();
  EXPECT_EQ(roster(), QStringList({kInitialText, ""}));
  EXPECT_EQ(text1()->text(), "");
}

TEST_P(PlayerEntry, FullRosterRefusesTheEntryAndKeepsTheText) {
  // Any box that opens is closed with Escape and recorded in shown, so an unexpected message fails
  // the check at the end instead of leaving the test waiting.
  MessageBoxCloser unexpected_boxes([](int) { return CloseBy::Escape; });
  // Filled straight through the model to one below capacity, so that the next press takes the last
  // free place and the one after it is the first to be refused.
  list_control().model().change_all([](Roster& roster) {
    while (roster.count() < Roster::kCapacity - 1) roster.append(u"player");
  });
  text1()->setFocus();
  text1()->setText("last");
  press();
  ASSERT_EQ(list_control().roster().count(), Roster::kCapacity);
  EXPECT_EQ(list_control().roster().entry_at(Roster::kCapacity - 1), u"last");
  EXPECT_EQ(text1()->text(), "");

  text1()->setText(" over ");
  press();
  EXPECT_EQ(list_control().roster().count(), Roster::kCapacity);
  EXPECT_EQ(list()->model()->rowCount(), Roster::kCapacity);
  EXPECT_EQ(list_control().roster().entry_at(Roster::kCapacity - 1), u"last");
  // The refused text keeps its outer spaces too: the field is left exactly as typed, not replaced
  // by the trimmed ID.
  EXPECT_EQ(text1()->text(), " over ");
  EXPECT_TRUE(unexpected_boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Form1Handlers, PlayerEntry,
                         ::testing::Values(EntryKey::Return, EntryKey::KeypadEnter, EntryKey::CtrlM,
                                           EntryKey::Command1Click, EntryKey::AltS),
                         entry_key_name);

// A plain QLineEdit answers Enter with returnPressed and editingFinished and can pass the key on
// to its parent. Here the entry must be the key's only effect, so both signals and the presses
// reaching the form have to stay at zero.
TEST_F(Form1Handlers, EnterInTheFieldIsDiscardedOnceTheEntryIsMade) {
  QSignalSpy return_pressed(text1(), &QLineEdit::returnPressed);
  QSignalSpy editing_finished(text1(), &QLineEdit::editingFinished);
  KeyPressCounter passed_up;
  form->installEventFilter(&passed_up);
  text1()->setFocus();

  struct EnterKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  };
  const EnterKey enter_keys[] = {
      {Qt::Key_Return, Qt::NoModifier, "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
      {Qt::Key_M, Qt::ControlModifier, "\r"},
      // Some input methods send the Enter keys without their character.
      {Qt::Key_Return, Qt::NoModifier, ""},
      {Qt::Key_Enter, Qt::KeypadModifier, ""},
  };
  for (const EnterKey& enter_key : enter_keys) {
    SCOPED_TRACE(enter_key.key);
    text1()->setText("id");
    QTest::sendKeyEvent(QTest::Click, text1(), enter_key.key, enter_key.text, enter_key.modifiers);
    EXPECT_EQ(text1()->text(), "");
  }
  // One "id" per row of the table: each key press makes exactly one entry, including the presses
  // that carry no text.
  EXPECT_EQ(roster(), QStringList(std::size(enter_keys), "id"));
  EXPECT_EQ(return_pressed.count(), 0);
  EXPECT_EQ(editing_finished.count(), 0);
  EXPECT_EQ(passed_up.presses, 0);
  form->removeEventFilter(&passed_up);
}

TEST_F(Form1Handlers, OtherKeysTypeIntoTheFieldAsUsual) {
  text1()->setFocus();
  text1()->clear();
  QTest::keyClicks(text1(), "Kim x");
  QTest::keyClick(text1(), Qt::Key_Backspace);
  // A key event with no known key code but with text, followed by an input method commit: two
  // different routes by which Hangul reaches the field.
  QTest::sendKeyEvent(QTest::Click, text1(), Qt::Key_unknown, QStringLiteral("홍"), Qt::NoModifier);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("길동"));
  QApplication::sendEvent(text1(), &composed);
  QTest::keyClick(text1(), Qt::Key_Space);

  // "Kim x" loses its x to Backspace, then gains 홍, 길동 and a space. The final space stays while
  // typing and goes only when Return makes the entry.
  EXPECT_EQ(text1()->text(), "Kim 홍길동 ");
  EXPECT_TRUE(roster().isEmpty());
  QTest::keyClick(text1(), Qt::Key_Return);
  EXPECT_EQ(roster(), QStringList{"Kim 홍길동"});
}

// ---- Removal and clearing

// A click on a row, with modifiers; or, for kShiftDown, Shift+Down in the list.
struct Gesture {
  int row;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
constexpr int kShiftDown = -1;

// The gestures run in order on a fresh copy of entries; left and still_selected are then the
// roster and the selected IDs expected after one removal.
struct RemovalCase {
  const char* name;
  QStringList entries;
  std::vector<Gesture> gestures;
  QStringList left;
  QStringList still_selected;
};

// Only the current row goes, even when several are selected. In "shift-click down", clicking row 1
// and shift-clicking row 3 selects B, C and D with D current, so D is removed while B and C stay
// selected. In the last case two Ctrl+clicks select and deselect D, yet leave it current, so D
// goes and A stays selected.
TEST_F(Form1Handlers, RemovesTheCurrentEntryOnlyWhateverIsSelected) {
  const QStringList five = {"A", "B", "C", "D", "E"};
  // The repeated A shows that removal works by position: taking row 2 leaves A, X, "", A, whereas
  // removing the first match would leave X, A, "", A.
  const QStringList with_twins = {"A", "X", "A", "", "A"};
  const RemovalCase cases[] = {
      {"first", five, {{0}}, {"B", "C", "D", "E"}, {}},
      {"last", five, {{4}}, {"A", "B", "C", "D"}, {}},
      {"a repeated ID, by its place", with_twins, {{2}}, {"A", "X", "", "A"}, {}},
      {"an empty entry", with_twins, {{3}}, {"A", "X", "A", "A"}, {}},
      {"shift-click down", five, {{1}, {3, Qt::ShiftModifier}}, {"A", "B", "C", "E"}, {"B", "C"}},
      {"shift-click up", five, {{3}, {1, Qt::ShiftModifier}}, {"A", "C", "D", "E"}, {"C", "D"}},
      {"shift+arrows", five, {{1}, {kShiftDown}, {kShiftDown}}, {"A", "B", "C", "E"}, {"B", "C"}},
      {"current but not selected",
       five,
       {{0}, {3, Qt::ControlModifier}, {3, Qt::ControlModifier}},
       {"A", "B", "C", "E"},
       {"A"}},
  };

  text2()->setPlainText("earlier result");
  for (const bool by_access_key : {false, true}) {
    for (const RemovalCase& removal : cases) {
      SCOPED_TRACE(std::string(removal.name) + (by_access_key ? " (Alt+D)" : " (click)"));
      set_roster(removal.entries);
      text1()->setText("typed");
      for (const Gesture& gesture : removal.gestures) {
        if (gesture.row == kShiftDown)
          QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
        else
          click_row(gesture.row, gesture.modifiers);
      }
      if (by_access_key)
        press_access_key("Command5", Qt::Key_D);
      else
        click("Command5");
      EXPECT_EQ(roster(), removal.left);
      EXPECT_EQ(selected_entries(), removal.still_selected);
      EXPECT_EQ(text1()->text(), "typed");
      EXPECT_EQ(text2()->toPlainText(), "earlier result");
    }
  }
  EXPECT_TRUE(fakes->messages.empty());
}

// Checks two ways of having no current entry: an empty roster, and a filled one whose current row
// was lost when the list was cleared. press_access_key still requires a click, so the button must
// remain usable even when it has nothing to remove.
TEST_F(Form1Handlers, RemovalWithNoCurrentEntryDoesNothing) {
  MessageBoxCloser unexpected_boxes([](int) { return CloseBy::Escape; });
  list()->setFocus();
  click("Command5");
  press_access_key("Command5", Qt::Key_D);
  EXPECT_TRUE(roster().isEmpty());

  enter({"A", "B", "C"});
  click_row(1);
  click("Command3");
  enter({"X", "Y"});
  // Stops here if a current row survived the clearing, because the removal below would then
  // rightly take an entry and prove nothing.
  ASSERT_FALSE(list()->currentIndex().isValid());
  click("Command5");
  EXPECT_EQ(roster(), QStringList({"X", "Y"}));
  EXPECT_TRUE(unexpected_boxes.shown.empty());
}

TEST_F(Form1Handlers, ClearingEmptiesTheRosterAtOnce) {
  MessageBoxCloser unexpected_boxes([](int) { return CloseBy::Escape; });
  text2()->setPlainText("earlier result");
  for (const bool by_access_key : {false, true}) {
    SCOPED_TRACE(by_access_key ? "Alt+T" : "click");
    // Each round ends with an empty roster, so the second starts from the same four entries.
    enter({"A", "", "A", "B"});
    text1()->setText("typed");
    click_row(1);
    // Rows 1 to 3 are selected and row 0 is not, so an empty roster afterwards shows that clearing
    // ignores the selection.
    click_row(3, Qt::ShiftModifier);
    if (by_access_key)
      press_access_key("Command3", Qt::Key_T);
    else
      click("Command3");
    EXPECT_TRUE(unexpected_boxes.shown.empty());
    EXPECT_TRUE(roster().isEmpty());
    EXPECT_EQ(text1()->text(), "typed");
    EXPECT_EQ(text2()->toPlainText(), "earlier result");
  }
}

// ---- Help

const QStringList kHelpTexts = {
    "게임 전용 토너먼트 대진표입니다",
    "선택지우기(Alt + D) Shift키로 여러개 지정 하실수있고 선택한 아이디를 지울수 있습니다",
    "모두지우기(Alt + T) 모든 아이디를 지웁니다",
    "입력(Alt + S) 적은 아이디를 입력시킵니다",
    "대진표짜기(Alt + M)랜덤적으로 대진표를 구성합니다",
    QString::fromUtf16(u"문의사항 : ☎" BRACKET_CONTACT_TELEPHONE),
};

// The ways to start the help: a click sent to the button itself, a click that passes through the
// window, and the access key.
enum class Trigger { ButtonClick, ClickThroughWindow, AccessKey };

struct HelpRun {
  const char* name;
  Trigger trigger;
  QList<CloseBy> close_by;  // taken in turn, box after box
};

class Form1HandlersHelp : public Form1Handlers {
 protected:
  // The access key is only sent here, without waiting for its click; run_help does the waiting.
  void trigger(Trigger how) {
    switch (how) {
      case Trigger::ButtonClick:
        click("Command6");
        break;
      case Trigger::ClickThroughWindow:
        click_through_window(button("Command6"));
        break;
      case Trigger::AccessKey:
        QTest::keyClick(key_target(), Qt::Key_H, Qt::AltModifier);
        break;
    }
  }

  // Runs the help to its end: the last box closed and no box open.
  void run_help(Trigger how, MessageBoxCloser& closer) {
    trigger(how);
    // Waiting for at least six boxes, not exactly six, lets a run with too many still end here and
    // fail later when the texts are compared. The second condition makes sure that the last box
    // has closed as well.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return closer.shown.size() >= 6 && !QApplication::activeModalWidget(); }, 60000));
    QTest::qWait(100);  // room for a box that should not come
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(closer.forced);
    // Offscreen there is no window manager to give the activation back once the boxes are gone.
    form->activateWindow();
    // The next run sends keys and clicks again, and these need the form to be the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Gives every control something that could be lost: a repeated ID, an empty entry as the current
  // row, and text in both fields.
  void set_scene() {
    enter({"A", "", "A"});
    click_row(1);
    text1()->setText("typed");
    text2()->setPlainText("earlier result");
  }

  void expect_scene_unchanged() {
    EXPECT_EQ(roster(), QStringList({"A", "", "A"}));
    EXPECT_EQ(list()->currentIndex().row(), 1);
    EXPECT_EQ(text1()->text(), "typed");
    EXPECT_EQ(text2()->toPlainText(), "earlier result");
    EXPECT_TRUE(fakes->started.empty());
    EXPECT_EQ(fakes->end_requests, 0);
  }
};

// The boxes must look and follow one another the same way however each is closed. boxes_open of 1
// shows that a box opens only after the one before it has gone, not on top of it.
TEST_F(Form1HandlersHelp, ShowsSixPlainBoxesOneAfterAnother) {
  const HelpRun runs[] = {
      {"click, OK", Trigger::ButtonClick, {CloseBy::OkButton}},
      {"Alt+H, Enter", Trigger::AccessKey, {CloseBy::Enter}},
      // Also shows that such a click reaches the button when no box is in front.
      {"click through the window, Esc", Trigger::ClickThroughWindow, {CloseBy::Escape}},
      {"click, close control", Trigger::ButtonClick, {CloseBy::CloseControl}},
      {"Alt+H, each way in turn",
       Trigger::AccessKey,
       {CloseBy::Escape, CloseBy::CloseControl, CloseBy::OkButton, CloseBy::Enter}},
  };
  set_scene();
  for (const HelpRun& run : runs) {
    SCOPED_TRACE(run.name);
    // The fakes collect messages across runs, so they are emptied for each run to hold only its
    // own six texts.
    fakes->messages.clear();
    list()->setFocus();
    // The remainder repeats a list shorter than the number of boxes: with four ways, box number 5
    // uses 5 % 4 = 1, the second way.
    MessageBoxCloser closer([&](int box) { return run.close_by[box % run.close_by.size()]; });
    run_help(run.trigger, closer);

    QStringList texts;
    for (const testing::ShownBox& shown : closer.shown) {
      texts << shown.text;
      EXPECT_EQ(shown.text_format, Qt::PlainText);
      EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
      EXPECT_TRUE(shown.icon_pixmap_null);
      EXPECT_EQ(shown.standard_buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      EXPECT_EQ(shown.button_count, 1);
      EXPECT_EQ(shown.informative_text, "");
      EXPECT_EQ(shown.detailed_text, "");
      EXPECT_EQ(shown.title, QString::fromUtf16(BRACKET_APP_TITLE));
      EXPECT_EQ(shown.modality, Qt::ApplicationModal);
      EXPECT_EQ(shown.boxes_open, 1);
    }
    EXPECT_EQ(texts, kHelpTexts);
    // The same texts are checked twice, once as seen on the boxes and once as recorded by the
    // fakes, so the two accounts must agree in wording and order.
    EXPECT_EQ(QStringList(fakes->messages.begin(), fakes->messages.end()), kHelpTexts);
    expect_scene_unchanged();
  }
}

// At each box every listed button, the label and the access keys are tried. A command that got
// through would show up as an extra help text, a changed roster or field, a started program or an
// end request, all of which are checked at the end.
TEST_F(Form1HandlersHelp, WhileABoxIsOpenTheWindowTakesNoCommand) {
  set_scene();
  list()->setFocus();
  bool trying = false;
  const auto try_everything = [&](int) {
    // A box that one of these opens is only closed: trying again from it would never end.
    if (trying) return;
    trying = true;
    for (const char* name :
         {"Command6", "command1", "Command2", "Command3", "Command4", "Command5", "Label1"})
      click_through_window(find(name));
    // Each key is sent twice: to wherever typing would go now, and directly to the form's window,
    // which lies behind the box.
    for (const Qt::Key key : {Qt::Key_H, Qt::Key_S, Qt::Key_M, Qt::Key_T, Qt::Key_Q, Qt::Key_D}) {
      QTest::keyClick(key_target(), key, Qt::AltModifier);
      QTest::keyClick(form->windowHandle(), key, Qt::AltModifier);
    }
    QTest::qWait(200);  // room for an access key's delayed click
    trying = false;
  };
  MessageBoxCloser closer([](int) { return CloseBy::OkButton; }, try_everything);
  run_help(Trigger::ButtonClick, closer);

  QStringList texts;
  for (const testing::ShownBox& shown : closer.shown) texts << shown.text;
  EXPECT_EQ(texts, kHelpTexts);
  EXPECT_EQ(fakes->messages.size(), 6u);
  expect_scene_unchanged();
}

// ---- Community link

struct LabelClick {
  const char* name;
  const char* label;
  Qt::MouseButton mouse_button;
  // When false, the button is pressed over the label but released outside it, which must not count
  // as a click.
  bool released_over_it;
  int starts;
};

// Only a left click that both starts and ends on Label1 opens the address; the other labels and
// mouse buttons start nothing.
TEST_F(Form1Handlers, LeftClickOnTheAddressOpensItOnce) {
  const LabelClick clicks[] = {
      {"left click on the address", "Label1", Qt::LeftButton, true, 1},
      {"right click", "Label1", Qt::RightButton, true, 0},
      {"middle click", "Label1", Qt::MiddleButton, true, 0},
      {"released outside", "Label1", Qt::LeftButton, false, 0},
      {"Label2", "Label2", Qt::LeftButton, true, 0},
      {"Label3", "Label3", Qt::LeftButton, true, 0},
      {"Label4", "Label4", Qt::LeftButton, true, 0},
  };
  const std::pair<QString, WindowState> start = {"explorer.exe " + kCommunityAddress,
                                                 WindowState::MinimizedWithFocus};
  enter({"A", "B"});
  text1()->setText("typed");
  text2()->setPlainText("earlier result");

  for (const LabelClick& label_click : clicks) {
    SCOPED_TRACE(label_click.name);
    fakes->started.clear();
    QWidget* label = find(label_click.label);
    const QPoint over_it = label->mapTo(form.get(), label->rect().center());
    // A point 8 pixels above the label's top edge, halfway across it, given in the form's
    // coordinates.
    const QPoint outside = label->mapTo(form.get(), QPoint(label->width() / 2, -8));  // Label2
    // Press and release are sent separately so that they can happen at different points, and
    // through the window so that Qt decides which widget receives them.
    QTest::mousePress(form->windowHandle(), label_click.mouse_button, Qt::NoModifier, over_it);
    QTest::mouseRelease(form->windowHandle(), label_click.mouse_button, Qt::NoModifier,
                        label_click.released_over_it ? over_it : outside);
    // Must be an ASSERT: the code below reads started[0], which does not exist if nothing was
    // started.
    ASSERT_EQ(fakes->started.size(), static_cast<std::size_t>(label_click.starts));
    if (label_click.starts == 1) {
      EXPECT_EQ(fakes->started[0], start);
      EXPECT_EQ(static_cast<int>(fakes->started[0].second), 2);  // the shell's "minimized"
    }
  }

  fakes->started.clear();
  // Three clicks in a row give three starts, so neither an earlier start nor a quick repeat
  // suppresses a later one.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(find("Label1"), Qt::LeftButton);
  EXPECT_EQ(fakes->started, decltype(fakes->started)(3, start));

  EXPECT_EQ(roster(), QStringList({"A", "B"}));
  EXPECT_EQ(text1()->text(), "typed");
  EXPECT_EQ(text2()->toPlainText(), "earlier result");
  EXPECT_TRUE(fakes->messages.empty());
  EXPECT_EQ(fakes->end_requests, 0);
}

// Catches what would go to the desktop's handler for web addresses. There is no moc here, so
// a signal that carries a QUrl stands in for the receiving slot.
class OpenedAddresses {
 public:
  // Qt calls the handler by its name, which for this object emits the signal, and the connected
  // lambda then stores the address. FullyEncoded keeps percent escapes, so the stored text can be
  // compared with the original string. Only https addresses are caught.
  OpenedAddresses() {
    QObject::connect(&receiver_, &QTextDocument::baseUrlChanged,
                     [this](const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); });
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receiver_, "baseUrlChanged");
  }
  // The handler is registered for the whole process, so it has to be withdrawn before receiver_ is
  // destroyed; the destructor body runs ahead of the members' destruction.
  ~OpenedAddresses() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

  QStringList opened;

 private:
  QTextDocument receiver_;
};

// The address after "explorer.exe " must arrive unchanged, including percent escapes, query and
// fragment; decoding or encoding it a second time would alter the second example.
TEST(Form1HandlersStartProgram, HandsTheShellsAddressToTheDesktop) {
  OpenedAddresses desktop;
  const QString addresses[] = {
      kCommunityAddress,
      QStringLiteral("https://community.example.org/quessa/%ED%81%B4?page=2&sort=new#top"),
  };
  for (const QString& address : addresses) {
    SCOPED_TRACE(address.toStdString());
    desktop.opened.clear();
    EXPECT_TRUE(start_program("explorer.exe " + address, WindowState::MinimizedWithFocus));
    EXPECT_EQ(desktop.opened, QStringList{address});
  }
}

// The program name and the space after it are both required: a bare address, the name alone, and
// the name joined directly to the address are refused, as are other programs. The catcher is
// installed so that anything opened by mistake is seen.
TEST(Form1HandlersStartProgram, OpensNothingForAnotherCommandLine) {
  OpenedAddresses desktop;
  const QString other_lines[] = {
      "",
      kCommunityAddress,
      "explorer.exe",
      "explorer.exe" + kCommunityAddress,
      "cmd.exe /c start " + kCommunityAddress,
      "iexplore.exe " + kCommunityAddress,
      "notepad.exe " + kCommunityAddress,
  };
  for (const QString& line : other_lines) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_FALSE(start_program(line, WindowState::MinimizedWithFocus));
  }
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// Covers the whole path, from a click on the label through the window's own way of starting
// programs to the desktop's handler, with no fakes in between.
TEST(Form1HandlersStartProgram, TheRealWindowOpensTheCommunityAddress) {
  OpenedAddresses desktop;
  Form1 window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::mouseClick(window.findChild<QWidget*>("Label1"), Qt::LeftButton);
  EXPECT_EQ(desktop.opened, QStringList{kCommunityAddress});
}

}  // namespace
}  // namespace bracket
