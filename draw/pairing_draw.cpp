#include "draw/pairing_draw.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace bracket {
namespace {

// The entries still in the roster during a draw, as running counts over the original positions
// in three levels of 32 (groups of 1,024, blocks of 32, single entries), so that "the k-th
// entry left" is found and taken out with a few fixed, branch-free passes over 32 counts that
// the compiler turns into vector compares. Taking entries out of the roster itself would cost
// O(n^2), and a Fenwick tree would wait on 15 dependent loads per pick of a full roster.
class EntriesLeft {
 public:
  explicit EntriesLeft(std::size_t count)
      : mid_((count + kGroup - 1) / kGroup), low_((count + kBlock - 1) / kBlock) {
    for (std::size_t j = 0; j < kWidth; ++j) top_[j] = running(count, 0, j, kGroup);
    for (std::size_t g = 0; g < mid_.size(); ++g) {
      for (std::size_t j = 0; j < kWidth; ++j) mid_[g][j] = running(count, g * kGroup, j, kBlock);
    }
    for (std::size_t b = 0; b < low_.size(); ++b) {
      for (std::size_t j = 0; j < kWidth; ++j) {
        low_[b][j] = static_cast<std::int8_t>(running(count, b * kBlock, j, 1));
      }
    }
  }

  // Finds the original position of the k-th entry left (0-based) and takes it out.
  std::size_t take(std::size_t k) {
    auto before = static_cast<std::int16_t>(k);
    const std::size_t group = find_and_take(top_, before);
    if (group != 0) before = static_cast<std::int16_t>(before - top_[group - 1]);
    Counts<std::int16_t>& blocks = mid_[group];
    const std::size_t block = group * kWidth + find_and_take(blocks, before);
    if (block % kWidth != 0)
      before = static_cast<std::int16_t>(before - blocks[block % kWidth - 1]);
    return block * kBlock + find_and_take(low_[block], static_cast<std::int8_t>(before));
  }

 private:
  static constexpr std::size_t kWidth = 32;
  static constexpr std::size_t kBlock = kWidth;
  static constexpr std::size_t kGroup = kWidth * kBlock;
  template <typename T>
  using Counts = std::array<T, kWidth>;

  // The entries from first up to the end of the j-th span of the given size.
  static std::int16_t running(std::size_t count, std::size_t first, std::size_t j,
                              std::size_t span) {
    const std::size_t end = std::min(count, first + (j + 1) * span);
    return static_cast<std::int16_t>(end > first ? end - first : 0);
  }

  // The counts run up, so those at most k are the spans before the one holding the k-th
  // entry; the others each lose the entry taken. Returns that span.
  template <typename T>
  static std::size_t find_and_take(Counts<T>& counts, T k) {
    T past = 0;
    for (T& count : counts) {
      const auto holds = static_cast<T>(-static_cast<T>(count > k));
      count = static_cast<T>(count + holds);
      past = static_cast<T>(past + holds);
    }
    return static_cast<std::size_t>(static_cast<T>(kWidth) + past);
  }

  Counts<std::int16_t> top_;
  std::vector<Counts<std::int16_t>> mid_;
  std::vector<Counts<std::int8_t>> low_;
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
  const double scaled = static_cast<double>(r) * static_cast<double>(n);
  // A source that broke its [0, 1) contract must still not pick outside the roster.
  if (!(scaled >= 0.0)) return 0;
  if (scaled >= n) return static_cast<std::int16_t>(n - 1);
  return static_cast<std::int16_t>(scaled);  // truncation is the whole part here, and cheaper
}

void draw_pairings(Roster& roster, std::u16string& draw_result, RandomSource& random) {
  random.reseed_from_clock();
  const std::int16_t count = roster.count();

  // Every pick first, then the text: a pick's lookups then need not wait for the copying of the
  // entries picked before it.
  std::vector<std::int16_t> drawn(static_cast<std::size_t>(count));
  EntriesLeft left(drawn.size());
  const auto take = [&](std::int16_t index) {
    return static_cast<std::int16_t>(left.take(static_cast<std::size_t>(index)));
  };
  std::size_t next = 0;
  for (std::int16_t left_count = count; left_count > 1; left_count -= 2) {
    drawn[next++] = take(pick_index(random.next_value(), left_count));
    drawn[next++] =
        take(pick_index(random.next_value(), static_cast<std::int16_t>(left_count - 1)));
  }
  if (next < drawn.size()) drawn[next] = take(0);

  draw_result.clear();
  draw_result.resize(drawn_text_size(roster));
  char16_t* out = draw_result.data();
  const auto put = [&out](std::u16string_view text) {
    out = std::copy(text.begin(), text.end(), out);
  };
  std::size_t i = 0;
  for (; i + 1 < drawn.size(); i += 2) {
    put(roster.entry_at(drawn[i]));
    put(kVersus);
    put(roster.entry_at(drawn[i + 1]));
    put(kLineEnd);
  }
  if (i < drawn.size()) {
    put(kByePrefix);
    put(roster.entry_at(drawn[i]));
  }
  roster.clear();
}

}  // namespace bracket
