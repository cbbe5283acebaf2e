#pragma once

#include <cstddef>
#include <vector>

#include "draw/random_source.hpp"

namespace bracket::testing {

// Hands out the given values in turn (the last one again once they run out) and counts the
// reseeds and the values taken.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom(std::vector<float> values = {0.0f}) : values_(std::move(values)) {}

  void reseed_from_clock() override { ++reseeds; }
  float next_value() override {
    const float value = values_[taken < values_.size() ? taken : values_.size() - 1];
    ++taken;
    return value;
  }

  int reseeds = 0;
  std::size_t taken = 0;

 private:
  std::vector<float> values_;
};

}  // namespace bracket::testing
