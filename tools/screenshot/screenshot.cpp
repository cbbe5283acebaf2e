// Draws the window offscreen as an organiser sees it after a draw, with the next round's IDs
// already coming in, and saves it as a PNG picture.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "draw/random_source.hpp"
#include "window/form1.hpp"

namespace {

// The same picture on every run: the draw's clock seed is replaced by a fixed one, and
// nothing leaves the process.
class FixedSeedRandom final : public bracket::RandomSource {
 public:
  void reseed_from_clock() override { engine_ = bracket::ClockRandomSource(20240611); }
  float next_value() override { return engine_.next_value(); }

 private:
  bracket::ClockRandomSource engine_;
};

class ScreenshotServices final : public bracket::PlatformServices {
 public:
  bracket::RandomSource& random_source() override { return random_; }
  void message_box(const QString&) override {}
  void start_program(const QString&, bracket::WindowState) override {}
  void end_process() override {}

 private:
  FixedSeedRandom random_;
};

void enter(bracket::Form1& form, QLineEdit& field, const QString& id) {
  field.setText(id);
  form.command1_Click();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <picture.png>\n", argc > 0 ? argv[0] : "screenshot");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);

  bracket::Form1 form(std::make_unique<ScreenshotServices>());
  form.show();
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  if (!field) return 1;

  for (const char* id :
       {"김철수", "DarkTemplar", "이영희", "[QS]Ace", "박지성", "Zergling99", "홍길동"})
    enter(form, *field, QString::fromUtf8(id));
  form.Command2_Click();
  for (const char* id : {"최강테란", "Quessa_Kim", "나는야저그"})
    enter(form, *field, QString::fromUtf8(id));
  field->setText(QString::fromUtf8("Tarvo"));

  while (!form.windowHandle() || !form.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();

  const QString path = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!form.grab().save(path, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
