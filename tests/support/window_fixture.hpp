#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "support/scripted_random.hpp"
#include "window/form1.hpp"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace bracket::testing {

// Real message boxes (a test closes them), a scripted random source, and records in place of
// starting a program and ending the process.
class FakeServices final : public PlatformServices {
 public:
  RandomSource& random_source() override { return random; }
  void message_box(const QString& prompt) override {
    messages.push_back(prompt);
    show_message_box(prompt);
  }
  void start_program(const QString& command_line, WindowState state) override {
    started.emplace_back(command_line, state);
  }
  void end_process() override { ++end_requests; }

  ScriptedRandom random{{0.0f}};
  std::vector<QString> messages;
  std::vector<std::pair<QString, WindowState>> started;
  int end_requests = 0;
};

// Form1 shown and active, with its controls found by name.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto services = std::make_unique<FakeServices>();
    fakes = services.get();
    form = std::make_unique<Form1>(std::move(services));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  template <typename Control = QWidget>
  Control* find(const char* name) const {
    auto* control = form->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  QListView* list() const { return find<QListView>("List1"); }
  QLineEdit* text1() const { return find<QLineEdit>("Text1"); }
  QPlainTextEdit* text2() const { return find<QPlainTextEdit>("Text2"); }

  QStringList roster() const {
    QStringList entries;
    const QAbstractItemModel* model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      entries << model->index(row, 0).data().toString();
    return entries;
  }

  void click(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }

  // Puts entries into the roster the way a user does: typed into Text1, closed with Enter.
  void enter(const QStringList& ids) {
    for (const QString& id : ids) {
      text1()->setText(id);
      QTest::keyClick(text1(), Qt::Key_Return);
    }
  }

  FakeServices* fakes = nullptr;
  std::unique_ptr<Form1> form;
};

}  // namespace bracket::testing
