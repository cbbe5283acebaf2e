// A seeded random session through the real window: thousands of user actions, with the roster,
// both fields and the recorded effects predicted after each one. A failure names its seed;
// BRACKET_SESSION_SEED=<seed> replays that one alone.

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "settings.hpp"
#include "support/message_boxes.hpp"
#include "support/reference_draw.hpp"
#include "support/window_fixture.hpp"

namespace bracket {
namespace {

using namespace std::literals;
using testing::CloseBy;
using testing::MessageBoxCloser;
using testing::ScriptedRandom;
using testing::WindowTest;

constexpr int kCapacity = 32767;
constexpr int kLimitOfText1 = std::numeric_limits<int>::max();
constexpr int kSessionActions = 3000;
constexpr int kNearlyFullActions = 400;
// Leaves seven free rows, so a short session soon reaches the capacity and the refusals.
constexpr int kNearlyFullStart = kCapacity - 7;
// Well past QLineEdit's default limit of 32767, so a field that kept the default would cut the
// text and fail the comparison.
constexpr qsizetype kLongText = 100000;
// Slow builds stop early rather than time out; how far a session got is printed.
constexpr auto kTimeBudget = std::chrono::seconds(60);

// Base 0 accepts decimal and 0x notation alike; a value that does not parse becomes seed 0.
std::vector<std::uint32_t> session_seeds() {
  const QByteArray chosen = qgetenv("BRACKET_SESSION_SEED");
  if (!chosen.isEmpty()) return {chosen.toUInt(nullptr, 0)};
  return {20240611u, 3141592653u};
}

// Goes by the view's length, not by a terminator, so a piece that is a single NUL character keeps
// its one unit.
QString q(std::u16string_view text) { return QStringView(text).toString(); }

// A text short enough for a failure message, with its control characters visible.
std::string brief(const QString& text) {
  QString shown;
  for (const QChar c : text.left(40)) {
    if (c.category() == QChar::Other_Control || c == QChar::ParagraphSeparator ||
        c == QChar::LineSeparator)
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    else
      shown += c;
  }
  if (text.size() > 40) shown += QStringLiteral("...");
  return QStringLiteral("\"%1\" (%2 units)").arg(shown).arg(text.size()).toStdString();
}

::testing::AssertionResult same_text(const QString& actual, const QString& expected) {
  // Used in place of EXPECT_EQ on the strings, which would print texts of 100000 units in full.
  if (actual == expected) return ::testing::AssertionSuccess();
  // Stops at the end of the shorter text, so when one is a prefix of the other the reported unit
  // is the shorter length. For "abc" against "abd" it is unit 2.
  const auto split = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const qsizetype at = split.first - actual.begin();
  return ::testing::AssertionFailure()
         << "differs from unit " << at << ": " << brief(actual.mid(at)) << " instead of "
         << brief(expected.mid(at)) << "; lengths " << actual.size() << " and " << expected.size();
}

// The session's source of chance. It takes mt19937's output directly, whose sequence the standard
// fixes, rather than a standard distribution, whose results differ between libraries; a seed
// therefore replays the same rolls elsewhere.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Gives 0 to n - 1; n must be above zero, as it is the divisor.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  bool one_in(int n) { return below(n) == 0; }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }
  // Values for the draw's picks, with both ends of [0, 1) among them.
  float unit() {
    switch (below(8)) {
      case 0:
        return 0.0f;
      case 1:
        return 0x1.fffffep-1f;
      default:
        // 24 random bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing
        // rounds up to 1.
        return static_cast<float>(engine_() >> 8) * 0x1p-24f;
    }
  }

