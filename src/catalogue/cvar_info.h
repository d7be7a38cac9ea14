#pragma once
// One catalogue entry and the constant rows the sections are built from.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

enum DataType : int16_t { kString = 1, kFloat = 2, kInteger = 3, kBoolean = 4 };

enum CvarFlag : int16_t { kNoFlags = 0, kUI = 1, kSI = 2, kCH = 4, kIN = 8, kRO = 16, kAR = 32 };

// The writer block an entry is written in. A section written in one block leaves it at
// `Section`; an entry of a section of several blocks names one of that section's own.
enum class Block : int8_t {
  Section,
  // connection (3)
  Connection,
  Socks,
  // server (9)
  ServerSettings,
  ServerInfo,
  Network,
  MasterServers,
  // server misc (11)
  MiscSettings,
  Logging,
  PublicInfo,
  Downloading,
  // PunkBuster (12)
  PbMain,
  PbCvars,
  PbPower,
  PbLogging,
  PbWebTool,
  PbScreenshots,
  PbAliases,
  PbMisc,
};

// The section whose entries may name a block; 0 for `Section`.
constexpr int block_section(Block block) {
  switch (block) {
    case Block::Section: return 0;
    case Block::Connection:
    case Block::Socks: return 3;
    case Block::ServerSettings:
    case Block::ServerInfo:
    case Block::Network:
    case Block::MasterServers: return 9;
    case Block::MiscSettings:
    case Block::Logging:
    case Block::PublicInfo:
    case Block::Downloading: return 11;
    default: return 12;
  }
}

// How an entry is written and the groups it belongs to, as bits of its row.
enum Trait : int16_t {
  kServerConfigOnly = 1,       // written only in a server config
  kNotWithQ4maxServer = 2,     // not in a server config whose mask holds 256
  kNotWithModServer = 4,       // not in a server config whose mask holds 256 or 64
  kOnlyChanged = 8,            // a config writes it only when it differs exactly from its default
  kOnlyFilled = 16,            // written only when not empty
  kSetsWord = 32,              // a config writes it with "sets"
  kNotInAutoexec = 64,         // the autoexec leaves it out
  kGroupViewBob = 128,         // edited in the Bob dialog, searched and written for a server too
  kGroupServerBars = 256,      // the server window's status bars show it too
  kShowsPresetRange = 512,     // shows its section's preset range, which its default lies outside
};

// A range as the checks read it; its text is what the status bar shows.
enum class RangeKind : int8_t {
  Any,       // "" or a text no other kind reads
  Positive,  // "+ve"
  Bounds,    // "[ low , high ]"
  Choices,   // "[ a | b | ... ]"
};
struct RangeSpec {
  RangeKind kind = RangeKind::Any;
  double low = 0;   // bounds, or the smallest numeric choice
  double high = 0;  // bounds, or the largest numeric choice
  int count = 0;    // choices: how many
  std::vector<double> values;  // choices: the numeric ones
};
RangeSpec parse_range(std::string_view text);
// Whether a value lies in a range (a range of no kind holds every value).
bool range_holds(const RangeSpec& range, std::string_view value);

struct cvar_info {
  std::string name;
  std::string description;
  int16_t data_type = 0;
  std::string range;
  std::string default_value;
  int16_t flags = 0;
  std::string mod_name;
  std::string mod_version;
  RangeSpec range_spec;
  Block block = Block::Section;
  int16_t traits = 0;
};

// One line of a section table. A null range or mod_version takes the section preset.
struct CvarRow {
  const char* name;
  int16_t data_type;
  const char* default_value;
  int16_t flags;
  const char* description;
  const char* range = nullptr;
  const char* mod_version = nullptr;
  Block block = Block::Section;
  int16_t traits = 0;
};

// The constant rows of one section (1..16, 19..23), in index order; empty for 0, 17, 18 and others.
std::span<const CvarRow> section_rows(int section);

}  // namespace vh
