/*
 * Checks the index or the capacity before an entry is read, added or taken out, and cuts a typed
 * text down to a player ID.
 */
#include "draw/roster.hpp"

#include <stdexcept>

namespace bracket {

const std::u16string& Roster::entry_at(std::int16_t index) const {
  if (!holds_index(index)) throw std::out_of_range("roster index");
  return entries_[static_cast<std::size_t>(index)];
}

bool Roster::append(std::u16string entry) {
  if (is_full()) return false;
  entries_.push_back(std::move(entry));
  return true;
}

bool Roster::remove_at(std::int16_t index) {
  if (!holds_index(index)) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

std::u16string player_id_from(std::u16string_view typed) {
  constexpr std::u16string_view kSpaces = u"\u0020\u3000";
  const auto first = typed.find_first_not_of(kSpaces);
  if (first == std::u16string_view::npos) return {};
  // A character other than a space exists by now, so last - first + 1 is at least 1.
  return std::u16string(typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1));
}

}  // namespace bracket
