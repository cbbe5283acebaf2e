// The roster at its capacity, filled through the entry field and drawn through the window.

#include <QCoreApplication>
#include <random>
#include <string>
#include <vector>

#include "support/reference_draw.hpp"
#include "support/window_fixture.hpp"

namespace bracket {
namespace {

using testing::ScriptedRandom;
using testing::WindowTest;

constexpr int kCapacity = 32767;

QString id_for(int i) {
  return i % 3 == 0 ? QStringLiteral("Quessa%1").arg(i) : QStringLiteral("선수%1").arg(i);
}

TEST_F(WindowTest, FullRosterRefusesTheNextEntryAndDrawsEveryoneOnce) {
  QLineEdit* field = text1();
  QStringList ids;
  ids.reserve(kCapacity);
  for (int i = 0; i < kCapacity; ++i) {
    ids << id_for(i);
    field->setText(ids.back());
    QTest::keyClick(field, Qt::Key_Return);
  }
  QCoreApplication::processEvents();  // the list lays itself out and paints, all rows in it
  ASSERT_EQ(roster(), ids);
  EXPECT_EQ(field->text(), "");

  // Refused by Enter and by the button alike, and kept as typed so that nothing is lost.
  const QString next = QStringLiteral("  마지막 선수\u3000");
  field->setText(next);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), next);
  click("command1");
  EXPECT_EQ(field->text(), next);
  ASSERT_EQ(list()->model()->rowCount(), kCapacity);
  EXPECT_EQ(roster().back(), ids.back());

  std::mt19937 engine(7);
  std::vector<float> values(kCapacity);
  for (float& value : values) value = static_cast<float>(engine() >> 8) * 0x1p-24f;
  fakes->random = ScriptedRandom(values);
  click("Command2");

  EXPECT_EQ(list()->model()->rowCount(), 0);
  EXPECT_EQ(fakes->random.reseeds, 1);
  EXPECT_EQ(fakes->random.taken, std::size_t{kCapacity - 1});
  const QStringList lines = text2()->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 16384);
  QStringList drawn;
  for (qsizetype i = 0; i < 16383; ++i) {
    const QStringList pair = lines[i].split(QStringLiteral(" vs "));
    ASSERT_EQ(pair.size(), 2) << "line " << i;
    drawn << pair;
  }
  const QString bye = QStringLiteral("부전승 : ");
  ASSERT_TRUE(lines.back().startsWith(bye));
  drawn << lines.back().mid(bye.size());
  drawn.sort();
  QStringList everyone = ids;
  everyone.sort();
  EXPECT_TRUE(drawn == everyone) << "each ID once";

  // In the order that the same values pick, with CR LF between the lines.
  std::vector<std::u16string> entries;
  for (const QString& id : ids) entries.push_back(id.toStdU16String());
  ScriptedRandom replay(values);
  EXPECT_TRUE(find<MultiLineEditControl>("Text2")->text16() ==
              testing::reference_draw(entries, replay));

  click("Command2");
  EXPECT_EQ(text2()->toPlainText(), "");
  EXPECT_EQ(fakes->random.reseeds, 2);

  // The refused text goes in once there is room.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(roster(), QStringList{QStringLiteral("마지막 선수")});
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace bracket
