#include "configfiles/config_writer.h"

#include "platform/codepage.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/window_access.h"
#include "ui/lists.h"
#include "catalogue/catalogue.h"
#include "catalogue/sections.h"
#include "common/text.h"
#include "configfiles/config_format.h"

namespace vh {

namespace {

// When an entry of a run is written.
enum class When {
  Always,
  ServerConfig,             // only in a server config
  UnlessServerWith256,      // not in a server config whose mask holds 256
  UnlessServerWith256Or64,  // not in a server config whose mask holds 256 or 64
  NotDefault,               // only when the value differs exactly from the entry's default
  NotEmpty,                 // only when the value is not empty
};

// The command word of a run's lines.
enum class Word { SetCommand, Sets };

// The entries of a section from the one named first to the one named last; a null first is the
// section's first entry, a null last its last. A run that reaches the end of its section names no
// last, so that an entry appended to the section is written with it.
struct Run {
  int section;
  const char* first;
  const char* last;
  When when = When::Always;
  Word word = Word::SetCommand;
  bool after_first = false;  // from the entry after the one named first
};

// The index of a run's named entry; a name the section does not hold is a fault of the tables.
int run_index(int section, const char* name) {
  const int index = catalogue().index_of(section, name);
  if (index == 0) throw std::logic_error("writer run: section " + std::to_string(section) + " holds no " + name);
  return index;
}

// Where a block's lines come from.
enum class Source { Catalogue, ClientBinds, UserVariables };

// When a block is written.
enum class Only { Always, ServerConfig, WithLines };

struct Block {
  const char* heading;
  std::initializer_list<Run> runs;
  Only only = Only::Always;
  int gather_first = 0;  // gather_values with this mask before the lines
  Source source = Source::Catalogue;
};

// The client part (mask bit 2048).
const Block kClientPart[] = {
    {"// Binds", {}, Only::WithLines, 0, Source::ClientBinds},
    {"// User Variables", {}, Only::WithLines, 0, Source::UserVariables},
    {"// Player", {{1, nullptr, nullptr}}},
    {"// Input", {{2, nullptr, nullptr}}},
    {"// Connection",
     {{3, "net_clientMaxRate", "net_clientLagOMeter"}, {3, "demo_prediction", nullptr}}},
    {"// SOCKS Settings", {{3, "net_socksEnabled", "net_socksPassword"}}},
    {"// Game", {{4, nullptr, nullptr}}},
    {"// Image", {{5, nullptr, nullptr}}},
    {"// Rendering", {{6, nullptr, nullptr}}},
    {"// Sound", {{7, nullptr, nullptr}}},
    {"// Misc", {{8, nullptr, nullptr}}},
};

// The server part (mask bit 1024).
const Block kServerPart[] = {
    {"// Server Settings",
     {{9, "net_LANServer", "si_maxPlayers"}, {9, "gui_configServerRate", nullptr}}},
    {"// Server Info", {{9, "si_name", "si_shuffle"}}},
    {"// Network Settings", {{9, "net_serverMaxClientRate", "net_clientMaxPrediction"}}},
    {"// Master Servers",
     {{9, "net_master0", "net_master0", When::NotDefault}, {9, "net_master1", "net_master4"}}},
    {"// Game Settings",
     {{10, "g_spectatorChat", "si_allowVoting"},
      {10, "si_weaponStay", "si_weaponStay", When::UnlessServerWith256},
      {10, "pm_useCylinder", "net_serverRemoteConsolePassword"},
      {10, "si_voteFlags", "si_voteFlags", When::UnlessServerWith256Or64},
      {10, "g_privatePassword", nullptr}}},
    {"// View Bobbing", {{kViewBob.section, kViewBob.first, kViewBob.last}}, Only::ServerConfig, mask::kClient},
    {"// Misc Settings",
     {{11, "win_allowMultipleInstances", "com_updateLoadSize"},
      {11, "r_useSMP", "r_useSMP", When::ServerConfig},
      {11, "com_forceGenericSIMD", "com_minTics"},
      {11, "demo_snapshotDelay", "demo_snapshotDelay"}}},
    {"// Logging",
     {{11, "g_gamelog", "g_gamelog", When::UnlessServerWith256}, {11, "logFile", "logFileName"}}},
    {"// Public Server Info", {{11, ".Admin", ".Host", When::NotEmpty, Word::Sets}}, Only::WithLines},
    {"// Server Downloading",
     {{11, "net_serverDownload", "net_serverDlTable"}, {11, "si_serverURL", "si_serverURL", When::Always, Word::Sets},
      {11, "si_serverURL", nullptr, When::Always, Word::SetCommand, true}}},
};

// The mod blocks. A client block writes its window's binds and "// CVars" before its entries.
// Each is written when the mask holds its section's bit.
struct ModBlock {
  const char* heading;
  bool binds;
  int section;
};
constexpr ModBlock kModBlocks[] = {
    {"// Q4MAX Settings", true, 13},
    {"// Q4MAX Server Settings", false, 14},
    {"// X-Battle Settings", true, 15},
    {"// X-Battle Server Settings", false, 16},
    {"// RA4 Settings", true, 20},
    {"// RA4 Server Settings", false, 21},
    {"// GTR Settings", true, 22},
    {"// GTR Server Settings", false, 23},
};

// The autoexec blocks, each written when the mask holds its bit; entries only with flags below
// 32. A block without a heading also has no blank pair after it.
struct AutoexecBlock {
  int bit;
  const char* heading;
  std::initializer_list<Run> runs;
  Source source = Source::Catalogue;
};
const AutoexecBlock kAutoexecBlocks[] = {
    {mask::kClient, "// User Variables", {}, Source::UserVariables},
    {mask::kClient, "// Player", {{1, nullptr, nullptr}}},
    {mask::kClient, "// Input", {{2, nullptr, nullptr}}},
    {mask::kClient, "// Connection", {{3, nullptr, nullptr}}},
    {mask::kClient, "// Game", {{4, nullptr, nullptr}}},
    {mask::kClient, "// Image", {{5, nullptr, nullptr}}},
    {mask::kClient, "// Rendering", {{6, nullptr, nullptr}}},
    {mask::kClient, "// Sound", {{7, nullptr, nullptr}}},
    {mask::kClient, "// Misc", {{8, nullptr, nullptr}}},
    {mask::kServer, "// Server Settings",
     {{9, "net_LANServer", "net_clientMaxPrediction"}, {9, "net_master1", nullptr}}},
    {mask::kServer, "// Game Settings", {{10, nullptr, nullptr}}},
    {mask::kServer, "// Misc Settings",
     {{11, "win_allowMultipleInstances", "com_minTics"},
      {11, "demo_snapshotDelay", "demo_snapshotDelay"},
      {11, "g_gamelog", "logFileName"},
      {11, ".Admin", ".Host", When::NotEmpty},
      {11, "net_serverDownload", nullptr}}},
    {mask::kQ4maxClient, nullptr, {{13, nullptr, nullptr}}},
    {mask::kQ4maxServer, "// Q4MAX Server Settings", {{14, nullptr, nullptr}}},
    {mask::kXBattleClient, "// X-Battle Settings", {{15, nullptr, nullptr}}},
    {mask::kXBattleServer, "// X-Battle Server Settings", {{16, nullptr, nullptr}}},
    {mask::kRA4Client, nullptr, {{20, nullptr, nullptr}}},
    {mask::kRA4Server, "// RA4 Server Settings", {{21, nullptr, nullptr}}},
    {mask::kGTRClient, "// GTR Settings", {{22, nullptr, nullptr}}},
    {mask::kGTRServer, "// GTR Server Settings", {{23, nullptr, nullptr}}},
};

class ScriptWriter {
 public:
  ScriptWriter(App& app, platform::TextFileWriter& file, int mode_mask)
      : app_(app), file_(file), mask_(mode_mask), server_(mode_mask >= mask::kServer && mode_mask < mask::kClient),
        set_command_(app.options().set_command) {}

