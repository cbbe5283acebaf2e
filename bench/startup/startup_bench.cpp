// Wall time from starting a process to its window's first paint, offscreen: the program's
// window against a bare Qt Widgets window. The start-up work of the program (its pictures,
// icon and controls) is meant to add at most a third to the bare window's time.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <vector>

namespace {

// Seconds until the probe reports its first paint, or a negative value when it never does.
double seconds_to_first_paint(const QString& probe) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.setStandardErrorFile(QProcess::nullDevice());

  QElapsedTimer clock;
  clock.start();
  process.start(probe, {});
  while (!process.canReadLine())
    if (!process.waitForReadyRead(30000)) return -1.0;
  const qint64 nanoseconds = clock.nsecsElapsed();
  process.waitForFinished(30000);
  return static_cast<double>(nanoseconds) * 1e-9;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void FirstPaint(benchmark::State& state, const char* probe) {
  std::vector<double> samples;
  for (auto _ : state) {
    const double seconds = seconds_to_first_paint(QString::fromLocal8Bit(probe));
    if (seconds < 0) {
      state.SkipWithError("the probe did not paint");
      return;
    }
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
  }
  state.counters["median_ms"] = median(samples) * 1e3;
}

// All in turn, so that a machine that is busier for a while slows them alike. The one-label
// window tells Qt's own start of text apart from the program's work.
void FirstPaintAgainstBareWindow(benchmark::State& state) {
  std::vector<double> bare;
  std::vector<double> label;
  std::vector<double> form1;
  for (auto _ : state) {
    bare.push_back(seconds_to_first_paint(QStringLiteral(PROBE_BARE)));
    label.push_back(seconds_to_first_paint(QStringLiteral(PROBE_LABEL)));
    form1.push_back(seconds_to_first_paint(QStringLiteral(PROBE_FORM1)));
    if (bare.back() < 0 || label.back() < 0 || form1.back() < 0) {
      state.SkipWithError("a probe did not paint");
      return;
    }
    state.SetIterationTime(bare.back() + label.back() + form1.back());
  }
  const double bare_median = median(bare);
  const double form1_median = median(form1);
  state.counters["bare_median_ms"] = bare_median * 1e3;
  state.counters["label_median_ms"] = median(label) * 1e3;
  state.counters["form1_median_ms"] = form1_median * 1e3;
  state.counters["added_fraction"] = form1_median / bare_median - 1;  // target: at most 0.333
}

BENCHMARK_CAPTURE(FirstPaint, bare_window, PROBE_BARE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(FirstPaint, one_label_window, PROBE_LABEL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(FirstPaint, form1, PROBE_FORM1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(FirstPaintAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);  // QProcess wants one
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
