/*
 * Times a draw of a full roster from the button click through the real window to the handled
 * events, with the refilling of the list kept off the clock. main chooses the offscreen platform
 * unless the environment already names one, and makes the QApplication before any benchmark can
 * build its form.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "window/form1.hpp"

namespace {

// A full roster drawn through the window: the click on Command2 until Text2 shows the result
// and every event that it posted has been handled.
void BM_DrawFullRosterInWindow(benchmark::State& state) {
  bracket::Form1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window did not show");
  auto* list = form.findChild<bracket::ListControl*>("List1");
  auto* draw_button = form.findChild<QPushButton*>("Command2");
  auto* result = form.findChild<QPlainTextEdit*>("Text2");

  for (auto _ : state) {
    state.PauseTiming();
    // The roster is refilled through the window's own model before each click, so every iteration
    // draws from the same IDs, player0 to player32766.
    list->model().change_all([](bracket::Roster& roster) {
      for (int i = 0; i < bracket::Roster::kCapacity; ++i) {
        const std::string id = "player" + std::to_string(i);
        roster.append(std::u16string(id.begin(), id.end()));
      }
    });
    // Events left over from the refill are handled while the clock is stopped.
    QCoreApplication::processEvents();
    state.ResumeTiming();

    QTest::mouseClick(draw_button, Qt::LeftButton);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(result->document()->blockCount());
  }
}
BENCHMARK(BM_DrawFullRosterInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
