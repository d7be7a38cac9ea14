#include "configfiles/config_writer.h"

#include "platform/codepage.h"

#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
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

// What a block writes: the entries of a section that name the block (all of a section of one
// block), of a group where one is given, or whole, in the order the section holds them.
struct Part {
  int section;
  Block block = Block::Section;
  Trait group = Trait{};
  bool whole = false;  // every entry, whatever block it names
};

// Where a block's lines come from.
enum class Source { Catalogue, ClientBinds, UserVariables };

// When a block is written.
enum class Only { Always, ServerConfig, WithLines };

struct ConfigBlock {
  const char* heading;
  Part part;
  Only only = Only::Always;
  int gather_first = 0;  // gather_values with this mask before the lines
  Source source = Source::Catalogue;
};

// The client part (mask bit 2048).
const ConfigBlock kClientPart[] = {
    {"// Binds", {0}, Only::WithLines, 0, Source::ClientBinds},
    {"// User Variables", {0}, Only::WithLines, 0, Source::UserVariables},
    {"// Player", {1}},
    {"// Input", {2}},
    {"// Connection", {3, Block::Connection}},
    {"// SOCKS Settings", {3, Block::Socks}},
    {"// Game", {4}},
    {"// Image", {5}},
    {"// Rendering", {6}},
    {"// Sound", {7}},
    {"// Misc", {8}},
};

