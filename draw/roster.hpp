#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bracket {

// The ordered list of player IDs, kept exactly as entered: never sorted, trimmed or
// de-duplicated. Counts and indices are 16-bit, as the list control reports them.
class Roster {
 public:
  static constexpr std::int16_t kCapacity = INT16_MAX;

  std::int16_t count() const { return static_cast<std::int16_t>(entries_.size()); }
  bool is_full() const { return count() == kCapacity; }
  bool holds_index(std::int16_t index) const { return index >= 0 && index < count(); }

  // Throws std::out_of_range for an index outside 0 to count - 1.
  const std::u16string& entry_at(std::int16_t index) const;

  // Adds the entry at the end; refused (false, roster unchanged) when the roster is full.
  bool append(std::u16string entry);

  // Takes out one entry, the later ones moving up; refused (false, roster unchanged) for an
  // index outside 0 to count - 1, such as the -1 of a list with no current entry.
  bool remove_at(std::int16_t index);

  void clear() { entries_.clear(); }

 private:
  std::vector<std::u16string> entries_;
};

// The player ID for a typed text: the text less the spaces at its two ends, counting the
// ideographic space that Korean input gives as one. Everything else stays as typed.
std::u16string player_id_from(std::u16string_view typed);

}  // namespace bracket