  bool server_config() const { return server_; }
  void line(std::string_view text) { file_.writeline(text); }
  void blank_pair() { file_.writeline(kBlankPair); }

  const std::string& value(int section, int index) const {
    static const std::string kNone;
    const auto& values = app_.options().cvar_values[static_cast<size_t>(section)];
    return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : kNone;
  }

  bool applies(When when, int section, int index) const {
    switch (when) {
      case When::Always: return true;
      case When::ServerConfig: return server_;
      case When::UnlessServerWith256: return !(server_ && (mask_ & mask::kQ4maxServer));
      case When::UnlessServerWith256Or64: return !(server_ && (mask_ & (mask::kQ4maxServer | mask::kXBattleServer)));
      case When::NotDefault: return value(section, index) != catalogue().entry(section, index).default_value;
      case When::NotEmpty: return !value(section, index).empty();
    }
    return true;
  }

  // The lines of a run; with archive_filter only entries whose flags are below 32.
  void run_lines(const Run& run, bool archive_filter, std::vector<std::string>& out) const {
    const int first = run.first ? run_index(run.section, run.first) + (run.after_first ? 1 : 0) : 1;
    const int last = run.last ? run_index(run.section, run.last) : catalogue().count(run.section);
    run_lines(run, first, last, archive_filter, out);
  }

