#include "draw/random_source.hpp"

#include <chrono>

namespace bracket {

void ClockRandomSource::reseed_from_clock() {
  const auto tick = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(tick), static_cast<std::uint32_t>(tick >> 32)};
  engine_.seed(seed);
}

float ClockRandomSource::next_value() {
  // The top 24 bits make k * 2^-24, exact in a float and at most 1 - 2^-24. The standard
  // float distributions may round up to 1.0 (LWG 2524), which would pick past the roster.
  return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

}  // namespace bracket
