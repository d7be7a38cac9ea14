#include "catalogue/lookup.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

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

// Every catalogue name, upper-cased, with the entries holding it in search order and the mask
// bits that select each of them: the first entry whose bits the mask shares is the one the
// search in kSearchOrder would reach first.
class NameIndex {
 public:
  explicit NameIndex(const Catalogue& cat) {
    for (const SearchStep& step : kSearchOrder) {
      const int last = step.last == 0 ? cat.count(step.section) : step.last;
      for (int index = step.first; index <= last; ++index) {
        const std::string& name = cat.entry(step.section, index).name;
        if (name.empty()) continue;
        longest_ = std::max(longest_, name.size());
        entries_[to_upper_ascii(name)].push_back({step.mask_bits, {step.section, index}});
      }
    }
  }

  CvarAddress find(std::string_view name, int mode_mask) const {
    if (name.empty() || name.size() > longest_) return {};
    if (name.size() > kFoldedOnStack) return first_selected(to_upper_ascii(name), mode_mask);
    char folded[kFoldedOnStack];
    std::transform(name.begin(), name.end(), folded,
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return first_selected(std::string_view(folded, name.size()), mode_mask);
  }

 private:
  static constexpr size_t kFoldedOnStack = 64;

  struct Entry {
    int mask_bits;
    CvarAddress address;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  CvarAddress first_selected(std::string_view folded, int mode_mask) const {
    const auto it = entries_.find(folded);
    if (it == entries_.end()) return {};
    for (const Entry& entry : it->second)
      if ((mode_mask & entry.mask_bits) != 0) return entry.address;
    return {};
  }

  std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>> entries_;
  size_t longest_ = 0;
};

}  // namespace

CvarAddress find_cvar(std::string_view name, int mode_mask) {
  // Built once from the constant catalogue; it holds nothing else.
  static const NameIndex index(catalogue());
  return index.find(name, mode_mask);
}

}  // namespace vh
