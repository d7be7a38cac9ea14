#include "catalogue/lookup.h"

#include "catalogue/catalogue.h"
#include "common/text.h"

namespace vh {

namespace {

// One step of the search: run when any of its mask bits is set; entries first to last of the
// section (last 0: up to the section's count).
struct SearchStep {
  int mask_bits;
  int section;
  int first;
  int last;
};

constexpr SearchStep kSearchOrder[] = {
    {2048, 1, 1, 0},
    {2048, 2, 1, 0},
    {2048, 3, 1, 0},
    {2048, 4, 1, 0},
    {2048, 5, 1, 0},
    {2048, 6, 1, 0},
    {2048, 7, 1, 0},
    {2048, 8, 1, 0},
    {1024, 9, 1, 0},
    {1024, 10, 1, 0},
    {1024, 11, 1, 0},
    {1024, 12, 1, 0},
    {1024, 1, 15, 22},  // the view-bob settings, edited from the server window too
    {512 | 256, 19, 1, 0},
    {512, 13, 1, 0},
    {256, 14, 1, 0},
    {128, 15, 1, 0},
    {64, 16, 1, 0},
    {8, 20, 1, 0},
    {4, 21, 1, 0},
    {2, 22, 1, 0},
    {1, 23, 1, 0},
};

}  // namespace

CvarAddress find_cvar(std::string_view name, int mode_mask) {
  if (name.empty()) return {};
  const Catalogue& cat = catalogue();
  for (const SearchStep& step : kSearchOrder) {
    if ((mode_mask & step.mask_bits) == 0) continue;
    const int last = step.last == 0 ? cat.count(step.section) : step.last;
    for (int index = step.first; index <= last; ++index)
      if (iequals(cat.entry(step.section, index).name, name)) return {step.section, index};
  }
  return {};
}

}  // namespace vh
