#pragma once

#include <cstdint>
#include <random>

namespace bracket {

// Uniform values in [0, 1) for the draw's picks.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed_from_clock() = 0;
  // A single-precision value r with 0 <= r < 1; never 1.
  virtual float next_value() = 0;
};

class ClockRandomSource final : public RandomSource {
 public:
  explicit ClockRandomSource(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

  void reseed_from_clock() override;
  float next_value() override;

 private:
  std::mt19937 engine_;
};

}  // namespace bracket
