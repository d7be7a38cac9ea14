/*
 * Writes the PB server config. First comes one block per heading of kBlocks, listing in catalogue
 * order the entries of one catalogue section that belong to that block; each is a set line named
 * by its control's tool tip, with the value read from the bound control. Then come the list
 * blocks, with their clearing lines and the items of the server's PB lists. check_pb_rows throws
 * logic_error when an entry of the section has no binding row, no value of a writable kind, or a
 * control without a tool tip.
 */
#include "server/pb_config.h"

#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "platform/version.h"
#include "server/pb_lists.h"
#include "server/server_window.h"

namespace vh {

namespace {

struct PbBlock {
  const char* heading;
  Block block;
};
// The config writes the blocks in this order; an entry whose block is none of these is not
// written.
constexpr PbBlock kBlocks[] = {
    {"// Main Settings", Block::PbMain},   {"// CVar Settings", Block::PbCvars},
    {"// Player Power", Block::PbPower},   {"// Logging", Block::PbLogging},
    {"// WebTool", Block::PbWebTool},      {"// Screenshots", Block::PbScreenshots},
    {"// Aliases", Block::PbAliases},      {"// Misc", Block::PbMisc},
};

// The catalogue section whose entries the config writes; the error texts of check_pb_rows spell it
// as 12 as well.
constexpr int kPbSection = 12;

// The list blocks: heading, clearing line (nullptr: none), list (-1: none), separator after.
struct PbListBlock {
  const char* heading;
  const char* clearing;
  int list;
  bool separator;
};
// "Bans" writes only its heading and clearing line; the GUID and IP ban lists follow it with no
// separator between them.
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

// A null control or one of another kind counts as unticked.
bool ticked(const ui::Control* control) {
  return control && control->kind() == ui::Kind::CheckBox && static_cast<const ui::CheckBox*>(control)->value() != 0;
}

// The binding row of each entry of the section, by index (null: none).
std::vector<const binding::Row*> pb_rows() {
  // One slot more than the count lets entries 1..count index the vector directly, with slot 0 left
  // null; rows with an index past the count are ignored, and a later row for the same index
  // replaces an earlier one.
  std::vector<const binding::Row*> rows(static_cast<size_t>(catalogue().count(kPbSection)) + 1, nullptr);
  for (const binding::Row& r : binding::server_rows())
    if (r.section == kPbSection && static_cast<size_t>(r.index) < rows.size()) rows[static_cast<size_t>(r.index)] = &r;
  return rows;
}

// A setting's value as the config writes it: a check box ticked or not, a text box's text, a
// list's position, the weights of a group's ticked boxes; nullopt for any other kind.
std::optional<std::string> value_of(const Server& server, const binding::Row& row) {
  const binding::Params& p = row.params ? *row.params : binding::Params{};
  const ui::Control* control = server.find(row.control, row.first);
  switch (row.kind) {
    case binding::Kind::Check:
      return ticked(control) ? "1" : "0";
    case binding::Kind::Text:
      return control ? static_cast<const ui::TextBox*>(control)->text() : std::string();
    case binding::Kind::ListPosition:
      // A missing control gives -1 without the offset; otherwise index 2 with an offset of 1 gives
      // "3".
      return std::to_string(control ? static_cast<const ui::DropDown*>(control)->list_index() + p.offset : -1);
    case binding::Kind::BitSum: {
      int sum = 0;
      // Box i counts with weights[i], or 1 << i past the weights: with weights {1, 2} and boxes 0
      // and 2 ticked, the sum is 1 + 4 = 5.
      for (int i = 0; i < p.group_size; ++i)
        if (ticked(server.find(row.control, row.first + i)))
          sum += i < static_cast<int>(p.weights.size()) ? p.weights[static_cast<size_t>(i)] : 1 << i;
      return std::to_string(sum);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<PlannedBlock> pb_plan(const Catalogue& cat) {
  std::vector<PlannedBlock> plan;
  for (const PbBlock& b : kBlocks) {
    PlannedBlock& block = plan.emplace_back(PlannedBlock{b.heading, kPbSection, {}});
    for (int i = 1; i <= cat.count(kPbSection); ++i)
      if (cat.entry(kPbSection, i).block == b.block) block.entries.push_back(i);
  }
  return plan;
}

void check_pb_rows(const Server& server) {
  const auto rows = pb_rows();
  // Index 0 holds no entry, so the check starts at 1.
  for (int i = 1; i < static_cast<int>(rows.size()); ++i) {
    const binding::Row* row = rows[static_cast<size_t>(i)];
    const std::string& name = catalogue().entry(kPbSection, i).name;
    if (!row) throw std::logic_error("catalogue row 12 \"" + name + "\": no binding row reads it");
    const auto fault = [&](const std::string& what) {
      throw std::logic_error("binding row 12 \"" + name + "\": " + what);
    };
    // Kinds value_of does not handle would be written with an empty value.
    if (!value_of(server, *row)) fault("the PunkBuster config writes no value of its kind");
    const ui::Control* control = server.find(row->control, row->first);
    // A missing control is no fault here: the config then falls back to the catalogue name.
    if (control && trim_blanks(control->tool_tip()).empty())
      fault("its control " + std::string(row->control) +
            (row->first < 0 ? "" : "(" + std::to_string(row->first) + ")") +
            " has no tool tip, the name the PunkBuster config writes");
  }
}

void write_pb_config(platform::TextFileWriter& file, const Server& server, std::string_view set_command) {
  file.writeline("// ");
  file.writeline("// PunkBuster Server Config");
  file.writeline("// ");
  write_header_end(file);

  const auto rows = pb_rows();
  for (const PlannedBlock& block : pb_plan(catalogue())) {
    file.writeline(block.heading);
    for (int i : block.entries) {
      if (!rows[static_cast<size_t>(i)]) continue;  // a fault check_pb_rows names at start-up
      const binding::Row& row = *rows[static_cast<size_t>(i)];
      const ui::Control* control = server.find(row.control, row.first);
      // The tool tip, trimmed, is the setting name written into the config.
      const std::string name = control ? trim_blanks(control->tool_tip()) : catalogue().entry(kPbSection, i).name;
      // A value of a kind value_of does not handle is written as empty.
      file.writeline(format_cfg_line(set_command, "", name, value_of(server, row).value_or("")));
    }
    file.writeline(kBlankPair);
  }

  for (const PbListBlock& block : kListBlocks) {
    file.writeline(block.heading);
    if (block.clearing) file.writeline(block.clearing);
    if (block.list >= 0) {
      const auto& items = server.lists.pb_stuff_list[static_cast<size_t>(block.list)].items();
      // An empty list still marks its block with "// None".
      if (items.empty()) file.writeline("// None");
      const std::string keyword = pb_list_keyword(block.list);
      // Each item follows its list's keyword directly, one line per item.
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
    // The set command comes from the program's options, so each setting line uses the command
    // chosen there.
    return pb_cvars_generate(app().drives(), app().server(), app().options().set_command, path);
  };
  // Unlike the mapcycle dialog, a successful write only closes the dialog; the server's lists stay
  // as they are.
  if (generate(write, "PB Config generated successfully.", "PB Config Generator")) close();
}

}  // namespace vh
