// Binding rows of sections 15 and 16.
#include "binding/binding.h"

namespace vh::binding {

namespace {
constexpr Row kRows[] = {
    {0, 0, Win::Main, "", -1, Kind::Text},  // placeholder until the window's controls exist
};
}  // namespace

std::span<const Row> xbattle_rows() { return std::span<const Row>(kRows).subspan(1); }

}  // namespace vh::binding
