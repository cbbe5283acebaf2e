#pragma once

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "draw/random_source.hpp"

namespace bracket::testing {

// The draw done the plain way, one erase per pick, as a yardstick for the real one. It erases
// positions rather than strings so that a full roster stays quick to check.
inline std::u16string reference_draw(const std::vector<std::u16string>& entries,
                                     RandomSource& random) {
  random.reseed_from_clock();
  std::vector<std::size_t> left(entries.size());
  std::iota(left.begin(), left.end(), std::size_t{0});
  const auto take = [&] {
    const double scaled =
        static_cast<double>(random.next_value()) * static_cast<double>(left.size());
    const auto index = static_cast<std::size_t>(std::floor(scaled));
    const std::u16string& entry = entries.at(left.at(index));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    return entry;
  };
  std::u16string result;
  while (left.size() > 1) {
    const std::u16string first = take();
    result += first + u" vs " + take() + u"\r\n";
  }
  if (left.size() == 1) result += u"부전승 : " + entries.at(left.front());
  return result;
}

}  // namespace bracket::testing
