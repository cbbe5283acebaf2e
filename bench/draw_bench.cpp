#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/pairing_draw.hpp"
#include "draw/random_source.hpp"
#include "draw/roster.hpp"

namespace bracket {
namespace {

// IDs as organisers type them: 6 to 12 letters and digits, about one in four led by a Korean
// name. A fixed seed and no std distributions, so every run and every library draws the same.
std::vector<std::u16string> player_ids(std::int64_t count) {
  constexpr std::u16string_view kLatin = u"abcdefghijklmnopqrstuvwxyz0123456789_";
  constexpr std::uint32_t kSyllables = 0xD7A4 - 0xAC00;
  std::mt19937 engine(20'240'611);
  std::vector<std::u16string> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    const std::uint32_t length = 6 + engine() % 7;
    const std::uint32_t hangul = engine() % 4 == 0 ? 2 + engine() % 3 : 0;
    std::u16string id;
    for (std::uint32_t j = 0; j < length; ++j) {
      id += j < hangul ? static_cast<char16_t>(0xAC00 + engine() % kSyllables)
                       : kLatin[engine() % kLatin.size()];
    }
    ids.push_back(std::move(id));
  }
  return ids;
}

// Drawing empties the roster, and refilling one costs more than drawing a small one. So the
// rosters and results are made a batch at a time with the clock stopped and each iteration
// times one draw alone; stopping the clock once a batch keeps its own cost out of the figure
// for two entries.
std::size_t batch_for(std::int64_t count) {
  return static_cast<std::size_t>(std::max<std::int64_t>(1, 32'768 / count));
}

// The draw as its steps read, on the roster itself: every pick taken out with remove_at, which
// moves all later entries up, O(n^2) in all.
void draw_by_removal(Roster& roster, std::u16string& draw_result, RandomSource& random) {
  random.reseed_from_clock();
  draw_result.clear();
  const auto take = [&] {
    const std::int16_t index = pick_index(random.next_value(), roster.count());
    draw_result += roster.entry_at(index);
    roster.remove_at(index);
  };
  while (roster.count() > 1) {
    take();
    draw_result += kVersus;
    take();
    draw_result += kLineEnd;
  }
  if (roster.count() == 1) {
    draw_result += kByePrefix;
    take();
  }
}

using Draw = void (*)(Roster&, std::u16string&, RandomSource&);

void BM_Draw(benchmark::State& state, Draw draw) {
  Roster full;
  for (std::u16string& id : player_ids(state.range(0))) full.append(std::move(id));
  const std::size_t batch = batch_for(state.range(0));
  std::vector<Roster> rosters;
  std::vector<std::u16string> results;
  std::size_t next = 0;
  // A draw that skipped its work would look fast.
  const auto drawn_in_full = [&] {
    for (std::size_t i = 0; i < next; ++i) {
      if (rosters[i].count() != 0 || results[i].empty()) return false;
    }
    return true;
  };
  ClockRandomSource random;
  for (auto _ : state) {
    if (next == rosters.size()) {
      state.PauseTiming();
      if (!drawn_in_full()) {
        state.SkipWithError("the draw left entries in the roster or wrote nothing");
        break;
      }
      rosters.assign(batch, full);
      results.assign(batch, std::u16string());
      next = 0;
      state.ResumeTiming();
    }
    draw(rosters[next], results[next], random);
    ++next;
  }
  if (!drawn_in_full()) state.SkipWithError("the draw left entries in the roster or wrote nothing");
}

benchmark::TimeUnit unit_for(std::int64_t count) {
  if (count >= 32'767) return benchmark::kMillisecond;
  return count >= 1'024 ? benchmark::kMicrosecond : benchmark::kNanosecond;
}

// Each size beside the reference, so one run gives the speed-up, over ten repetitions shown as
// mean, median and spread: a single run of a millisecond says little on a busy machine.
void measure(const char* name, Draw draw, std::int64_t count) {
  benchmark::RegisterBenchmark(name, BM_Draw, draw)
      ->Arg(count)
      ->ArgName("entries")
      ->Unit(unit_for(count))
      ->Repetitions(10)
      ->ReportAggregatesOnly(true);
}

const bool registered = [] {
  for (const std::int64_t count : {2, 64, 1'024, 32'767}) {
    measure("BM_Draw", draw_pairings, count);
    measure("BM_DrawByRemoval", draw_by_removal, count);
  }
  return true;
}();

}  // namespace
}  // namespace bracket
