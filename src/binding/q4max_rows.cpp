// Binding rows of sections 13, 14 and 19.
#include "binding/binding.h"

namespace vh::binding {

namespace {
constexpr Row kRows[] = {
    {0, 0, Win::Main, "", -1, Kind::Text},  // placeholder until the window's controls exist
};
}  // namespace

std::span<const Row> q4max_rows() { return std::span<const Row>(kRows).subspan(1); }

}  // namespace vh::binding
