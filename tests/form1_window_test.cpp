/*
 * Checks the window from the outside: where the controls stand and what they show, how focus and
 * keys travel, and what drawing, quitting, closing and resizing do. One table of expected controls
 * drives both the layout test and the resize test. The tests get the window and the recording
 * fakes from WindowTest, send keys and clicks where they need them, and then compare the roster,
 * the fields and the recorded effects. Effects that come from the event loop are waited for,
 * because checking straight after the key would be too early.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <limits>
#include <string>

#include "settings.hpp"
#include "support/window_fixture.hpp"

namespace bracket {
namespace {

using testing::WindowTest;

struct ExpectedControl {
  const char* name;
  const char* kind;  // the Qt class that it must be
  QString text;
  // Relative to the form. An empty rectangle fixes only the position: Label1's {256, 464, 0, 0}
  // means that its size must equal its size hint.
  QRect pixels;
};

const ExpectedControl kExpectedLayout[] = {
    {"List1", "QListView", "", {32, 16, 217, 196}},
    {"command1", "QPushButton", "입력(&S)", {256, 224, 89, 25}},
    {"Text1", "QLineEdit", "아이디를 입력해 주세요", {32, 224, 209, 25}},
    {"Text2", "QPlainTextEdit", "", {40, 304, 209, 169}},
    {"Command2", "QPushButton", "대진표짜기(&M)", {40, 264, 201, 25}},
    {"Command3", "QPushButton", "모두지우기(&T)", {256, 184, 89, 25}},
    {"Command4", "QPushButton", "종료(&Q)", {256, 304, 89, 25}},
    {"Command5", "QPushButton", "선택지우기(&D)", {256, 144, 89, 25}},
    {"Command6", "QPushButton", "도움말(&H)", {256, 264, 89, 25}},
    {"Label1", "QLabel", QString::fromUtf16(BRACKET_COMMUNITY_ADDRESS), {256, 464, 0, 0}},
    {"Label2", "QLabel", "클릭시 해당 주소로 접속합니다", {256, 440, 177, 17}},
    {"Label3",
     "QLabel",
     QString::fromUtf16(u"문의 : ☎ " BRACKET_CONTACT_TELEPHONE),
     {16, 480, 185, 17}},
    {"Label4",
     "QLabel",
     "이 프로그램은 Tarvo Server의 Quessa클랜의 게임용 목적으로 만들어졌습니다",
     {16, 496, 433, 17}},
};

// Starts at List1, which has the focus when the window opens. The labels are missing because they
// accept no focus.
const QStringList kTabCycle = {"List1",    "command1", "Text1",    "Text2",   "Command2",
                               "Command3", "Command4", "Command5", "Command6"};

// Gives the text in a form comparable with the table. A list that has rows, or a widget of no
// known kind, yields "<entries>", which matches no expected text.
QString text_of(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) return edit->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  auto* list = qobject_cast<QListView*>(control);
  return list && list->model()->rowCount() == 0 ? QString() : QStringLiteral("<entries>");
}

TEST_F(WindowTest, FrameIsLaidOutAsDesigned) {
  EXPECT_EQ(form->windowTitle(), "Form1");
  EXPECT_EQ(form->size(), QSize(450, 516));
  const QList<QSize> icon_sizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(icon_sizes.contains(QSize(32, 32)) && icon_sizes.contains(QSize(16, 16)));
  EXPECT_FALSE(form->isMaximized() || form->isMinimized());
  const Qt::WindowFlags flags = form->windowFlags();
  // Without the fixed-size hint and with a zero minimum the user can shrink the window below its
  // layout, which ResizingMovesNoControl does.
  EXPECT_FALSE(flags & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_EQ(form->minimumSize(), QSize(0, 0));
}

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
  for (const ExpectedControl& expected : kExpectedLayout) {
    SCOPED_TRACE(expected.name);
    QWidget* control = find(expected.name);
    // Fatal, since the lines below dereference the pointer; the controls after a missing one then
    // go unchecked.
    ASSERT_NE(control, nullptr);
    // inherits() accepts derived classes too, so a control may be a subclass of the one named.
    EXPECT_TRUE(control->inherits(expected.kind));
    EXPECT_EQ(control->parentWidget(), form.get());
    EXPECT_TRUE(control->isVisible() && control->isEnabled());
    EXPECT_EQ(text_of(control), expected.text);
    if (expected.pixels.isEmpty()) {  // fits its caption, keeping left and top
      EXPECT_EQ(control->pos(), expected.pixels.topLeft());
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), expected.pixels);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
      EXPECT_FALSE(label->autoFillBackground());
      // Plain text keeps Qt from guessing at markup in a caption.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
      EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
      EXPECT_FALSE(label->font().underline());
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_FALSE(button->isDefault() || button->autoDefault());
    }
  }
}

TEST_F(WindowTest, ControlsKeepTheirSettings) {
  EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(text1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // QLineEdit stops at 32767 characters by default, so the form has to raise the limit itself.
  EXPECT_EQ(text1()->maxLength(), std::numeric_limits<int>::max());
  EXPECT_FALSE(text2()->isReadOnly());
  EXPECT_EQ(text2()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(text2()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(QApplication::focusWidget(), list());
}

TEST_F(WindowTest, TabCyclesThroughTheControlsBothWays) {
  // Records the starting focus and then one name per key, so nine presses give ten names. The
  // forward round ends on List1, which is where the backward round has to start.
  const auto cycle = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < kTabCycle.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
      visited << QApplication::focusWidget()->objectName();
    }
    return visited;
  };
  EXPECT_EQ(cycle(Qt::Key_Tab, Qt::NoModifier), kTabCycle + QStringList{"List1"});
  QStringList reversed(kTabCycle.rbegin(), kTabCycle.rend());
  EXPECT_EQ(cycle(Qt::Key_Backtab, Qt::ShiftModifier), QStringList{"List1"} + reversed);
}

TEST_F(WindowTest, FirstKeysGoToTheListNotToTheEntryField) {
  QTest::keyClicks(QApplication::focusWidget(), "abc");
  EXPECT_EQ(text1()->text(), "아이디를 입력해 주세요");
  EXPECT_TRUE(roster().isEmpty());
}

TEST_F(WindowTest, AccessKeysWorkFromEveryField) {
  for (QWidget* field : {static_cast<QWidget*>(text1()), static_cast<QWidget*>(text2()),
                         static_cast<QWidget*>(list())}) {
    SCOPED_TRACE(field->objectName().toStdString());
    // Each round needs a new pair, because the draw empties the roster.
    enter({"A", "B"});
    field->setFocus();
    QTest::keyClick(field, Qt::Key_M, Qt::AltModifier);
    // An access key presses its button with an animation, so the result appears only after the
    // event loop has run.
    QTRY_COMPARE(text2()->toPlainText(), "A vs B\n");
    EXPECT_TRUE(roster().isEmpty());

    // The count runs on through all three rounds, so each one compares against its own start.
    const int ends = fakes->end_requests;
    QTest::keyClick(field, Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(fakes->end_requests, ends + 1);
    // Otherwise the next round's comparison would pass at once on the text left from this one.
    text2()->clear();
  }
}

TEST_F(WindowTest, EnterAndEscapePressNoButton) {
  enter({"A", "B", "C"});
  text2()->setPlainText("typed");
  for (QWidget* field : {static_cast<QWidget*>(text2()), static_cast<QWidget*>(list()),
                         static_cast<QWidget*>(text1())}) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    // Text1 is left out because Return there enters its text into the roster.
    if (field != text1()) QTest::keyClick(field, Qt::Key_Return);
  }
  // Gives an animated press, which would arrive late, time to show up before the checks.
  QTest::qWait(50);
  EXPECT_EQ(roster(), QStringList({"A", "B", "C"}));
  EXPECT_TRUE(text2()->toPlainText().contains("typed"));
  EXPECT_EQ(fakes->end_requests, 0);
  EXPECT_TRUE(fakes->messages.empty());
  EXPECT_EQ(fakes->random.reseeds, 0);
}

TEST_F(WindowTest, DrawReplacesTheResultAndEmptiesTheList) {
  enter({"A", "B", "C", "D", "E"});
  text2()->setPlainText("earlier text\nby hand");
  // 0.99 picks the last entry each time: 0.99 * 5 = 4.95 gives index 4, E, then D, C and B follow
  // from the shrinking list. A is left for the bye, which takes no value, hence four taken.
  fakes->random = testing::ScriptedRandom({0.99f});

  click("Command2");

  EXPECT_EQ(text2()->toPlainText(), "E vs D\nC vs B\n부전승 : A");
  EXPECT_TRUE(roster().isEmpty());
  EXPECT_EQ(fakes->random.reseeds, 1);
  EXPECT_EQ(fakes->random.taken, 4u);

  // With the roster now empty, a second draw still reseeds and replaces the earlier result with
  // nothing.
  click("Command2");
  EXPECT_EQ(text2()->toPlainText(), "");
  EXPECT_EQ(fakes->random.reseeds, 2);
}

TEST_F(WindowTest, QuitButtonEndsTheProcessAtOnce) {
  enter({"A", "B"});
  click("Command2");
  click("Command4");
  EXPECT_EQ(fakes->end_requests, 1);
  EXPECT_TRUE(fakes->messages.empty());
}

TEST_F(WindowTest, CloseBoxEndsTheProgramWithoutAQuestion) {
  enter({"A"});
  // Runs only once exec() has started; closing the window earlier would leave no event loop to
  // end.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });  // the program did not end

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(fakes->messages.empty());
}

TEST_F(WindowTest, ResizingMovesNoControl) {
  enter({"A", "B"});
  QList<QRect> before;
  for (const ExpectedControl& expected : kExpectedLayout) before << find(expected.name)->geometry();
  // Larger than the layout, far smaller than it, and the opening size again.
  for (const QSize size : {QSize(900, 1000), QSize(120, 80), QSize(450, 516)}) {
    form->resize(size);
    QTest::qWait(10);
    form->showMaximized();
    form->showNormal();
    QList<QRect> after;
    for (const ExpectedControl& expected : kExpectedLayout)
      after << find(expected.name)->geometry();
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(roster(), QStringList({"A", "B"}));
}

TEST_F(WindowTest, EntriesWithLineBreaksStayOnOneLineOfTheList) {
  enter({"two\nlines", "B", QString("C\r\nD") + QChar::ParagraphSeparator});
  EXPECT_EQ(roster(),
            QStringList({"two\nlines", "B", QString("C\r\nD") + QChar::ParagraphSeparator}));
  const int line = list()->fontMetrics().height();
  // A row less than two text lines high shows that the breaks in the entry did not make the row
  // taller, while the roster above still holds them unchanged.
  for (int row = 0; row < 3; ++row) {
    const int height = list()->visualRect(list()->model()->index(row, 0)).height();
    EXPECT_LT(height, 2 * line) << row;
  }
}

// Pixel for pixel in device pixels whatever the display scale (ctest runs this at a scale of 2
// as well): where no control stands, every device pixel is the picture's own, white beyond it.
TEST_F(WindowTest, PictureIsDrawnPixelForPixelFromTheTopLeftAndWhiteBeyondIt) {
  // Both images go to one format so that their pixel values compare directly.
  const QImage picture = QImage(":/background.bmp").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(455, 600));

  form->resize(700, 800);
  const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = shown.devicePixelRatio();
  ASSERT_EQ(shown.size(), QSize(700, 800) * scale);
  int compared = 0;
  for (int y = 0; y < shown.height(); y += 3) {
    for (int x = 0; x < shown.width(); x += 3) {
      // childAt() takes logical coordinates while x and y count device pixels: at a scale of 2,
      // device pixel 300 is looked up at 150.
      if (form->childAt(static_cast<int>(x / scale), static_cast<int>(y / scale))) continue;
      const QRgb expected =
          x < picture.width() && y < picture.height() ? picture.pixel(x, y) : qRgb(255, 255, 255);
      ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y << " at scale " << scale;
      ++compared;
    }
  }
  // Guards against passing because nearly everything was skipped. At a scale of 1 the steps of
  // three visit 234 * 267 = 62478 points, less those on controls.
  EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace bracket
