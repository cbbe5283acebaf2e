#include "draw/roster.hpp"

#include <stdexcept>

namespace bracket {

const std::u16string& Roster::entry_at(std::int16_t index) const {
  if (index < 0 || index >= count()) throw std::out_of_range("roster index");
  return entries_[static_cast<std::size_t>(index)];
}

bool Roster::append(std::u16string entry) {
  if (count() == kCapacity) return false;
  entries_.push_back(std::move(entry));
  return true;
}

bool Roster::remove_at(std::int16_t index) {
  if (index < 0 || index >= count()) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

}  // namespace bracket
