#include "catalogue/catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "catalogue/sections.h"
#include "common/text.h"

namespace vh {

namespace {

struct TypeOverride {
  int section;
  const char* name;
  int16_t catalogue_type;
  int16_t import_type;
};

// Entries whose incoming values are validated as another type than the one shown.
constexpr TypeOverride kTypeOverrides[] = {
    {4, "g_crosshairCustom", kString, kBoolean},
    {5, "image_anisotropy", kString, kInteger},
    {5, "image_lodbias", kString, kFloat},
    {5, "image_cacheMegs", kString, kFloat},
    {5, "image_downSize", kString, kBoolean},
    {5, "image_downSizeLimit", kString, kInteger},
    {5, "image_downSizeBump", kString, kBoolean},
    {5, "image_downSizeBumpLimit", kString, kInteger},
    {5, "image_downSizeSpecular", kString, kBoolean},
    {5, "image_downSizeSpecularLimit", kString, kInteger},
    {5, "image_usePreCompressedTextures", kInteger, kBoolean},
    {5, "image_ignoreHighQuality", kString, kBoolean},
    {6, "r_swapInterval", kInteger, kBoolean},
    {6, "r_useNV20MonoLights", kInteger, kBoolean},
    {6, "r_strictResolutionMatch", kInteger, kBoolean},
    {7, "s_numberOfSpeakers", kString, kInteger},
    {7, "s_maxSoundsPerShader", kString, kInteger},
    {8, "con_speed", kString, kFloat},
    {8, "con_notifyTime", kString, kFloat},
    {8, "com_timestampPrints", kString, kInteger},
    {8, "win_noTaskKeys", kInteger, kBoolean},
    {8, "com_aviDemoWidth", kString, kInteger},
    {8, "com_aviDemoHeight", kString, kInteger},
    {8, "com_aviDemoSamples", kString, kInteger},
    {10, "si_suddenDeathRestart", kString, kBoolean},
    {11, "com_minTics", kString, kInteger},
    {11, "logFile", kString, kInteger},
    {13, "g_crosshairCustom2", kString, kInteger},
    {15, "s_altHitSounds", kInteger, kBoolean},
    {15, "hud_ammoColor", kInteger, kBoolean},
    {15, "hud_showTeamHealth", kInteger, kBoolean},
    {15, "r_ambientLightOnly", kString, kFloat},
    {15, "cl_autoAction", kString, kInteger},
    {15, "cl_useScreenShotJPEG", kString, kBoolean},
    {16, "si_autoAction", kString, kInteger},
    {20, "ra4_projectileTrails", kString, kInteger},
    {22, "s_altHitSounds", kInteger, kBoolean},
    {22, "hud_ammoColor", kInteger, kBoolean},
    {22, "hud_showTeamHealth", kInteger, kBoolean},
    {22, "r_ambientLightOnly", kString, kFloat},
    {22, "cl_autoAction", kString, kInteger},
    {22, "cl_useScreenShotJPEG", kString, kBoolean},
    {23, "si_autoAction", kString, kInteger},
};

bool valid_section(int section) { return section_of(section) != nullptr; }

}  // namespace

Catalogue::Catalogue() : Catalogue(section_rows) {}

Catalogue::Catalogue(const SectionRows& rows) {
  fill_flag_legend();
  for (int section : kSections) fill_section(section, rows(section));
  fill_cvar_types();
}

void Catalogue::fill_flag_legend() {
  flag_legend_ = {"UI - User Info", "SI - Server Info",  "CH - Cheat-protected", "IN - Command Line Only",
                  "RO - Read-only", "AR - Archive"};
}

// Whether any block belongs to the section (its entries must then name one).
bool has_blocks(int section) {
  for (int b = static_cast<int>(Block::Section) + 1; b <= static_cast<int>(Block::PbMisc); ++b)
    if (block_section(static_cast<Block>(b)) == section) return true;
  return false;
}

// Throws naming the row where its block, default or description is a fault of the table.
void check_entry(int section, const cvar_info& entry) {
  const auto fault = [&](const std::string& what) {
    throw std::logic_error("catalogue row " + std::to_string(section) + " \"" + entry.name + "\": " + what);
  };
  if (entry.block == Block::Section ? has_blocks(section) : block_section(entry.block) != section)
    fault(entry.block == Block::Section ? "names no writer block of its section"
                                        : "names a writer block of another section");
  if (!(entry.traits & kShowsPresetRange) && !range_holds(entry.range_spec, entry.default_value))
    fault("its default \"" + entry.default_value + "\" lies outside its range " + entry.range);
  if (trim_blanks(entry.description).empty()) fault("has no description");
}

void Catalogue::fill_section(int section, std::span<const CvarRow> rows) {
  const Section* preset = section_of(section);
  auto& table = sections_[static_cast<size_t>(section)];
  table.assign(rows.size(), cvar_info{});
  for (size_t i = 0; i < rows.size(); ++i) {
    const CvarRow& row = rows[i];
    cvar_info& entry = table[i];
    entry.name = row.name;
    entry.description = row.description;
    entry.default_value = row.default_value;
    entry.data_type = row.data_type;
    entry.flags = row.flags;
    entry.range = row.range ? row.range : preset->range;
    entry.mod_name = preset->mod_name;
    entry.mod_version = row.mod_version ? row.mod_version : preset->mod_version;
    entry.range_spec = parse_range(entry.range);
    entry.block = row.block;
    entry.traits = row.traits;
    check_entry(section, entry);
  }
}

void Catalogue::fill_cvar_types() {
  for (int section : kSections) {
    auto& types = cvar_types_[static_cast<size_t>(section)];
    for (const auto& entry : sections_[static_cast<size_t>(section)]) types.push_back(entry.data_type);
  }
  for (const auto& o : kTypeOverrides) {
    const int index = index_of(o.section, o.name);
    if (index == 0) throw std::logic_error(std::string("type override: no ") + o.name + " in its section");
    cvar_types_[static_cast<size_t>(o.section)][static_cast<size_t>(index - 1)] = o.import_type;
  }
}

int Catalogue::count(int section) const {
  if (!valid_section(section)) return 0;
  return static_cast<int>(sections_[static_cast<size_t>(section)].size());
}

int Catalogue::index_of(int section, std::string_view name) const {
  const auto& table = sections_[static_cast<size_t>(valid_section(section) ? section : 0)];
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int>(i) + 1;
  return 0;
}

const cvar_info& Catalogue::entry(int section, int index) const {
  if (index < 1 || index > count(section)) throw std::out_of_range("catalogue entry");
  return sections_[static_cast<size_t>(section)][static_cast<size_t>(index - 1)];
}

const cvar_info& Catalogue::entry(int section, std::string_view name) const {
  const int index = index_of(section, name);
  if (index == 0) throw std::logic_error("section " + std::to_string(section) + " holds no " + std::string(name));
  return entry(section, index);
}

bool has_trait(int section, int index, Trait trait) {
  const Catalogue& cat = catalogue();
  return index >= 1 && index <= cat.count(section) && (cat.entry(section, index).traits & trait) != 0;
}

RangeSpec parse_range(std::string_view text) {
  const std::string t = trim_blanks(text);
  RangeSpec range;
  if (t == "+ve") {
    range.kind = RangeKind::Positive;
    return range;
  }
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return range;
  const std::string_view inner = std::string_view(t).substr(1, t.size() - 2);
  const bool choices = inner.find('|') != std::string_view::npos;
  const char separator = choices ? '|' : ',';
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t at = inner.find(separator, from);
    parts.push_back(trim_blanks(inner.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (choices) {
    range.kind = RangeKind::Choices;
    range.count = static_cast<int>(parts.size());
    bool first = true;
    for (const std::string& part : parts) {
      const auto n = numeric_value(part);
      if (!n) continue;
      range.values.push_back(*n);
      range.low = first ? *n : std::min(range.low, *n);
      range.high = first ? *n : std::max(range.high, *n);
      first = false;
    }
    return range;
  }
  if (parts.size() != 2) return range;
  // An upper bound in doubt ("25600?") is read as it stands.
  if (!parts[1].empty() && parts[1].back() == '?') parts[1].pop_back();
  const auto low = numeric_value(parts[0]);
  const auto high = numeric_value(parts[1]);
  if (!low || !high) return range;
  range.kind = RangeKind::Bounds;
  range.low = *low;
  range.high = *high;
  return range;
}

bool range_holds(const RangeSpec& range, std::string_view value) {
  const auto n = numeric_value(value);
  switch (range.kind) {
    case RangeKind::Any: return true;
    case RangeKind::Positive: return n && *n >= 0;
    case RangeKind::Bounds: return n && *n >= range.low && *n <= range.high;
    case RangeKind::Choices:
      return n && std::find(range.values.begin(), range.values.end(), *n) != range.values.end();
  }
  return true;
}

int16_t Catalogue::import_type(int section, int index) const {
  if (index < 1 || index > count(section)) throw std::out_of_range("catalogue entry");
  return cvar_types_[static_cast<size_t>(section)][static_cast<size_t>(index - 1)];
}

const Catalogue& catalogue() {
  static const Catalogue instance;
  return instance;
}

}  // namespace vh