  void run_lines(const Run& run, int first, int last, bool archive_filter, std::vector<std::string>& out) const {
    for (int i = first; i <= last; ++i) {
      const cvar_info& entry = catalogue().entry(run.section, i);
      if (archive_filter && entry.flags >= kAR) continue;
      if (!applies(run.when, run.section, i)) continue;
      out.push_back(format_cfg_line(set_command_, run.word == Word::Sets ? "sets" : set_command_, entry.name,
                                    value(run.section, i)));
    }
  }

  void bind_lines(const ui::ListBox* list, std::vector<std::string>& out) const {
    for (const std::string& entry : lines_of(list)) {
      const std::string tail = entry.size() > 5 ? entry.substr(5) : std::string();
      std::string key("\"");
      key.append(first_token(tail)).append("\"");
      out.push_back(format_cfg_line(set_command_, "bind", key, value_token(tail)));
    }
  }

  void user_variable_lines(std::vector<std::string>& out) const {
    for (const std::string& entry : lines_of(user_variable_list(app_)))
      out.push_back(format_cfg_line(set_command_, set_command_, first_token(entry), value_token(entry)));
  }

  std::vector<std::string> block_lines(Source source, std::initializer_list<Run> runs, bool archive_filter) const {
    std::vector<std::string> out;
    switch (source) {
      case Source::ClientBinds: bind_lines(&binds_list(app_, WindowId::Main), out); break;
      case Source::UserVariables: user_variable_lines(out); break;
      case Source::Catalogue:
        for (const Run& run : runs) run_lines(run, archive_filter, out);
        break;
    }
    return out;
  }

  void block(const Block& b, const Gather& gather) {
    if (b.only == Only::ServerConfig && !server_) return;
    if (b.gather_first) gather(b.gather_first);
    const auto lines = block_lines(b.source, b.runs, false);
    if (b.only == Only::WithLines && lines.empty()) return;
    line(b.heading);
    for (const auto& l : lines) line(l);
    blank_pair();
  }

  void mod_block(const ModBlock& m) {
    blank_pair();
    line("// ");
    line(m.heading);
    line("// ");
    blank_pair();
    if (m.binds) {
      std::vector<std::string> binds;
      bind_lines(&binds_list(app_, section_of(m.section)->window), binds);
      if (!binds.empty()) {
        line("// Binds");
        for (const auto& l : binds) line(l);
        blank_pair();
      }
      line("// CVars");
    }
    std::vector<std::string> entries;
    run_lines({m.section, nullptr, nullptr}, false, entries);
    for (const auto& l : entries) line(l);
    blank_pair();
  }

