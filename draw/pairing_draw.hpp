#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "draw/random_source.hpp"
#include "draw/roster.hpp"

namespace bracket {

inline constexpr std::u16string_view kVersus = u" vs ";
inline constexpr std::u16string_view kLineEnd = u"\r\n";
inline constexpr std::u16string_view kByePrefix = u"부전승 : ";

// The index that a value r in [0, 1) picks among n entries: the whole part of r * n, formed
// in double precision, which is exact for every float r and every n up to 32,767.
std::int16_t pick_index(float r, std::int16_t n);

// Pairs the roster at random two by two into draw_result, which is replaced: one line
// "A vs B" + CR LF per pair in the order drawn, then "부전승 : " + the one entry left over when
// the count is odd. Reseeds the random source once and takes two values per pair: the first
// picks among the entries left, the second among those left after the first was taken out.
// The roster is left empty.
void draw_pairings(Roster& roster, std::u16string& draw_result, RandomSource& random);

}  // namespace bracket
