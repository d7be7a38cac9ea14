#include "catalogue/catalogue.h"

#include <stdexcept>

namespace vh {

namespace {

struct Preset {
  int16_t flags;  // -1: no flags preset
  int16_t data_type;
  const char* range;
  const char* mod_name;
  const char* mod_version;
};

Preset preset_of(int section) {
  switch (section) {
    case 1: case 2: return {-1, kFloat, "", "q4base", "1.0.0.0"};
    case 3: return {-1, kInteger, "", "q4base", "1.0.0.0"};
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
      return {-1, kBoolean, "[ 0 | 1 ]", "q4base", "1.0.0.0"};
    case 12: return {0, kBoolean, "[ 0 | 1 ]", "pb", ""};
    case 13: case 14: case 19: return {0, kBoolean, "[ 0 | 1 ]", "q4max", "0.71"};
    case 15: case 16: return {0, kBoolean, "[ 0 | 1 ]", "battle", "v0.12a"};
    case 20: return {0, kBoolean, "[ 0 | 1 ]", "arena", "v0.5 Beta 1"};
    case 21: return {0, kBoolean, "[ 0 | 1 ]", "arena", "0.5 Beta 1"};
    case 22: case 23: return {0, kBoolean, "[ 0 | 1 ]", "gtr", "v0.12k"};
    default: return {0, 0, "", "", ""};
  }
}

struct TypeOverride {
  int section;
  int index;
  const char* name;
  int16_t catalogue_type;
  int16_t import_type;
};

// Entries whose incoming values are validated as another type than the one shown.
constexpr TypeOverride kTypeOverrides[] = {
    {4, 11, "g_crosshairCustom", kString, kBoolean},
    {5, 1, "image_anisotropy", kString, kInteger},
    {5, 3, "image_lodbias", kString, kFloat},
    {5, 5, "image_cacheMegs", kString, kFloat},
    {5, 7, "image_downSize", kString, kBoolean},
    {5, 8, "image_downSizeLimit", kString, kInteger},
    {5, 9, "image_downSizeBump", kString, kBoolean},
    {5, 10, "image_downSizeBumpLimit", kString, kInteger},
    {5, 11, "image_downSizeSpecular", kString, kBoolean},
    {5, 12, "image_downSizeSpecularLimit", kString, kInteger},
    {5, 15, "image_usePreCompressedTextures", kInteger, kBoolean},
    {5, 18, "image_ignoreHighQuality", kString, kBoolean},
    {6, 10, "r_swapInterval", kInteger, kBoolean},
    {6, 23, "r_useNV20MonoLights", kInteger, kBoolean},
    {6, 25, "r_strictResolutionMatch", kInteger, kBoolean},
    {7, 13, "s_numberOfSpeakers", kString, kInteger},
    {7, 22, "s_maxSoundsPerShader", kString, kInteger},
    {8, 11, "con_speed", kString, kFloat},
    {8, 12, "con_notifyTime", kString, kFloat},
    {8, 13, "com_timestampPrints", kString, kInteger},
    {8, 15, "win_noTaskKeys", kInteger, kBoolean},
    {8, 18, "com_aviDemoWidth", kString, kInteger},
    {8, 19, "com_aviDemoHeight", kString, kInteger},
    {8, 20, "com_aviDemoSamples", kString, kInteger},
    {10, 16, "si_suddenDeathRestart", kString, kBoolean},
    {11, 10, "com_minTics", kString, kInteger},
    {11, 12, "logFile", kString, kInteger},
    {13, 26, "g_crosshairCustom2", kString, kInteger},
    {15, 9, "s_altHitSounds", kInteger, kBoolean},
    {15, 10, "hud_ammoColor", kInteger, kBoolean},
    {15, 14, "hud_showTeamHealth", kInteger, kBoolean},
    {15, 16, "r_ambientLightOnly", kString, kFloat},
    {15, 33, "cl_autoAction", kString, kInteger},
    {15, 38, "cl_useScreenShotJPEG", kString, kBoolean},
    {16, 28, "si_autoAction", kString, kInteger},
    {20, 5, "ra4_projectileTrails", kString, kInteger},
    {22, 9, "s_altHitSounds", kInteger, kBoolean},
    {22, 10, "hud_ammoColor", kInteger, kBoolean},
    {22, 14, "hud_showTeamHealth", kInteger, kBoolean},
    {22, 16, "r_ambientLightOnly", kString, kFloat},
    {22, 33, "cl_autoAction", kString, kInteger},
    {22, 37, "cl_useScreenShotJPEG", kString, kBoolean},
    {23, 24, "si_autoAction", kString, kInteger},
};

bool valid_section(int section) { return section >= 1 && section <= 23 && section != 17 && section != 18; }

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
  const Preset preset = preset_of(section);
  auto& table = sections_[static_cast<size_t>(section)];
  table.assign(rows.size(), cvar_info{});
  for (auto& entry : table) {
    entry.flags = preset.flags < 0 ? int16_t{0} : preset.flags;
    entry.data_type = preset.data_type;
    entry.range = preset.range;
    entry.mod_name = preset.mod_name;
    entry.mod_version = preset.mod_version;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const CvarRow& row = rows[i];
    cvar_info& entry = table[i];
    entry.name = row.name;
    entry.description = row.description;
    entry.default_value = row.default_value;
    entry.data_type = row.data_type;
    entry.flags = row.flags;
    if (row.range) entry.range = row.range;
    if (row.mod_version) entry.mod_version = row.mod_version;
  }
}

void Catalogue::fill_cvar_types() {
  for (int section : kSections) {
    auto& types = cvar_types_[static_cast<size_t>(section)];
    for (const auto& entry : sections_[static_cast<size_t>(section)]) types.push_back(entry.data_type);
  }
  for (const auto& o : kTypeOverrides)
    cvar_types_[static_cast<size_t>(o.section)][static_cast<size_t>(o.index - 1)] = o.import_type;
}

int Catalogue::count(int section) const {
  if (!valid_section(section)) return 0;
  return static_cast<int>(sections_[static_cast<size_t>(section)].size());
}

const cvar_info& Catalogue::entry(int section, int index) const {
  if (index < 1 || index > count(section)) throw std::out_of_range("catalogue entry");
  return sections_[static_cast<size_t>(section)][static_cast<size_t>(index - 1)];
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