  void autoexec_block(const AutoexecBlock& b) {
    const auto lines = block_lines(b.source, b.runs, true);
    if (b.source == Source::UserVariables && lines.empty()) return;
    if (b.heading) line(b.heading);
    for (const auto& l : lines) line(l);
    if (b.heading) blank_pair();
  }

 private:
  App& app_;
  platform::TextFileWriter& file_;
  int mask_;
  bool server_;
  std::string set_command_;
};

// The player name without colour codes, "" when nothing is left.
std::string player_name(App& app) {
  const ui::TextBox* box = player_name_box(app);
  return box ? strip_color_codes(box->text()) : std::string();
}

std::string config_title(App& app, bool server_config, const std::string& config_name) {
  if (server_config) {
    const ui::TextBox* box = server_name_box(app);
    return "// Quake 4 Server Config for " + (box ? strip_color_codes(box->text()) : std::string());
  }
  const std::string player = player_name(app);
  std::string title = player.empty() ? "// Quake 4 Config" : "// " + player + "'s Quake 4 Config";
  if (!config_name.empty()) title += " [" + config_name + "]";
  return title;
}

Gather app_gather(App& app) {
  return [&app](int mode_mask) { app.gather_values(mode_mask); };
}

}  // namespace

void write_config(App& app, platform::TextFileWriter& file, const std::string& path, int mode_mask,
                  const std::string& config_name, const Gather& gather) {
  const SharedOptions& options = app.options();
  ScriptWriter w(app, file, mode_mask);
  const bool server = w.server_config();
  const bool client_binds = mode_mask >= mask::kClient && binds_list(app, WindowId::Main).list_count() > 0;

  write_script_header(file, config_title(app, server, config_name), mode_mask);
  if (server) {
    w.line("// Command Line Execution");
    w.line("// ");
    // The path is the file system's bytes; the file holds the code page.
    w.line(comment_line("// " + make_command_line(options.server_fs_game, platform::utf8_to_cp1252(path))));
    w.line("// ");
    w.blank_pair();
  }
  gather(mode_mask);
  if (options.restart_first || client_binds) {
    w.line("// Reset");
    if (options.restart_first) w.line("cvar_restart");
    if (client_binds) w.line("unbindall");
    w.blank_pair();
  }
  if (!options.base_cfg.empty() && !server) {
    w.line("exec " + options.base_cfg);
    w.blank_pair();
  }

  const int selected = selected_bits(mode_mask);
  if (selected & mask::kClient)
    for (const Block& b : kClientPart) w.block(b, gather);
  if (selected & mask::kServer)
    for (const Block& b : kServerPart) w.block(b, gather);
  for (const ModBlock& mod : kModBlocks)
    if (selected & section_of(mod.section)->bit) w.mod_block(mod);

  if (server) {
    w.line("// Start Server");
    w.line("spawnServer");
    const ui::CheckBox* lan = lan_server_box(app);
    if (!lan || lan->value() == 0) w.line("heartbeat");
    w.blank_pair();
  }
  w.line(config_name.empty() ? std::string("echo \"Config loaded\"") : one_line("echo \"'" + config_name + "' loaded\""));
  w.line(kEndLine);
}

platform::WriteResult config_generate(App& app, const std::string& path, int mode_mask,
                                      const std::string& config_name) {
  platform::TextFileWriter file;
  write_config(app, file, path, mode_mask, config_name, app_gather(app));
  return app.drives().save(file, path);
}

void write_autoexec(App& app, platform::TextFileWriter& file, int mode_mask, const Gather& gather) {
  ScriptWriter w(app, file, mode_mask);
  write_script_header(file, "// " + player_name(app) + "'s Quake 4 Autoexec", mode_mask);
  gather(mode_mask);
  for (const AutoexecBlock& b : kAutoexecBlocks)
    if ((mode_mask & b.bit) != 0) w.autoexec_block(b);
  w.blank_pair();
  w.line(kEndLine);
}

platform::WriteResult autoexec_generate(App& app, const std::string& path, int mode_mask) {
  platform::TextFileWriter file;
  write_autoexec(app, file, mode_mask, app_gather(app));
  return app.drives().save(file, path);
}

}  // namespace vh
