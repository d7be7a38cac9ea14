#include "server/pb_config.h"

#include "app/app.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "platform/version.h"
#include "server/pb_lists.h"
#include "server/server_window.h"

namespace vh {

namespace {

using V = PbValue;

// heading, setting name, control, index, value
constexpr PbSetting kSettings[] = {
    {"// Main Settings", "PB_SV_CQC", "pb_cqc", -1, V::Check},
    {nullptr, "PB_SV_EmptyName", "pb_emptyname", -1, V::Check},
    {nullptr, "PB_SV_ExtChar", "pb_extchar", -1, V::Check},
    {nullptr, "PB_SV_LAN", "pb_lan", -1, V::Check},
    {nullptr, "PB_SV_LogSync", "pb_logsync", -1, V::Check},
    {nullptr, "PB_SV_Restrictions", "pb_restrictions", -1, V::Check},
    {nullptr, "PB_SV_AutoUpdBan", "pb_autoupdban", -1, V::Check},
    {nullptr, "PB_SV_KickLen", "pb_kicklen", -1, V::Text},
    {nullptr, "PB_SV_ScoreKick", "pb_scorekick", -1, V::Text},
    {nullptr, "PB_SV_MinName", "pb_minname", -1, V::Text},
    {nullptr, "PB_SV_MaxName", "pb_tb", 5, V::Text},
    {nullptr, "PB_SV_DupNameGrace", "pb_dupnamegrace", -1, V::Text},
    {nullptr, "PB_SV_ChangeMax", "pb_changemax", -1, V::Text},
    {nullptr, "PB_SV_ChangePeriod", "pb_changeperiod", -1, V::Text},
    {nullptr, "PB_SV_NoGUIDGrace", "pb_noguidgrace", -1, V::Text},
    {nullptr, "PB_SV_UpdateGrace", "pb_updategrace", -1, V::Text},
    {nullptr, "PB_SV_Sleep", "pb_sleep", -1, V::Text},
    {nullptr, "PB_SV_MsgPrefix", "pb_msgprefix", -1, V::Text},
    {nullptr, "PB_SV_SpecName", "pb_specname", -1, V::Text},
    {nullptr, "PB_SV_GUIDRelax", "pb_guidrelax", 0, V::BitSum},
    {nullptr, "PB_SV_MaxConDls", "pb_maxcondls", -1, V::Text},
    {nullptr, "PB_SV_MaxConUpdates", "pb_maxconupdates", -1, V::Text},
    {nullptr, "PB_SV_MaxDlRate", "pb_maxdlrate", -1, V::Text},
    {nullptr, "PB_SV_LanMask", "pb_lanmask", -1, V::Text},
    {"// CVar Settings", "PB_SV_CvarFreq", "pb_cvarfreq", -1, V::Text},
    {nullptr, "PB_SV_CvarLogging", "pb_cvarlogging", -1, V::ListPosition},
    {nullptr, "PB_SV_CvarWalk", "pb_cvarwalk", -1, V::ListPosition},
    {nullptr, "PB_SV_CvarUserPulse", "pb_cvaruserpulse", -1, V::Text},
    {nullptr, "PB_SV_CvarChangedPulse", "pb_cvarchangedpulse", -1, V::Text},
    {"// Player Power", "PB_SV_PowerDef", "pb_power", 0, V::Text},
    {nullptr, "PB_SV_PowerMin", "pb_power", 1, V::Text},
    {nullptr, "PB_SV_PowerKickLen", "pb_power", 2, V::Text},
    {"// Logging", "PB_SV_LogAddr", "pb_log", 0, V::Text},
    {nullptr, "PB_SV_LogPort", "pb_log", 1, V::Text},
    {nullptr, "PB_SV_LogUser", "pb_log", 2, V::Text},
    {nullptr, "PB_SV_LogPw", "pb_log", 3, V::Text},
    {nullptr, "PB_SV_LogCeiling", "pb_log", 4, V::Text},
    {"// WebTool", "PB_SV_HttpAddr", "pb_http", 0, V::Text},
    {nullptr, "PB_SV_HttpPort", "pb_http", 1, V::Text},
    {nullptr, "PB_SV_HttpKey", "pb_http", 2, V::Text},
    {nullptr, "PB_SV_HttpMaps", "pb_http", 3, V::Text},
    {nullptr, "PB_SV_HttpRefresh", "pb_http", 4, V::Text},
    {nullptr, "PB_SV_HttpShowGuid", "pb_chkb", 0, V::Check},
    {nullptr, "PB_SV_HttpMapsPath", "pb_http", 5, V::Text},
    {nullptr, "PB_SV_HttpColText1", "pb_http", 6, V::Text},
    {nullptr, "PB_SV_HttpColText2", "pb_http", 7, V::Text},
    {nullptr, "PB_SV_HttpColBack1", "pb_http", 8, V::Text},
    {nullptr, "PB_SV_HttpColBack2", "pb_http", 9, V::Text},
    {nullptr, "PB_SV_HttpColLine1", "pb_http", 10, V::Text},
    {nullptr, "PB_SV_HttpColLine2", "pb_http", 11, V::Text},
    {nullptr, "PB_SV_HttpColMsg", "pb_http", 12, V::Text},
    {"// Screenshots", "PB_SV_AutoSs", "pb_autoss", -1, V::Check},
    {nullptr, "PB_SV_AutoSsFrom", "pb_autossfrom", -1, V::Text},
    {nullptr, "PB_SV_AutoSsTo", "pb_autossto", -1, V::Text},
    {nullptr, "PB_SV_SsCeiling", "pb_ssceiling", -1, V::Text},
    {nullptr, "PB_SV_SsFloor", "pb_ssfloor", -1, V::Text},
    {nullptr, "PB_SV_SsWidth", "pb_sswidth", -1, V::Text},
    {nullptr, "PB_SV_SsHeight", "pb_ssheight", -1, V::Text},
    {nullptr, "PB_SV_SsSRate", "pb_sssrate", -1, V::Text},
    {nullptr, "PB_SV_SsDelay", "pb_ssdelay", -1, V::Text},
    {nullptr, "PB_SV_SsXPct", "pb_ssxpct", -1, V::Text},
    {nullptr, "PB_SV_SsYPct", "pb_ssypct", -1, V::Text},
    {nullptr, "PB_SV_SsCmd", "pb_sscmd", -1, V::Text},
    {nullptr, "PB_SV_SsPath", "pb_sspath", -1, V::Text},
    {"// Aliases", "PB_SV_AliasAutoLoad", "pb_chkb", 1, V::Check},
    {nullptr, "PB_SV_AliasFn", "pb_tb", 0, V::Text},
    {nullptr, "PB_SV_AliasMax", "pb_tb", 1, V::Text},
    {nullptr, "PB_SV_AliasMaxEnforce", "pb_chkb", 2, V::Check},
    {"// Misc", "PB_SV_RconReload", "pb_chkb", 3, V::Check},
    {nullptr, "PB_SV_FileWhitelist", "pb_tb", 2, V::Text},
    {nullptr, "PB_SV_USessionLimit", "pb_tb", 3, V::Text},
    {nullptr, "PB_SV_UConTimeout", "pb_tb", 4, V::Text},
};

// The list blocks: heading, clearing line (nullptr: none), list (-1: none), separator after.
struct PbListBlock {
  const char* heading;
  const char* clearing;
  int list;
  bool separator;
};
constexpr PbListBlock kListBlocks[] = {
    {"// CVar Restrictions", "PB_SV_CvarEmpty // Clear current list first", 0, true},
    {"// Tasks", "PB_SV_TaskEmpty // Clear current list first", 1, true},
    {"// Name Locks", "PB_SV_NameLockEmpty // Clear current list first", 2, true},
    {"// Bad Names", "PB_SV_BadNameEmpty // Clear current list first", 3, true},
    {"// Bans", "PB_SV_BanEmpty // Clear current list first", -1, false},
    {"// GUID Bans", nullptr, 4, false},
    {"// IP Bans", nullptr, 5, true},
    {"// Protected Names", nullptr, 6, true},
    {"// Protected Tags", nullptr, 7, true},
    {"// RCon Command Prefixes", nullptr, 8, true},
};

bool ticked(const ui::Control* control) {
  return control && static_cast<const ui::CheckBox*>(control)->value() != 0;
}

std::string value_of(const Server& server, const PbSetting& setting, const ui::Control* control) {
  switch (setting.value) {
    case V::Check:
      return ticked(control) ? "1" : "0";
    case V::Text:
      return control ? static_cast<const ui::TextBox*>(control)->text() : std::string();
    case V::ListPosition:
      return std::to_string(control ? static_cast<const ui::DropDown*>(control)->list_index() : -1);
    case V::BitSum: {
      int sum = 0;
      for (int i = 0; i < 3; ++i)
        if (ticked(server.find(setting.control, setting.index + i))) sum += 1 << i;
      return std::to_string(sum);
    }
  }
  return {};
}

}  // namespace

std::span<const PbSetting> pb_settings() { return kSettings; }

void write_pb_config(platform::TextFileWriter& file, const Server& server, std::string_view set_command) {
  file.writeline("// ");
  file.writeline("// PunkBuster Server Config");
  file.writeline("// ");
  write_header_end(file);

  bool first = true;
  for (const PbSetting& setting : kSettings) {
    if (setting.heading) {
      if (!first) file.writeline(kBlankPair);
      file.writeline(setting.heading);
      first = false;
    }
    const ui::Control* control = server.find(setting.control, setting.index);
    const std::string name = control ? trim_blanks(control->tool_tip()) : std::string(setting.name);
    file.writeline(format_cfg_line(set_command, "", name, value_of(server, setting, control)));
  }
  file.writeline(kBlankPair);

  for (const PbListBlock& block : kListBlocks) {
    file.writeline(block.heading);
    if (block.clearing) file.writeline(block.clearing);
    if (block.list >= 0) {
      const auto& items = server.lists.pb_stuff_list[static_cast<size_t>(block.list)].items();
      if (items.empty()) file.writeline("// None");
      const std::string keyword = pb_list_keyword(block.list);
      for (const std::string& item : items) file.writeline(keyword + item);
    }
    if (block.separator) file.writeline(kBlankPair);
  }
  file.writeline(kEndLine);
}

platform::WriteResult pb_cvars_generate(const platform::DriveTable& drives, const Server& server,
                                        std::string_view set_command, const std::string& path) {
  platform::TextFileWriter file;
  write_pb_config(file, server, set_command);
  return drives.save(file, path);
}

PBConfig::PBConfig(App& app) : GeneratorDialog(app, file_dialogs::kPBConfig) {
  font_name = "MS Sans Serif";
  go.on_click = [this] { go_Click(); };
}

void PBConfig::go_Click() {
  const auto write = [this](const std::string& path) {
    return pb_cvars_generate(app().drives(), app().server(), app().options().set_command, path);
  };
  if (generate(write, "PB Config generated successfully.", "PB Config Generator")) close();
}

}  // namespace vh
