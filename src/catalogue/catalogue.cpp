#include "catalogue/catalogue.h"

#include <stdexcept>

#include "catalogue/sections.h"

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

Catalogue::Catalogue() {
  fill_flag_legend();
  for (int section : kSections) fill_section(section);
  fill_cvar_types();
}

void Catalogue::fill_flag_legend() {
  flag_legend_ = {"UI - User Info", "SI - Server Info",  "CH - Cheat-protected", "IN - Command Line Only",
                  "RO - Read-only", "AR - Archive"};
}

void Catalogue::fill_section(int section) {
  const auto rows = section_rows(section);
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

bool EntryRange::holds(int section_of_entry, int index) const {
  if (section_of_entry != section) return false;
  const Catalogue& cat = catalogue();
  const int from = cat.index_of(section, first);
  const int to = last ? cat.index_of(section, last) : cat.count(section);
  return from >= 1 && index >= from && index <= to;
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