 private:
  std::mt19937 engine_;
};

constexpr std::u16string_view kIds[] = {
    u"김철수", u"이영희", u"Quessa",    u"Tarvo",    u"박지성",  u"DarkTemplar",  u"홍길동",
    u"저그왕", u"ㅋㅋㅋ", u"Player_07", u"최강테란", u"[QS]Ace", u"Ｑｕｅｓｓａ", u"나는야 테란",
};

// Keys that carry text. A control character never goes into the field (a CR is Enter, as
// Ctrl+M is); everything else does.
constexpr std::u16string_view kKeyTexts[] = {
    u"한",   u"글",   u"ㄱ",   u"ㅏ",     u"é",      u"ß",      u"Ж",      u"中", u"😀",
    u"🎮",    u"𠀀",   u"𝄞",    u"\u3000", u"\u00a0", u"\u200b", u"\ue000", u" ",  u"#",
    u"\x01", u"\x1b", u"\x7f", u"\t",     u"\n",     u"\0"sv,   u"\r",
};

// What an input method or a paste puts in: whole syllables, emoji sequences, and the line
// breaks, tabs and other control characters that keys alone never get into the field.
constexpr std::u16string_view kCommitPieces[] = {
    u"한글",    u"선수",       u"김",        u"😀",      u"👍🏽", u"🇰🇷",   u"👨‍👩‍👧",
    u"e\u0301", u"\U0010FFFD", u"\t",        u"\n",     u"\r",       u"\r\n", u"\u2028",
    u"\u2029",  u"\x01",       u"\0"sv,      u"\u00a0", u"\u3000",   u"  ",   u"\ufeff",
    u"\ufffe",  u" vs ",       u"부전승 : ", u"vs",
};

// In the order in which Unicode numbers the initials of its syllables, since composition_of
// indexes it by that number.
constexpr std::u16string_view kInitialJamo = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";

bool is_hangul_syllable(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

// How a Korean input method shows a syllable while it is being typed: the initial, then the
// initial and vowel, then the whole syllable.
QStringList composition_of(QChar syllable) {
  // Syllables run in blocks of 588 per initial and 28 per vowel. For 한, U+D55C, the index is
  // 10588: 10588 / 588 = 18 gives ㅎ, and 10588 / 28 * 28 = 10584 gives 하, so the steps are ㅎ, 하,
  // 한. Any character outside the syllable range would index past the jamo, so callers test it
  // first.
  const int index = syllable.unicode() - 0xAC00;
  const QChar initial(kInitialJamo[static_cast<std::size_t>(index / 588)]);
  const QChar open(static_cast<char16_t>(0xAC00 + index / 28 * 28));
  QStringList steps{QString(initial), QString(open)};
  // A syllable with no final consonant is already complete at the second step.
  if (open != syllable) steps << QString(syllable);
  return steps;
}

// The ID that Text1's text makes: the text less its spaces and ideographic spaces at both ends.
QString player_id(const QString& typed) {
  // Only these two characters count; a tab, a line break or a no-break space at either end stays
  // in the ID.
  const auto space = [](QChar c) { return c == u' ' || c == u'\u3000'; };
  qsizetype first = 0;
  qsizetype last = typed.size();
  while (first < last && space(typed[first])) ++first;
  while (last > first && space(typed[last - 1])) --last;
  // Text made only of spaces leaves first equal to last and gives an empty ID, which is still
  // entered as a row.
  return typed.mid(first, last - first);
}

// Text2's document after the draw text is put in: CR LF ends a line, and so does any CR, LF or
// paragraph separator left inside an entry; the document keeps a paragraph separator for each.
QString as_document_text(const std::u16string& drawn) {
  const QString text = q(drawn).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Needed even after the replacement above: an entry that ends in CR, followed by the line's
    // own CR LF, leaves CR LF here and counts as one break.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    const bool breaks = c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator;
    shown += breaks ? QChar(QChar::ParagraphSeparator) : c;
  }
  return shown;
}

// toRawText() keeps paragraph separators and no-break spaces as they are, where toPlainText()
// would turn them into line feeds and ordinary spaces and hide a difference.
QString document_text(const QPlainTextEdit& edit) { return edit.document()->toRawText(); }

// Text1 as the test expects it: its text, where typing goes in and how much it replaces.
struct EntryField {
  QString text;
  qsizetype at = 0;
  qsizetype replaced = 0;

  // With a selection the cursor may be at either end of it, so the place where typing goes in is
  // the selection's start.
  static EntryField of(const QLineEdit& edit) {
    if (edit.hasSelectedText()) return {edit.text(), edit.selectionStart(), edit.selectionLength()};
    return {edit.text(), edit.cursorPosition(), 0};
  }

