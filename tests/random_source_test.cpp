#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "draw/pairing_draw.hpp"
#include "draw/random_source.hpp"

namespace bracket {
namespace {

// The clock source with a fixed seed: reseeding is skipped so that a run can be repeated.
class FixedSeed final : public RandomSource {
 public:
  void reseed_from_clock() override {}
  float next_value() override { return source.next_value(); }
  ClockRandomSource source{12345};
};

TEST(ClockRandomSource, StaysInsideZeroToOne) {
  ClockRandomSource source(7);
  float smallest = 1.0f;
  float largest = 0.0f;
  for (int i = 0; i < 2'000'000; ++i) {
    const float value = source.next_value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_LT(smallest, 1e-5f);
  EXPECT_GT(largest, 1.0f - 1e-5f);
}

TEST(ClockRandomSource, ReseedingFromTheClockLeavesTheFixedSequence) {
  ClockRandomSource fixed;
  ClockRandomSource reseeded;
  reseeded.reseed_from_clock();
  std::array<float, 4> a{}, b{};
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = fixed.next_value();
    b[i] = reseeded.next_value();
  }
  EXPECT_NE(a, b);
}

// Every ordered first pairing and every bye of a five-player roster is equally likely; a
// biased or off-by-one pick skews some cell far beyond what chance allows.
TEST(ClockRandomSource, DrawsEveryPairingEquallyOften) {
  FixedSeed random;
  std::map<std::u16string, int> first_lines;
  std::map<char16_t, int> byes;
  constexpr int kDraws = 60'000;
  for (int i = 0; i < kDraws; ++i) {
    Roster roster;
    for (const char16_t* id : {u"A", u"B", u"C", u"D", u"E"}) roster.append(id);
    std::u16string result;
    draw_pairings(roster, result, random);
    ++first_lines[result.substr(0, result.find(u"\r\n"))];
    ++byes[result.back()];
  }

  const auto chi_square = [](const auto& counts, double expected) {
    double sum = 0;
    for (const auto& [cell, count] : counts)
      sum += (count - expected) * (count - expected) / expected;
    return sum;
  };
  ASSERT_EQ(first_lines.size(), 20u);
  ASSERT_EQ(byes.size(), 5u);
  // 99.9 % quantiles of chi-square with 19 and 4 degrees of freedom.
  EXPECT_LT(chi_square(first_lines, kDraws / 20.0), 43.82);
  EXPECT_LT(chi_square(byes, kDraws / 5.0), 18.47);
}

}  // namespace
}  // namespace bracket
