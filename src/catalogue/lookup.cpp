#include "catalogue/lookup.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/sections.h"
#include "common/text.h"

namespace vh {

namespace {

// One step of the search: a whole section, or the entries of a group, searched when the mask
// shares a bit with the section's search mask (or with the step's own mask, where it has one).
struct SearchStep {
  int section;
  Trait group = Trait{};
  int own_mask = 0;

  int mask_bits() const { return own_mask != 0 ? own_mask : section_of(section)->search_mask; }
};

constexpr SearchStep kSearchOrder[] = {
    {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12},
    {1, kGroupViewBob, mask::kServer},  // edited from the server window too
    {19}, {13}, {14}, {15}, {16}, {20}, {21}, {22}, {23},
};

// Every catalogue name, upper-cased, with the entries holding it in search order and the mask
// bits that select each of them: the first entry whose bits the mask shares is the one the
// search in kSearchOrder would reach first.
class NameIndex {
 public:
  explicit NameIndex(const Catalogue& cat) {
    for (const SearchStep& step : kSearchOrder) {
      for (int index = 1; index <= cat.count(step.section); ++index) {
        const cvar_info& entry = cat.entry(step.section, index);
        const std::string& name = entry.name;
        if (name.empty() || (step.group && !(entry.traits & step.group))) continue;
        longest_ = std::max(longest_, name.size());
        Named& named = names_[to_upper_ascii(name)];
        named.search.push_back({step.mask_bits(), {step.section, index}});
        if (std::find(named.all.begin(), named.all.end(), CvarAddress{step.section, index}) == named.all.end())
          named.all.push_back({step.section, index});
      }
    }
  }

  CvarMatch find(std::string_view name, int mode_mask) const {
    return with_folded(name, CvarMatch{}, [&](std::string_view folded) {
      const auto it = names_.find(folded);
      if (it == names_.end()) return CvarMatch{};
      return CvarMatch{first_selected(it->second, mode_mask), it->second.all};
    });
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

  // Calls found with the name upper-cased; none when no catalogue name is that long.
  template <typename Result, typename Found>
  Result with_folded(std::string_view name, Result none, Found found) const {
    if (name.empty() || name.size() > longest_) return none;
    if (name.size() > kFoldedOnStack) return found(to_upper_ascii(name));
    char folded[kFoldedOnStack];
    std::transform(name.begin(), name.end(), folded,
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return found(std::string_view(folded, name.size()));
  }

  // The entries of a name in search order, with the mask bits that select each; and each entry
  // once.
  struct Named {
    std::vector<Entry> search;
    std::vector<CvarAddress> all;
  };

  static CvarAddress first_selected(const Named& named, int mode_mask) {
    for (const Entry& entry : named.search)
      if ((mode_mask & entry.mask_bits) != 0) return entry.address;
    return {};
  }

  std::unordered_map<std::string, Named, Hash, std::equal_to<>> names_;
  size_t longest_ = 0;
};

const NameIndex& name_index() {
  // Built once from the constant catalogue; it holds nothing else.
  static const NameIndex index(catalogue());
  return index;
}

}  // namespace

CvarAddress find_cvar(std::string_view name, int mode_mask) { return name_index().find(name, mode_mask).found; }

std::span<const CvarAddress> cvar_entries(std::string_view name) { return name_index().find(name, 0).entries; }

CvarMatch find_cvar_entries(std::string_view name, int mode_mask) { return name_index().find(name, mode_mask); }

}  // namespace vh