  // Typed text replaces the selection and goes in as far as the field's limit allows.
  void type(const QString& typed) {
    // The selection goes first, because the room it frees counts for the new text.
    text.remove(at, replaced);
    replaced = 0;
    const qsizetype room = std::max<qsizetype>(kLimitOfText1 - text.size(), 0);
    const QString fits = typed.left(room);
    text.insert(at, fits);
    at += fits.size();
  }
};

enum class Action {
  TypeAscii,
  TypeKeys,
  ComposeHangul,
  Commit,
  Paste,
  LongText,
  EditKeys,
  Enter,
  ClickButton,
  AccessKey,
  ClickRow,
  ClickBelowRows,
  ListKeys,
  Tab,
  TypeInResult,
  ClickLabel,
  Resize,
  Minimise,
  Maximise,
  Restore,
};

// A weight is a share of the table's total, not a percentage; the name opens the action's line in
// the failure log.
struct Weighted {
  Action action;
  int weight;
  const char* name;
};

constexpr Weighted kActionMix[] = {
    {Action::TypeAscii, 12, "type ASCII"},
    {Action::TypeKeys, 7, "type keys with text"},
    {Action::ComposeHangul, 6, "compose Hangul"},
    {Action::Commit, 6, "input method commit"},
    {Action::Paste, 3, "paste"},
    {Action::LongText, 1, "long text"},
    {Action::EditKeys, 6, "editing keys"},
    {Action::Enter, 14, "Enter in Text1"},
    {Action::ClickButton, 13, "click a button"},
    {Action::AccessKey, 2, "access key"},
    {Action::ClickRow, 8, "click a row"},
    {Action::ClickBelowRows, 1, "click below the rows"},
    {Action::ListKeys, 4, "keys in the list"},
    {Action::Tab, 4, "Tab"},
    {Action::TypeInResult, 4, "type in Text2"},
    {Action::ClickLabel, 2, "click a label"},
    {Action::Resize, 1, "resize"},
    {Action::Minimise, 1, "minimise"},
    {Action::Maximise, 1, "maximise"},
    {Action::Restore, 1, "restore"},
};

// One of the buttons that a session may press, by mouse or by access key.
struct ButtonUse {
  const char* name;
  Qt::Key access_key;
  int weight;
  int weight_nearly_full;  // no draws or clears, so that the roster stays at its capacity
};

// The order is part of the meaning: expect_press() switches on the position in this table, so a
// moved row would predict another button's effect.
constexpr ButtonUse kButtons[] = {
    {"command1", Qt::Key_S, 4, 6}, {"Command2", Qt::Key_M, 2, 0}, {"Command3", Qt::Key_T, 1, 0},
    {"Command4", Qt::Key_Q, 1, 1}, {"Command5", Qt::Key_D, 4, 4}, {"Command6", Qt::Key_H, 1, 1},
};

// One press of Command6 is expected to show this many message boxes, one after another.
constexpr int kHelpBoxes = 6;

// Runs a model beside the real window. Each action first works out what it should change in the
// expected roster, texts and counters, then sends the real events; run() lets the event loop
// settle and check() compares the two. Where the outcome is Qt's own editing, the expectation is
// read back from the control instead, and the rest of the model must still hold.
class SessionTest : public WindowTest, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A fatal failure in the base SetUp() returns only from that function, so it has to be tested
    // for here before the controls are used.
    ASSERT_FALSE(HasFatalFailure());
    list_ = list();
    text1_ = text1();
    text2_ = text2();
    expected_text1_ = text1_->text();
    expected_text2_ = document_text(*text2_);
  }

  // Takes the roster to the given size the way a user does, one ID and Enter at a time.
  void fill_to(int count) {
    // Continues from the rows already there. The count must not exceed the capacity, because each
    // ID is added to the model without asking whether the window would refuse it.
    for (int i = static_cast<int>(roster_.size()); i < count; ++i) {
      const QString id = QStringLiteral("선수%1").arg(i, 5, 10, QChar(u'0'));
      text1_->setText(id);
      QTest::keyClick(text1_, Qt::Key_Return);
      roster_.push_back(id);
    }
    // The last accepted entry left the field empty.
    expected_text1_.clear();
    check();
  }

  // Performs up to the given number of actions and stops at the first failure or when the time
  // budget is spent. Stopping early for time is no failure; the printed line and the recorded
  // property tell how far it got.
  void run(int actions, bool nearly_full) {
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    for (; done < actions && std::chrono::steady_clock::now() - start < kTimeBudget; ++done) {
      // A minimised window cannot be clicked, so the next action is then a restore instead of a
      // random choice.
      const Weighted& chosen = minimised_ ? restore_ : choose();
      what_ = chosen.name;
      perform(chosen.action, nearly_full);
      // Lets late effects, such as layout and repainting, arrive before the comparison.
      QCoreApplication::processEvents();
      remember(done);
      // Set up only now because perform() adds its details to what_ as it goes.
      SCOPED_TRACE(::testing::Message() << "action " << done << ": " << what_);
      if (!HasFailure()) check();
      // Once the model and the window disagree, later differences would only be consequences, so
      // the last actions are printed and the session ends.
      if (HasFailure()) {
        for (const std::string& earlier : recent_) std::cout << "  " << earlier << '\n';
        break;
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "seed " << GetParam() << ": " << done << " actions in " << took.count() << " s; "
              << draws_ << " draws (largest " << largest_draw_ << "), " << refusals_
              << " refused entries, " << boxes_ << " help boxes, longest entry " << longest_entry_
              << " units\n";
    RecordProperty("actions", done);
  }

 private:
  // Subtracts weights until the roll falls inside one. The weights add up to 97; a roll of 15
  // passes TypeAscii's 12 and, with 3 left, lands in TypeKeys' 7.
  const Weighted& choose() {
    int total = 0;
    for (const Weighted& entry : kActionMix) total += entry.weight;
    int roll = dice_.below(total);
    for (const Weighted& entry : kActionMix) {
      if (roll < entry.weight) return entry;
      roll -= entry.weight;
    }
    return kActionMix[0];
  }

  int choose_button(bool nearly_full) {
    int total = 0;
    for (const ButtonUse& use : kButtons)
      total += nearly_full ? use.weight_nearly_full : use.weight;
    int roll = dice_.below(total);
    // Needs no bound, because the roll is below the sum of the weights. A weight of zero is never
    // chosen: nearly full, a roll of 6 uses up command1's 6, passes two zeros and stops at
    // Command4.
    for (int i = 0;; ++i) {
      const int weight = nearly_full ? kButtons[i].weight_nearly_full : kButtons[i].weight;
      if (roll < weight) return i;
      roll -= weight;
    }
  }

  void perform(Action action, bool nearly_full) {
    switch (action) {
      case Action::TypeAscii:
        return type_ascii();
      case Action::TypeKeys:
        return type_keys();
      case Action::ComposeHangul:
        return compose_hangul();
      case Action::Commit:
        return commit(random_commit());
      case Action::Paste:
        return paste(random_commit());
      case Action::LongText:
        return dice_.one_in(2) ? commit(long_text()) : paste(long_text());
      case Action::EditKeys:
        return edit_keys();
      case Action::Enter:
        return enter();
      case Action::ClickButton:
        return click_button(choose_button(nearly_full));
      case Action::AccessKey:
        return press_access_key(choose_button(nearly_full));
      case Action::ClickRow:
        return click_row();
      case Action::ClickBelowRows:
        return click_below_rows();
      case Action::ListKeys:
        return list_keys();
      case Action::Tab:
        return tab();
      case Action::TypeInResult:
        return type_in_result();
      case Action::ClickLabel:
        return click_label();
      case Action::Resize:
        // Never smaller than the designed 450 by 516, so that the controls stay within reach of
        // the mouse.
        form->resize(450 + dice_.below(700), 516 + dice_.below(500));
        return;
      case Action::Minimise:
        form->showMinimized();
        minimised_ = true;
        return;
      case Action::Maximise:
        form->showMaximized();
        return;
      case Action::Restore:
        form->showNormal();
        minimised_ = false;
        return;
    }
  }

  // Where the user clicks to type into a field, unless it has the focus already.
  void focus_field(QWidget* field, QWidget* clicked) {
    // The click moves the cursor, so callers must read EntryField::of() after this and not before.
    if (QApplication::focusWidget() == field) return;
    const QRect inside = clicked->rect().adjusted(3, 3, -3, -3);
    // The lower bound of 1 keeps a very small widget from handing below() a zero.
    const QPoint at(inside.left() + dice_.below(std::max(inside.width(), 1)),
                    inside.top() + dice_.below(std::max(inside.height(), 1)));
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, at);
  }
  void focus_text1() { focus_field(text1_, text1_); }

  void type_ascii() {
    focus_text1();
    QString typed;
    // One to twelve characters from "!" to "~", with a space one time in five, so that IDs with
    // blanks at their ends and inside come up often.
    for (int n = 1 + dice_.below(12); n > 0; --n)
      typed += dice_.one_in(5) ? QChar(u' ') : QChar(static_cast<char16_t>(0x21 + dice_.below(94)));
    what_ += ' ' + brief(typed);
    // Taken before the keys are sent, since the prediction starts from the selection and cursor
    // that they will meet.
    EntryField field = EntryField::of(*text1_);
    QTest::keyClicks(text1_, typed);
    field.type(typed);
    expected_text1_ = field.text;
  }

  QString random_key_text() {
    if (dice_.one_in(4)) return QChar(static_cast<char16_t>(0xAC00 + dice_.below(11172)));
    return q(dice_.pick(kKeyTexts));
  }

  void type_keys() {
    focus_text1();
    EntryField field = EntryField::of(*text1_);
    for (int n = 1 + dice_.below(6); n > 0; --n) {
      const QString key = random_key_text();
      what_ += ' ' + brief(key);
      // The key code is unknown on purpose, so the field has only the text to go by.
      QTest::sendKeyEvent(QTest::Press, text1_, Qt::Key_unknown, key, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, text1_, Qt::Key_unknown, key, Qt::NoModifier);
      // A CR counts as Enter and may empty the field halfway through the sequence, after which the
      // following keys start a new text. Other control characters are expected to leave no trace.
      if (key == u"\r")
        expect_entry(field);
      else if (key.front().category() != QChar::Other_Control)
        field.type(key);
    }
    expected_text1_ = field.text;
  }

  // Preedit text is only displayed and does not count as the field's text until it is committed.
  // An empty commit therefore means a step of the composition and nothing else.
  void send_input_method(QWidget* field, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty()) event.setCommitString(commit);
    QApplication::sendEvent(field, &event);
  }

  QString random_syllables() {
    if (dice_.one_in(2)) {
      QString id;
      // Draws again until the ID starts with a whole syllable; "Quessa" and the bare jamo "ㅋㅋㅋ"
      // are rejected.
      do {
        id = q(dice_.pick(kIds));
      } while (!is_hangul_syllable(id.front()));
      return id;
    }
    QString syllables;
    for (int n = 1 + dice_.below(4); n > 0; --n)
      syllables += QChar(static_cast<char16_t>(0xAC00 + dice_.below(11172)));
    return syllables;
  }

  // Typed the Korean way: each syllable composed in the input method, then committed.
  void compose_hangul() {
    focus_text1();
    const QString syllables = random_syllables();
    what_ += ' ' + brief(syllables);
    EntryField field = EntryField::of(*text1_);
    for (const QChar c : syllables) {
      // An ID may hold a space, as "나는야 테란" does; it is committed without being composed.
      if (is_hangul_syllable(c))
        for (const QString& step : composition_of(c)) send_input_method(text1_, step, {});
      send_input_method(text1_, {}, QString(c));
      // The model changes only at the commit, since the composition steps before it must not alter
      // the text.
      field.type(QString(c));
    }
    expected_text1_ = field.text;
  }

  QString random_commit() {
    QString text;
    for (int n = 1 + dice_.below(4); n > 0; --n)
      text += dice_.one_in(3) ? q(dice_.pick(kIds)) : q(dice_.pick(kCommitPieces));
    return text;
  }

  QString long_text() {
    QString text;
    text.reserve(kLongText + 16);
    while (text.size() < kLongText) text += random_commit();
    return text.left(kLongText);  // may end in half a surrogate pair, as a cut paste does
  }

  void commit(const QString& text) {
    focus_text1();
    what_ += ' ' + brief(text);
    EntryField field = EntryField::of(*text1_);
    send_input_method(text1_, {}, text);
    field.type(text);
    expected_text1_ = field.text;
  }

  void paste(const QString& text) {
    focus_text1();
    what_ += " Ctrl+V " + brief(text);
    QApplication::clipboard()->setText(text);
    EntryField field = EntryField::of(*text1_);
    QTest::keyClick(text1_, Qt::Key_V, Qt::ControlModifier);
    // The clipboard text is expected to go in unaltered, line breaks and control characters
    // included.
    field.type(text);
    expected_text1_ = field.text;
  }

  // Keys that move, select or delete; what they leave is Qt's business, the rest must stay.
  void edit_keys() {
    struct EditKey {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* name;
    };
    static constexpr EditKey kEditKeys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Del"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    focus_text1();
    for (int n = 1 + dice_.below(4); n > 0; --n) {
      const EditKey& key = dice_.pick(kEditKeys);
      what_ += ' ';
      what_ += key.name;
      QTest::keyClick(text1_, key.key, key.modifiers);
    }
    expected_text1_ = text1_->text();
  }

  // Predicts an entry by Enter or by command1. At capacity the field and the roster stay as they
  // are; otherwise the trimmed text becomes the last row and the field is emptied. Duplicates and
  // empty IDs are accepted like any other.
  void expect_entry(EntryField& field) {
    if (static_cast<int>(roster_.size()) == kCapacity) {
      ++refusals_;  // the text stays for the user
      return;
    }
    roster_.push_back(player_id(field.text));
    longest_entry_ = std::max(longest_entry_, roster_.back().size());
    field = EntryField{};
  }

  void enter() {
    focus_text1();
    EntryField field = EntryField::of(*text1_);
    // Predicted before the key, because afterwards an accepted text is gone from the field.
    expect_entry(field);
    expected_text1_ = field.text;
    switch (dice_.below(3)) {
      case 0:
        what_ += " Return";
        QTest::keyClick(text1_, Qt::Key_Return);
        break;
      case 1:
        what_ += " keypad Enter";
        QTest::keyClick(text1_, Qt::Key_Enter, Qt::KeypadModifier);
        break;
      default:
        what_ += " Ctrl+M";
        // The CR is passed as the event's text, and the model expects the same entry as from
        // Return.
        QTest::sendKeyEvent(QTest::Click, text1_, Qt::Key_M, QStringLiteral("\r"),
                            Qt::ControlModifier);
        break;
    }
  }

  QPushButton* button(int index) { return find<QPushButton>(kButtons[index].name); }

  // What pressing the button is to do, recorded before it is pressed.
  void expect_press(int index) {
    what_ += ' ';
    what_ += kButtons[index].name;
    switch (index) {
      case 0: {
        EntryField field = EntryField::of(*text1_);
        expect_entry(field);
        expected_text1_ = field.text;
        break;
      }
      case 1:
        // Has to come before the press, since it also installs the random values that the window's
        // draw will use.
        expect_draw();
        break;
      case 2:
        roster_.clear();
        break;
      case 3:
        ++end_requests_;
        break;
      case 4:
        // The model does not track the current row, so it is read from the list before the press.
        // With no current row, -1, nothing is expected to be deleted.
        if (const int current = list_->currentIndex().row(); current >= 0) {
          what_ += " row " + std::to_string(current);
          roster_.erase(roster_.begin() + current);
        }
        break;
      case 5:
        boxes_ += kHelpBoxes;
        break;
    }
  }

  // Predicts Text2 by running the reference draw on the model's roster, then empties that roster.
  void expect_draw() {
    const std::size_t n = roster_.size();
    // At least one value even for an empty roster, so the scripted source is never built from an
    // empty list.
    std::vector<float> values(std::max<std::size_t>(n, 1));
    for (float& value : values) value = dice_.unit();
    fakes->random = ScriptedRandom(values);
    // A second source with the same values, so that the reference consumes its own copy and leaves
    // the window's count of taken values alone.
    ScriptedRandom replay(values);
    std::vector<std::u16string> entries;
    entries.reserve(n);
    for (const QString& entry : roster_) entries.push_back(entry.toStdU16String());
    expected_text2_ = as_document_text(testing::reference_draw(entries, replay));
    // Kept for check_draw(), which reads the result back against the entries that went in.
    drawn_ = std::move(roster_);
    roster_.clear();
    draw_pending_ = true;
    ++draws_;
    largest_draw_ = std::max(largest_draw_, n);
  }

  void click_button(int index) {
    expect_press(index);
    QTest::mouseClick(button(index), Qt::LeftButton);
  }

  void press_access_key(int index) {
    // Qt delivers shortcuts only in the active window.
    if (QApplication::activeWindow() != form.get()) {
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* keys_to = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    what_ += " Alt from ";
    what_ += keys_to->objectName().toStdString();
    // Listening starts before the key is sent, so that a press which comes at once is counted too.
    QSignalSpy clicked(button(index), &QAbstractButton::clicked);
    expect_press(index);
    QTest::keyClick(keys_to, kButtons[index].access_key, Qt::AltModifier);
    // The button is pressed with an animation, from the event loop.
    ASSERT_TRUE(clicked.count() == 1 || clicked.wait(5000)) << "no button was pressed";
  }

  void click_row() {
    const int rows = static_cast<int>(roster_.size());
    // This cannot go back and forth for ever: click_below_rows() returns here only if it finds a
    // row, and then there are rows to choose from.
    if (rows == 0) return click_below_rows();
    const int row = dice_.below(rows);
    // Having no modifier is listed twice, so half of the clicks are plain ones.
    static constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                           Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::KeyboardModifiers modifiers = dice_.pick(kModifiers);
    what_ +=
        " row " + std::to_string(row) + (modifiers == Qt::NoModifier ? "" : " with a modifier");
    const QModelIndex index = list_->model()->index(row, 0);
    list_->scrollTo(index);
    // A row may be only partly in view, so the click aims at the middle of the part that shows.
    const QRect target = list_->visualRect(index).intersected(list_->viewport()->rect());
    ASSERT_FALSE(target.isEmpty()) << "row " << row << " is not in view";
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, modifiers, target.center());
    EXPECT_EQ(list_->currentIndex().row(), row);
  }

  void click_below_rows() {
    QWidget* viewport = list_->viewport();
    // Close to the bottom edge, which is free of rows as long as the list is not filled down to
    // there.
    const QPoint at(5, viewport->height() - 3);
    if (list_->indexAt(at).isValid()) return click_row();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
  }

  void list_keys() {
    // With no rows this falls through to a click on the empty area.
    if (QApplication::focusWidget() != list_) click_row();
    static constexpr Qt::Key kKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up};
    for (int n = 1 + dice_.below(3); n > 0; --n)
      QTest::keyClick(list_, dice_.pick(kKeys),
                      dice_.one_in(3) ? Qt::ShiftModifier : Qt::NoModifier);
  }

  void tab() {
    for (int n = 1 + dice_.below(3); n > 0; --n) {
      // Looked up for every press, because the one before has moved the focus.
      QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
      if (dice_.one_in(3))
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
      else
        QTest::keyClick(focus, Qt::Key_Tab);
    }
  }

  void type_in_result() {
    // In a scroll area the mouse events belong to the viewport, while the focus belongs to the
    // edit itself.
    focus_field(text2_, text2_->viewport());
    switch (dice_.below(3)) {
      case 0: {
        QString typed;
        for (int n = 1 + dice_.below(10); n > 0; --n)
          typed += QChar(static_cast<char16_t>(0x20 + dice_.below(95)));
        QTest::keyClicks(text2_, typed);
        if (dice_.one_in(2)) QTest::keyClick(text2_, Qt::Key_Return);
        break;
      }
      case 1:
        for (int n = 1 + dice_.below(4); n > 0; --n) {
          const QString key = random_key_text();
          QTest::sendKeyEvent(QTest::Press, text2_, Qt::Key_unknown, key, Qt::NoModifier);
          QTest::sendKeyEvent(QTest::Release, text2_, Qt::Key_unknown, key, Qt::NoModifier);
        }
        break;
      default:
        send_input_method(text2_, {}, random_commit());
        break;
    }
    // What typing makes of the text is taken as it is; the point is that the roster, Text1 and the
    // counters do not change with it.
    expected_text2_ = document_text(*text2_);
  }

  void click_label() {
    static constexpr const char* kLabels[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* name = dice_.pick(kLabels);
    const bool left = !dice_.one_in(5);
    what_ += ' ';
    what_ += name;
    if (!left) what_ += " with the right button";
    auto* label = find<QLabel>(name);
    QTest::mouseClick(label, left ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier,
                      label->rect().center());
    // A right click, or a click on another label, must start nothing, which check() finds out from
    // the unchanged count.
    if (left && label->objectName() == "Label1") {
      ++started_;
      ASSERT_FALSE(fakes->started.empty());
      EXPECT_EQ(fakes->started.back().first,
                QStringLiteral("explorer.exe ") + QString::fromUtf16(BRACKET_COMMUNITY_ADDRESS));
      EXPECT_EQ(fakes->started.back().second, WindowState::MinimizedWithFocus);
    }
  }

  void remember(int index) {
    recent_.push_back(std::to_string(index) + ": " + what_);
    // Twelve actions are kept for the failure log, so a long session does not bury the useful end.
    if (recent_.size() > 12) recent_.pop_front();
  }

  // Compares the whole window with the model after each action, not only the part that the action
  // touched, so unwanted side effects show at once.
  void check() {
    const QAbstractItemModel& rows = *list_->model();
    ASSERT_LE(rows.rowCount(), kCapacity);
    // Fatal, because the loop below uses the window's row numbers to index the model.
    ASSERT_EQ(rows.rowCount(), static_cast<int>(roster_.size()));
    for (int row = 0; row < rows.rowCount(); ++row) {
      const QString shown = rows.index(row, 0).data().toString();
      ASSERT_TRUE(shown == roster_[static_cast<std::size_t>(row)])
          << "row " << row << ": "
          << same_text(shown, roster_[static_cast<std::size_t>(row)]).message();
    }
    EXPECT_TRUE(same_text(text1_->text(), expected_text1_)) << "Text1";
    EXPECT_TRUE(same_text(document_text(*text2_), expected_text2_)) << "Text2";
    // Must happen right after the draw, before a later action types into Text2.
    if (draw_pending_) check_draw();

    EXPECT_EQ(fakes->end_requests, end_requests_);
    EXPECT_EQ(fakes->started.size(), started_);
    EXPECT_EQ(fakes->messages.size(), boxes_);
    ASSERT_EQ(closer_.shown.size(), boxes_) << "help boxes shown";
    // Compares only the boxes added since the last check; the fatal size comparison above keeps
    // the index in range.
    for (std::size_t i = boxes_checked_; i < boxes_; ++i)
      EXPECT_EQ(closer_.shown[i].text, fakes->messages[i]);
    boxes_checked_ = boxes_;
    EXPECT_FALSE(closer_.forced);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  // Besides matching the draw made with the same values, the result is read back as lines
  // wherever no entry can be mistaken for a line break or a " vs ".
  void check_draw() {
    draw_pending_ = false;
    const std::size_t n = drawn_.size();
    EXPECT_EQ(fakes->random.reseeds, 1);
    // Two values per pair and none for the bye: five entries take 4, and so do four.
    EXPECT_EQ(fakes->random.taken, n / 2 * 2);
    // An entry that is just "vs" would be split as a separator, and so would one ending in " vs"
    // beside the real one. Padding each entry with spaces finds both cases.
    const bool readable = std::none_of(drawn_.begin(), drawn_.end(), [](const QString& entry) {
      return entry.contains(u'\r') || entry.contains(u'\n') ||
             entry.contains(QChar::ParagraphSeparator) ||
             (u' ' + entry + u' ').contains(QStringLiteral(" vs "));  // at either end too
    });
    if (!readable) return;
    // Each pairing line ends in a line break; the bye line, or nothing, follows the last one.
    const QStringList lines = document_text(*text2_).split(QChar::ParagraphSeparator);
    // Five entries give two pairings and a bye, four give two pairings and an empty last line:
    // three lines either way. An empty roster gives a single empty line.
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), n / 2 + 1);
    QStringList entries;
    for (std::size_t i = 0; i < n / 2; ++i) {
      const QStringList pair = lines[static_cast<qsizetype>(i)].split(QStringLiteral(" vs "));
      ASSERT_EQ(pair.size(), 2) << brief(lines[static_cast<qsizetype>(i)]);
      entries << pair;
    }
    if (n % 2 != 0) {
      const QString bye = q(u"부전승 : ");
      ASSERT_TRUE(lines.back().startsWith(bye)) << brief(lines.back());
      entries << lines.back().mid(bye.size());
    } else {
      EXPECT_EQ(lines.back(), QString());
    }
    QStringList expected(drawn_.begin(), drawn_.end());
    // Sorting both sides checks that each entry appears as often as it went in, whatever the
    // order; the order itself is covered by the comparison with the reference.
    entries.sort();
    expected.sort();
    EXPECT_EQ(entries, expected);
  }

  Dice dice_{GetParam()};
  // A sequence of its own for closing boxes, so that the number of boxes does not shift the choice
  // of actions. It is declared before the closer, whose callback uses it.
  Dice box_dice_{GetParam() ^ 0x5A5A5A5Au};
  MessageBoxCloser closer_{[this](int) {
    static constexpr CloseBy kWays[] = {CloseBy::OkButton, CloseBy::Enter, CloseBy::Escape,
                                        CloseBy::CloseControl};
    return box_dice_.pick(kWays);
  }};

  QListView* list_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPlainTextEdit* text2_ = nullptr;

  // The expected rows in the order of the list; it can hold duplicates and empty IDs.
  std::vector<QString> roster_;
  std::vector<QString> drawn_;
  QString expected_text1_;
  QString expected_text2_;
  // Set by expect_draw() and cleared by check_draw(), so each result is read back once.
  bool draw_pending_ = false;
  int end_requests_ = 0;
  std::size_t started_ = 0;
  std::size_t boxes_ = 0;
  // How many of the boxes earlier checks have already compared.
  std::size_t boxes_checked_ = 0;
  bool minimised_ = false;
  // Stands outside the mix with no weight, because run() picks it directly.
  const Weighted restore_{Action::Restore, 0, "restore"};

  // The current action and its details, built up while it runs for the trace and the log.
  std::string what_;
  std::deque<std::string> recent_;
  int draws_ = 0;
  std::size_t largest_draw_ = 0;
  int refusals_ = 0;
  qsizetype longest_entry_ = 0;
};

TEST_P(SessionTest, RandomActionsKeepTheWindowConsistent) {
  SCOPED_TRACE(::testing::Message() << "BRACKET_SESSION_SEED=" << GetParam());
  run(kSessionActions, false);
}

TEST_P(SessionTest, RandomActionsNearAFullRoster) {
  // Names the seed in each failure message, ready to be set for a replay.
  SCOPED_TRACE(::testing::Message() << "BRACKET_SESSION_SEED=" << GetParam());
  fill_to(kNearlyFullStart);
  // A window that already differs after filling would make the random part meaningless.
  ASSERT_FALSE(HasFailure());
  run(kNearlyFullActions, true);
}

// The seeds are read while the tests are being registered, so the environment variable must be set
// before the program starts. Each seed runs both sessions.
INSTANTIATE_TEST_SUITE_P(Seeds, SessionTest, ::testing::ValuesIn(session_seeds()));

}  // namespace
}  // namespace bracket