// The server part (mask bit 1024).
const ConfigBlock kServerPart[] = {
    {"// Server Settings", {9, Block::ServerSettings}},
    {"// Server Info", {9, Block::ServerInfo}},
    {"// Network Settings", {9, Block::Network}},
    {"// Master Servers", {9, Block::MasterServers}},
    {"// Game Settings", {10}},
    {"// View Bobbing", {1, Block::Section, kGroupViewBob}, Only::ServerConfig, mask::kClient},
    {"// Misc Settings", {11, Block::MiscSettings}},
    {"// Logging", {11, Block::Logging}},
    {"// Public Server Info", {11, Block::PublicInfo}, Only::WithLines},
    {"// Server Downloading", {11, Block::Downloading}},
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
// 32. A block writes its section as the section holds it, or, by_block, block after block as
// the config writes them. A block without a heading also has no blank pair after it.
struct AutoexecBlock {
  int bit;
  const char* heading;
  int section;
  bool by_block = false;
  Source source = Source::Catalogue;
};
const AutoexecBlock kAutoexecBlocks[] = {
    {mask::kClient, "// User Variables", 0, false, Source::UserVariables},
    {mask::kClient, "// Player", 1},
    {mask::kClient, "// Input", 2},
    {mask::kClient, "// Connection", 3},
    {mask::kClient, "// Game", 4},
    {mask::kClient, "// Image", 5},
    {mask::kClient, "// Rendering", 6},
    {mask::kClient, "// Sound", 7},
    {mask::kClient, "// Misc", 8},
    {mask::kServer, "// Server Settings", 9},
    {mask::kServer, "// Game Settings", 10},
    {mask::kServer, "// Misc Settings", 11, true},
    {mask::kQ4maxClient, nullptr, 13},
    {mask::kQ4maxServer, "// Q4MAX Server Settings", 14},
    {mask::kXBattleClient, "// X-Battle Settings", 15},
    {mask::kXBattleServer, "// X-Battle Server Settings", 16},
    {mask::kRA4Client, nullptr, 20},
    {mask::kRA4Server, "// RA4 Server Settings", 21},
    {mask::kGTRClient, "// GTR Settings", 22},
    {mask::kGTRServer, "// GTR Server Settings", 23},
};

// The entries of a part, in section order.
std::vector<int> part_entries(const Catalogue& cat, const Part& part) {
  std::vector<int> entries;
  for (int i = 1; i <= cat.count(part.section); ++i) {
    const cvar_info& entry = cat.entry(part.section, i);
    if ((part.whole || entry.block == part.block) && (!part.group || (entry.traits & part.group))) entries.push_back(i);
  }
  return entries;
}

// The parts an autoexec block writes: its section whole, or its section's config blocks in order.
std::vector<Part> autoexec_parts(const AutoexecBlock& b) {
  if (!b.by_block) return {{b.section, Block::Section, Trait{}, true}};
  std::vector<Part> parts;
  for (auto blocks : {std::span<const ConfigBlock>(kClientPart), std::span<const ConfigBlock>(kServerPart)})
    for (const ConfigBlock& c : blocks)
      if (c.source == Source::Catalogue && c.part.section == b.section && !c.part.group) parts.push_back(c.part);
  return parts;
}

// The names a file has written a cvar line of, so that a cvar two sections share is written
// once: at its first place in the file, with the value of the window that place belongs to. Each
// kind of file writes the window it is saved from first (the client window before the server
// window in a client config with server cvars and in an autoexec; the server window in a server
// config, which holds no other window's section that shares a name); two mod windows that share
// a name give the first mod block's value.
class WrittenNames {
 public:
  // True the first time a name is offered, ignoring the case of A-Z, as the game does.
  bool first(std::string_view name) { return names_.insert(to_upper_ascii(name)).second; }

 private:
  std::unordered_set<std::string> names_;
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

  // Whether an entry is written in this script by its traits and value (an autoexec: by the
  // archive filter and the traits an autoexec reads).
  bool written(const cvar_info& entry, int section, int index, bool autoexec) const {
    const int t = entry.traits;
    if (autoexec)
      return entry.flags < kAR && !(t & kNotInAutoexec) && !((t & kOnlyFilled) && value(section, index).empty());
    if ((t & kServerConfigOnly) && !server_) return false;
    if ((t & kNotWithQ4maxServer) && server_ && (mask_ & mask::kQ4maxServer)) return false;
    if ((t & kNotWithModServer) && server_ && (mask_ & (mask::kQ4maxServer | mask::kXBattleServer))) return false;
    if ((t & kOnlyChanged) && value(section, index) == entry.default_value) return false;
    if ((t & kOnlyFilled) && value(section, index).empty()) return false;
    return true;
  }

  // The lines of a part's entries.
  void part_lines(const Part& part, bool autoexec, std::vector<std::string>& out) const {
    for (int i : part_entries(catalogue(), part)) {
      const cvar_info& entry = catalogue().entry(part.section, i);
      if (!written(entry, part.section, i, autoexec)) continue;
      if (!written_.first(entry.name)) continue;
      const bool sets = !autoexec && (entry.traits & kSetsWord);
      out.push_back(format_cfg_line(set_command_, sets ? "sets" : set_command_, entry.name, value(part.section, i)));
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

  std::vector<std::string> block_lines(Source source, std::span<const Part> parts, bool autoexec) const {
    std::vector<std::string> out;
    switch (source) {
      case Source::ClientBinds: bind_lines(&binds_list(app_, WindowId::Main), out); break;
      case Source::UserVariables: user_variable_lines(out); break;
      case Source::Catalogue:
        for (const Part& part : parts) part_lines(part, autoexec, out);
        break;
    }
    return out;
  }

  void block(const ConfigBlock& b, const Gather& gather) {
    if (b.only == Only::ServerConfig && !server_) return;
    if (b.gather_first) gather(b.gather_first);
    const auto lines = block_lines(b.source, std::span<const Part>(&b.part, 1), false);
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
    part_lines({m.section}, false, entries);
    for (const auto& l : entries) line(l);
    blank_pair();
  }

  void autoexec_block(const AutoexecBlock& b) {
    const auto lines = block_lines(b.source, autoexec_parts(b), true);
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
  mutable WrittenNames written_;  // every entry line passes it, whichever block builds the line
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
    for (const ConfigBlock& b : kClientPart) w.block(b, gather);
  if (selected & mask::kServer)
    for (const ConfigBlock& b : kServerPart) w.block(b, gather);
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

std::vector<PlannedBlock> config_plan(const Catalogue& cat) {
  std::vector<PlannedBlock> plan;
  for (auto blocks : {std::span<const ConfigBlock>(kClientPart), std::span<const ConfigBlock>(kServerPart)})
    for (const ConfigBlock& b : blocks)
      if (b.source == Source::Catalogue) plan.push_back({b.heading, b.part.section, part_entries(cat, b.part)});
  for (const ModBlock& m : kModBlocks) plan.push_back({m.heading, m.section, part_entries(cat, {m.section})});
  return plan;
}

std::vector<PlannedBlock> autoexec_plan(const Catalogue& cat) {
  std::vector<PlannedBlock> plan;
  for (const AutoexecBlock& b : kAutoexecBlocks) {
    if (b.source != Source::Catalogue) continue;
    PlannedBlock& block = plan.emplace_back(PlannedBlock{b.heading ? b.heading : "", b.section, {}});
    for (const Part& part : autoexec_parts(b))
      for (int i : part_entries(cat, part)) block.entries.push_back(i);
  }
  return plan;
}

platform::WriteResult autoexec_generate(App& app, const std::string& path, int mode_mask) {
  platform::TextFileWriter file;
  write_autoexec(app, file, mode_mask, app_gather(app));
  return app.drives().save(file, path);
}

}  // namespace vh
