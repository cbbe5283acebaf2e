#include "draw/pairing_draw.hpp"

#include <bit>
#include <cmath>
#include <vector>

namespace bracket {
namespace {

// The entries still in the roster during a draw, as a Fenwick tree of ones over the original
// positions, so that "the k-th entry left" is found and taken out in O(log n). Taking entries
// out of the roster itself one by one would cost O(n^2) on a full roster.
class EntriesLeft {
 public:
  explicit EntriesLeft(std::size_t count) : tree_(count + 1), top_step_(std::bit_floor(count)) {
    for (std::size_t i = 1; i <= count; ++i) tree_[i] = static_cast<std::int32_t>(i & (~i + 1));
  }

  // Finds the original position of the k-th entry left (0-based) and takes it out.
  std::size_t take(std::size_t k) {
    std::size_t position = 0;
    auto before = static_cast<std::int32_t>(k);
    for (std::size_t step = top_step_; step != 0; step >>= 1) {
      const std::size_t next = position + step;
      if (next < tree_.size() && tree_[next] <= before) {
        position = next;
        before -= tree_[next];
      }
    }
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) --tree_[i];
    return position;
  }

 private:
  std::vector<std::int32_t> tree_;
  std::size_t top_step_;
};

std::size_t drawn_text_size(const Roster& roster) {
  const std::int16_t count = roster.count();
  std::size_t size = static_cast<std::size_t>(count / 2) * (kVersus.size() + kLineEnd.size());
  if (count % 2 != 0) size += kByePrefix.size();
  for (std::int16_t i = 0; i < count; ++i) size += roster.entry_at(i).size();
  return size;
}

}  // namespace

std::int16_t pick_index(float r, std::int16_t n) {
  const double whole = std::floor(static_cast<double>(r) * static_cast<double>(n));
  // A source that broke its [0, 1) contract must still not pick outside the roster.
  if (!(whole >= 0.0)) return 0;
  if (whole >= n) return static_cast<std::int16_t>(n - 1);
  return static_cast<std::int16_t>(whole);
}

void draw_pairings(Roster& roster, std::u16string& draw_result, RandomSource& random) {
  random.reseed_from_clock();
  draw_result.clear();
  draw_result.reserve(drawn_text_size(roster));

  EntriesLeft left(static_cast<std::size_t>(roster.count()));
  const auto take_pick = [&](std::int16_t count) -> const std::u16string& {
    const std::int16_t k = pick_index(random.next_value(), count);
    return roster.entry_at(static_cast<std::int16_t>(left.take(static_cast<std::size_t>(k))));
  };

  std::int16_t count = roster.count();
  for (; count > 1; count -= 2) {
    draw_result += take_pick(count);
    draw_result += kVersus;
    draw_result += take_pick(static_cast<std::int16_t>(count - 1));
    draw_result += kLineEnd;
  }
  if (count == 1) {
    draw_result += kByePrefix;
    draw_result += roster.entry_at(static_cast<std::int16_t>(left.take(0)));
  }
  roster.clear();
}

}  // namespace bracket
