/*
 * Tests the pairing draw, the roster it consumes and the trimming of typed IDs, without any
 * window. Most draw tests build a roster, script the random values, call draw_pairings and then
 * compare the written lines, the emptied roster and how many values were taken. Picks turn a value
 * in [0, 1) into an index of the entries still left, so a scripted value fixes the outcome. One
 * test compares against reference_draw on many generated rosters, and the last tests check Roster
 * limits and player_id_from on their own.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "draw/pairing_draw.hpp"
#include "support/reference_draw.hpp"
#include "support/scripted_random.hpp"

namespace bracket {
namespace {

using testing::reference_draw;
using testing::ScriptedRandom;

// Floats from 0.5 up to 1 are 2^-24 apart, so this is the closest one below 1 and the hardest
// value for an index that must stay under the count.
constexpr float kLargestBelowOne = 1.0f - 0x1p-24f;

// A refused append fails the test but does not stop it, so callers go on with a shorter roster.
Roster roster_of(const std::vector<std::u16string>& entries) {
  Roster roster;
  for (const auto& entry : entries) EXPECT_TRUE(roster.append(entry));
  return roster;
}

// The number in each ID is its starting index, so P0 is the first entry and a result line shows
// which positions were paired.
std::vector<std::u16string> numbered_ids(int count) {
  std::vector<std::u16string> ids;
  for (int i = 0; i < count; ++i) {
    const std::string id = std::string("P").append(std::to_string(i));
    ids.emplace_back(id.begin(), id.end());
  }
  return ids;
}

struct DrawCase {
  const char* name;
  std::vector<std::u16string> entries;
  std::vector<float> values;
  std::u16string expected;
};

class DrawTable : public ::testing::TestWithParam<DrawCase> {};

// The result starts with old text to show that a draw replaces it rather than appending. Integer
// division rounds an odd count down: five entries take 5 / 2 * 2 = 4 values, because the bye needs
// no pick.
TEST_P(DrawTable, WritesTheLinesOfTheTwelveSteps) {
  const DrawCase& c = GetParam();
  Roster roster = roster_of(c.entries);
  ScriptedRandom random(c.values);
  std::u16string result = u"earlier draw\r\nand typed text";

  draw_pairings(roster, result, random);

  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(roster.count(), 0);
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(random.taken, c.entries.size() / 2 * 2);
}

// Each value is scaled by the entries left. In "Three", 0.5 * 3 = 1.5 picks index 1, B; A and C
// remain, and 0.9 * 2 = 1.8 picks index 1, C; A gets the bye. Pair lines end in \r\n, the bye line
// does not. A script of one value serves all picks of its draw.
INSTANTIATE_TEST_SUITE_P(
    Rosters, DrawTable,
    ::testing::Values(
        DrawCase{"Empty", {}, {0.0f}, u""}, DrawCase{"One", {u"A"}, {0.0f}, u"부전승 : A"},
        DrawCase{"TwoLow", {u"A", u"B"}, {0.49f, 0.99f}, u"A vs B\r\n"},
        DrawCase{"TwoHalf", {u"A", u"B"}, {0.5f, 0.0f}, u"B vs A\r\n"},
        DrawCase{"Three", {u"A", u"B", u"C"}, {0.5f, 0.9f}, u"B vs C\r\n부전승 : A"},
        DrawCase{"FourZero", {u"A", u"B", u"C", u"D"}, {0.0f}, u"A vs B\r\nC vs D\r\n"},
        DrawCase{"FourHigh", {u"A", u"B", u"C", u"D"}, {0.99f}, u"D vs C\r\nB vs A\r\n"},
        DrawCase{
            "FiveZero", {u"A", u"B", u"C", u"D", u"E"}, {0.0f}, u"A vs B\r\nC vs D\r\n부전승 : E"},
        DrawCase{
            "FiveHigh", {u"A", u"B", u"C", u"D", u"E"}, {0.99f}, u"E vs D\r\nC vs B\r\n부전승 : A"},
        DrawCase{"Duplicates", {u"A", u"A", u"B"}, {0.0f}, u"A vs A\r\n부전승 : B"},
        DrawCase{"EmptyFirst", {u"", u"B"}, {0.0f}, u" vs B\r\n"},
        DrawCase{"EmptySecond", {u"A", u""}, {0.0f}, u"A vs \r\n"},
        DrawCase{"EmptyBye", {u""}, {0.0f}, u"부전승 : "},
        DrawCase{"SpacesKept", {u" A ", u"\tB  C", u"  "}, {0.0f}, u" A  vs \tB  C\r\n부전승 :   "},
        DrawCase{"Hangul", {u"가나다", u"☎"}, {kLargestBelowOne}, u"☎ vs 가나다\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first draw uses up the roster, so the second has nothing to pair. It still reseeds and
// clears the result, but takes no value: the count stays at the first draw's 2.
TEST(Draw, SecondDrawStraightAfterLeavesTheResultEmpty) {
  Roster roster = roster_of({u"A", u"B", u"C"});
  ScriptedRandom random;
  std::u16string result;
  draw_pairings(roster, result, random);
  ASSERT_FALSE(result.empty());

  draw_pairings(roster, result, random);
  EXPECT_EQ(result, u"");
  EXPECT_EQ(random.reseeds, 2);
  EXPECT_EQ(random.taken, 2u);
}

// The counter is an int because kCapacity is 32767, the largest int16_t; a 16-bit counter could
// not step past it to end the loop.
TEST(PickIndex, ZeroTakesTheFirstAndTheLargestValueBelowOneTheLast) {
  for (int n = 1; n <= Roster::kCapacity; ++n) {
    const auto count = static_cast<std::int16_t>(n);
    ASSERT_EQ(pick_index(0.0f, count), 0) << n;
    ASSERT_EQ(pick_index(kLargestBelowOne, count), n - 1) << n;
  }
}

// 1.0 * 5 would give index 5, one past the end, and is held to 4; a negative value and NaN both
// give 0.
TEST(PickIndex, StaysInsideTheRosterForValuesOutsideTheContract) {
  EXPECT_EQ(pick_index(1.0f, 5), 4);
  EXPECT_EQ(pick_index(-0.5f, 5), 0);
  EXPECT_EQ(pick_index(std::numeric_limits<float>::quiet_NaN(), 5), 0);
}

TEST(Draw, FullRosterGivesEveryPairAndOneBye) {
  const auto ids = numbered_ids(Roster::kCapacity);
  Roster roster = roster_of(ids);
  ScriptedRandom random({kLargestBelowOne});
  std::u16string result;

  draw_pairings(roster, result, random);

  std::size_t lines = 0;
  for (std::size_t at = result.find(u"\r\n"); at != std::u16string::npos;
       at = result.find(u"\r\n", at + 2))
    ++lines;
  // 32767 entries make 16383 pairs, using 32766 picks, with one entry over.
  EXPECT_EQ(lines, 16383u);
  // Always the last entry left: the roster is paired from its end, the first entry gets the bye.
  EXPECT_TRUE(result.starts_with(u"P32766 vs P32765\r\n"));
  EXPECT_TRUE(result.ends_with(u"P2 vs P1\r\n부전승 : P0"));
  EXPECT_EQ(random.taken, 32766u);
  EXPECT_EQ(roster.count(), 0);
}

// The fixed seed starts the generator in the same state on each run. Sizes cover both parities,
// the smallest rosters and the capacity with its neighbour.
TEST(Draw, MatchesThePlainStepByStepDraw) {
  std::mt19937 generator(20261218);
  std::vector<int> sizes{0, 1, 2, 3, 7, 64, 1000, 1001, Roster::kCapacity - 1, Roster::kCapacity};
  for (int i = 0; i < 200; ++i) sizes.push_back(std::uniform_int_distribution(0, 300)(generator));

  for (const int size : sizes) {
    std::vector<std::u16string> entries;
    std::uniform_int_distribution<int> pool(0, size / 3 + 1);  // duplicates are common
    for (int i = 0; i < size; ++i) {
      const std::string id = i % 17 == 0 ? "" : "id" + std::to_string(pool(generator));
      entries.emplace_back(id.begin(), id.end());
    }
    // One value per entry is enough, since a draw takes at most as many values as there are
    // entries.
    std::vector<float> values(static_cast<std::size_t>(size));
    for (auto& value : values)
      value = static_cast<float>(generator() >> 8) * 0x1p-24f;  // includes 0 and near 1
    // Forces the first pick to an extreme: index 0 for even sizes, the last index for odd ones.
    if (!values.empty()) values[0] = (size % 2 == 0) ? 0.0f : kLargestBelowOne;

    ScriptedRandom expected_random(values);
    const std::u16string expected = reference_draw(entries, expected_random);

    Roster roster = roster_of(entries);
    ScriptedRandom random(values);
    std::u16string result;
    draw_pairings(roster, result, random);

    ASSERT_EQ(result, expected) << "size " << size;
    ASSERT_EQ(random.taken, expected_random.taken) << "size " << size;
  }
}

TEST(Roster, RefusesAnEntryPastItsCapacityAndChangesNothing) {
  Roster roster = roster_of(numbered_ids(Roster::kCapacity));

  EXPECT_FALSE(roster.append(u"one too many"));
  EXPECT_EQ(roster.count(), Roster::kCapacity);
  EXPECT_EQ(roster.entry_at(Roster::kCapacity - 1), u"P32766");
}

// An index equal to the count is already outside: with two entries, 2 is refused just like -1.
// Removal reports this by returning false, while entry_at throws.
TEST(Roster, RefusesToRemoveOutsideItsEntries) {
  Roster roster = roster_of({u"A", u"B"});
  for (const std::int16_t index : {std::int16_t{-1}, std::int16_t{2}, Roster::kCapacity}) {
    EXPECT_FALSE(roster.remove_at(index)) << index;
  }
  EXPECT_EQ(roster.count(), 2);
  EXPECT_THROW(roster.entry_at(-1), std::out_of_range);
  EXPECT_THROW(roster.entry_at(2), std::out_of_range);

  Roster empty;
  EXPECT_FALSE(empty.remove_at(-1));
  EXPECT_FALSE(empty.remove_at(0));
}

// Removing index 2 first leaves A, B, C, so index 0 still means the first A; B and C then move up
// in order.
TEST(Roster, RemoveAtKeepsTheOrderOfTheRest) {
  Roster roster = roster_of({u"A", u"B", u"A", u"C"});
  EXPECT_TRUE(roster.remove_at(2));
  EXPECT_TRUE(roster.remove_at(0));
  ASSERT_EQ(roster.count(), 2);
  EXPECT_EQ(roster.entry_at(0), u"B");
  EXPECT_EQ(roster.entry_at(1), u"C");
}

// Both the ordinary space and the ideographic space U+3000 are trimmed. A tab or line break is
// kept and stops the trimming, and runs of spaces inside an ID stay as they are.
TEST(PlayerId, TrimsOnlySpacesAtTheEnds) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"  A  ", u"A"},
      {u"", u""},
      {u"    ", u""},
      {u"\u3000가나\u3000 ", u"가나"},
      {u"A  B   C", u"A  B   C"},
      {u"\tA ", u"\tA"},
      {u" A\t", u"A\t"},
      {u" A\r\n", u"A\r\n"},
      {u"아이디를 입력해 주세요", u"아이디를 입력해 주세요"},
  };
  for (const auto& [typed, id] : cases) EXPECT_EQ(player_id_from(typed), id);
}

}  // namespace
}  // namespace bracket
