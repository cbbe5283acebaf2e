// Checks the draw against the plain one-erase-per-pick draw on rosters and random values made
// from the fuzzer's bytes.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "draw/pairing_draw.hpp"
#include "draw/roster.hpp"
#include "support/reference_draw.hpp"
#include "support/scripted_random.hpp"

namespace {

using bracket::Roster;
using bracket::testing::ScriptedRandom;

// The bytes are read from both ends: the back says how big the roster is and what the random
// source gives, the front spells the entries. Once the two meet every byte reads as zero, so
// any input is a valid one.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : front_(data), back_(data + size) {}

  bool exhausted() const { return front_ == back_; }
  std::uint8_t front() { return exhausted() ? 0 : *front_++; }
  std::uint8_t back() { return exhausted() ? 0 : *--back_; }
  std::uint32_t back_bits(int bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits = bits << 8 | back();
    return bits;
  }

 private:
  const std::uint8_t* front_;
  const std::uint8_t* back_;
};

constexpr std::size_t kMostSmall = 0xFB;

// Mostly small rosters: about one input in 85 is of any size up to full, and one in 256 is
// full.
std::size_t roster_size(Input& in) {
  const std::uint8_t tag = in.back();
  if (tag <= kMostSmall) return tag;
  if (tag < 0xFF) return in.back_bits(2) % (Roster::kCapacity + 1);
  return Roster::kCapacity;
}

constexpr float kLargestBelowOne = 1.0f - 0x1p-24f;

// Values k * 2^-24 as the clock source gives, its two ends, and any other float below one
// (down to the subnormals) that the RandomSource contract allows.
float value_from(Input& in) {
  switch (in.back() % 4) {
    case 0:
      return 0.0f;
    case 1:
      return kLargestBelowOne;
    case 2:
      return static_cast<float>(in.back_bits(3)) * 0x1p-24f;
    default: {
      // The bit patterns below that of 1.0f are the floats in [0, 1).
      return std::bit_cast<float>(in.back_bits(4) % std::bit_cast<std::uint32_t>(1.0f));
    }
  }
}

// Up to 255 values from the bytes, then seeded ones to the end of the draw: one in 64 from
// anywhere in [0, 1), the others from its top 2^-w, w from 0 to 8. Past the small rosters w is
// at least 6: the reference erases from the middle of a vector at each pick, which under ASan
// is a byte-by-byte copy (a second for a full roster picking from the front), while picks
// near the end cost little.
std::vector<float> values_from(Input& in, std::size_t roster_size) {
  const std::size_t listed = in.back();
  const int top = std::max(in.back() % 9, roster_size > kMostSmall ? 6 : 0);
  std::mt19937 engine(in.back_bits(4));
  std::vector<float> values;
  values.reserve(std::max(listed, roster_size));
  while (values.size() < listed) values.push_back(value_from(in));
  const std::uint32_t near_end = 0xFF'FFFFu & ~(0xFF'FFFFu >> top);
  while (values.size() < roster_size) {
    const std::uint32_t high_bits = values.size() % 64 == 0 ? 0 : near_end;
    values.push_back(static_cast<float>(engine() >> 8 | high_bits) * 0x1p-24f);
  }
  if (values.empty()) values.push_back(0.0f);
  return values;
}

// Up to 15 UTF-16 units: a byte each for ASCII (control characters included) and for Hangul
// syllables, or a raw unit from two bytes, which reaches lone surrogates and noncharacters.
std::u16string entry_from(Input& in) {
  std::u16string entry(in.front() % 16, u'\0');
  for (char16_t& unit : entry) {
    const std::uint8_t b = in.front();
    if (b < 0x80) {
      unit = b;
    } else if (b < 0xE0) {
      unit = static_cast<char16_t>(0xAC00 + (b - 0x80) * 116);
    } else {
      const std::uint8_t high = in.front();
      unit = static_cast<char16_t>(high << 8 | in.front());
    }
  }
  return entry;
}

// Once the bytes run out the rest of the roster is distinct entries, so that a big roster drawn
// in the wrong order cannot pass for right.
std::u16string filler(std::size_t i) {
  return {static_cast<char16_t>(0xAC00 + i % 11172), static_cast<char16_t>(u'0' + i / 11172)};
}

[[noreturn]] void fail(const char* what, std::size_t count) {
  std::fprintf(stderr, "draw_fuzz: %s (roster of %zu)\n", what, count);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::size_t count = roster_size(in);
  const std::vector<float> values = values_from(in, count);
  std::vector<std::u16string> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    entries.push_back(in.exhausted() ? filler(i) : entry_from(in));

  Roster roster;
  for (const std::u16string& entry : entries) {
    if (!roster.append(entry)) fail("the roster refused an entry below its capacity", count);
  }
  ScriptedRandom random(values);
  std::u16string drawn = u"earlier draw\r\n";
  bracket::draw_pairings(roster, drawn, random);

  ScriptedRandom reference_random(values);
  if (drawn != bracket::testing::reference_draw(entries, reference_random)) {
    fail("the draw differs from the reference", count);
  }
  if (random.taken != reference_random.taken)
    fail("the draw took a different number of values", count);
  if (random.reseeds != 1) fail("the draw did not reseed exactly once", count);
  if (roster.count() != 0) fail("the draw left entries in the roster", count);
  return 0;
}
