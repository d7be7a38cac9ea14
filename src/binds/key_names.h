#pragma once
// The key names offered by the key box of every binds editor.
#include <array>
#include <cstddef>

namespace vh::binds {

inline constexpr std::size_t kKeyNameCount = 101;

// The key box's entries, in the order shown (not sorted); the same in all five editors.
extern const std::array<const char*, kKeyNameCount> key_names;

}  // namespace vh::binds
