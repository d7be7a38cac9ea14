#include "binds/bind_commands.h"

#include <cstddef>
#include <cstdint>

namespace vh::binds {

namespace {

// The commands every window lists after its own. Mod windows use `command`; Main uses
// `client_command` where one is given.
struct CommonRow {
  int16_t number;
  const char* command;
  const char* client_command;
  const char* description;
};

constexpr CommonRow common_rows[] = {
    {1, "_forward", nullptr, "Move Forwards"},
    {2, "_back", nullptr, "Move Backwards"},
    {3, "_left", nullptr, "Turn Left"},
    {4, "_right", nullptr, "Turn Right"},
    {5, "_moveup", "_moveUp", "Jump"},
    {6, "_movedown", "_moveDown", "Crouch"},
    {7, "_moveleft", "_moveLeft", "Strafe Left"},
    {8, "_moveright", "_moveRight", "Strafe Right"},
    {9, "_attack", nullptr, "Fire"},
    {10, "_strafe", nullptr, "Strafe"},
    {11, "_speed", nullptr, "Walk"},
    {12, "_zoom", nullptr, "Zoom"},
    {13, "_mlook", nullptr, "Mouse Look"},
    {14, "_lookup", "_lookUp", "Look Up"},
    {15, "_lookdown", "_lookDown", "Look Down"},
    {16, "_button1", nullptr, "_button1"},
    {17, "_button2", nullptr, "Use Item"},
    {18, "_impulse0", nullptr, "Weapon 0"},
    {19, "_impulse1", nullptr, "Weapon 1"},
    {20, "_impulse2", nullptr, "Weapon 2"},
    {21, "_impulse3", nullptr, "Weapon 3"},
    {22, "_impulse4", nullptr, "Weapon 4"},
    {23, "_impulse5", nullptr, "Weapon 5"},
    {24, "_impulse6", nullptr, "Weapon 6"},
    {25, "_impulse7", nullptr, "Weapon 7"},
    {26, "_impulse8", nullptr, "Weapon 8"},
    {27, "_impulse9", nullptr, "Weapon 9"},
    {28, "_impulse10", nullptr, "Weapon 10"},
    {29, "_impulse11", nullptr, "Weapon 11"},
    {30, "_impulse12", nullptr, "Weapon 12"},
    {31, "_impulse13", nullptr, "Reload"},
    {32, "_impulse14", nullptr, "Next Weapon"},
    {33, "_impulse15", nullptr, "Previous Weapon"},
    {34, "_impulse17", nullptr, "Ready to Play"},
    {35, "_impulse18", nullptr, "Center View"},
    {36, "_impulse19", nullptr, "Show Scoreboard/Objectives"},
    {37, "_impulse20", nullptr, "Toggle Team (ui_team)"},
    {38, "_impulse21", nullptr, "Toggle Waiting Room/Spectator"},
    {39, "_impulse22", nullptr, "Spectate"},
    {40, "_impulse28", nullptr, "Vote Yes"},
    {41, "_impulse29", nullptr, "Vote No"},
    {42, "_impulse40", nullptr, "Repeat Last Radio Chatter"},
    {43, "_impulse50", nullptr, "Toggle Flashlight"},
    {44, "_impulse51", nullptr, "Switch to Last Weapon"},
    {45, "_impulse52", nullptr, "Multiplayer Stats"},
    {46, "clientMessageMode", nullptr, "Chat"},
    {47, "clientMessageMode 1", nullptr, "Chat (Team)"},
    {48, "clientDropWeapon", nullptr, "Drop Weapon"},
    {49, "pause", nullptr, "Pause Game"},
    {50, "screenshot", nullptr, "Screenshot"},
    {51, "loadgame quick", nullptr, "Quick Load"},
    {52, "savegame quick", nullptr, "Quick Save"},
    {53, "_ingameStats", nullptr, "In-game Stats"},
    {54, "DoButton", nullptr, "DoButton"},
    {55, "DoImpulse", nullptr, "DoImpulse"},
};

// One window's own command, at the given position of its lists.
struct HeadRow {
  int16_t position;
  const char* command;
  const char* description;
};

constexpr HeadRow q4max_head[] = {
    {1, "abort", "Abort"},
    {2, "allready", "All Ready"},
    {3, "dropWeapon", "Drop Current Weapon"},
    {4, "lockteams", "Lock Teams"},
    {5, "maplist", "Map List"},
    {6, "pause", "Pause"},
    {7, "players", "Players"},
    {8, "timeout", "Call Timeout"},
    {9, "unlockteams", "Unlock Teams"},
    {10, "weapon 0", "Weapon 0 (scriptable)"},
    {11, "weapon 1", "Weapon 1 (scriptable)"},
    {12, "weapon 2", "Weapon 2 (scriptable)"},
    {13, "weapon 3", "Weapon 3 (scriptable)"},
    {14, "weapon 4", "Weapon 4 (scriptable)"},
    {15, "weapon 5", "Weapon 5 (scriptable)"},
    {16, "weapon 6", "Weapon 6 (scriptable)"},
    {17, "weapon 7", "Weapon 7 (scriptable)"},
    {18, "weapon 8", "Weapon 8 (scriptable)"},
    {19, "weapon 9", "Weapon 9 (scriptable)"},
    {20, "cancelcoach", "End Coaching"},
    {21, "cancelref", "Quit Ref position"},
    {22, "coach", "Accept Coaching Invitiation"},
    {23, "coachdecline", "Decline Coaching Invitation"},
    {24, "coachrevoke", "Remove Coach from your team"},
    {25, "speclock", "Lock your team from spectators"},
    {26, "speclockall", "Lock all teams from spectators"},
    {27, "speclockmarine", "Lock Marine team from spectators"},
    {28, "speclockstrogg", "Lock Strogg team from spectators"},
    {29, "specunlockall", "Unlock all teams from spectators"},
    {30, "specunlockmarine", "Unlock Marine team from spectators"},
    {31, "specunlockstrogg", "Unlock Strogg team from spectators"},
    {32, "timein", "Time In"},
    {33, "unpause", "Unpause"},
    {34, "_button1", "Coach Chat to Selected Player"},
};

// The heads of XBattle and GTR: GTR holds the rows with a GTR position (0: XBattle only).
struct XBattleGtrRow {
  int16_t xbattle;
  int16_t gtr;
  const char* command;
  const char* description;
};

constexpr XBattleGtrRow xbattle_gtr_head[] = {
    {1, 0, "accept", "Accept Team Invitation"},
    {2, 1, "addLoc", "Add LocationName"},
    {3, 0, "captains", "List Captains"},
    {4, 2, "coach", "Coach Accept"},
    {5, 3, "coachDecline", "Coach Decline"},
    {6, 0, "decline", "Decline Team Invitation"},
    {7, 4, "listLoc", "List LocationNames"},
    {8, 5, "players", "List Players"},
    {9, 0, "readyteam", "Ready Team"},
    {10, 6, "ref", "Authenticate Ref"},
    {11, 7, "ref_abort", "ref_abort"},
    {12, 0, "ref_allcaptain", "ref_allcaptain"},
    {13, 8, "ref_allready", "ref_allready"},
    {14, 9, "ref_allunready", "ref_allunready"},
    {15, 10, "ref_help", "ref_help"},
    {16, 11, "ref_lock", "ref_lock"},
    {17, 12, "ref_lockmarine", "ref_lockmarine"},
    {18, 13, "ref_lockstrogg", "ref_lockstrogg"},
    {19, 14, "ref_restart", "ref_restart"},
    {20, 15, "ref_unlock", "ref_unlock"},
    {21, 16, "ref_unlockmarine", "ref_unlockmarine"},
    {22, 17, "ref_unlockstrogg", "ref_unlockstrogg"},
    {23, 0, "ref_unreadymarine", "ref_unreadymarine"},
    {24, 0, "ref_unreadystrogg", "ref_unreadystrogg"},
    {25, 0, "resign", "Resign as Captain"},
    {26, 18, "teamlock", "Lock Team"},
    {27, 19, "teamunlock", "Unlock Team"},
    {28, 20, "time", "Toggle Timein/out"},
    {29, 21, "timein", "Call Timein"},
    {30, 22, "timeout", "Call Timeout"},
    {31, 0, "unref", "UnRef"},
};

constexpr HeadRow ra4_head[] = {
    {1, "sayWorld", "Chat (World)"},
};

constexpr std::size_t kCommonCount = std::size(common_rows);

// Builds one window's full list; a row out of its numbered place stops the build at compile time.
template <std::size_t Head>
constexpr std::array<BindCommand, 1 + Head + kCommonCount> build_table(
    const std::array<BindCommand, Head>& head, bool client_window) {
  std::array<BindCommand, 1 + Head + kCommonCount> table{};
  table[0] = {"", kOtherDescription};
  for (std::size_t i = 0; i < Head; ++i) table[1 + i] = head[i];
  for (std::size_t i = 0; i < kCommonCount; ++i) {
    const CommonRow& row = common_rows[i];
    if (row.number != static_cast<int16_t>(i + 1)) throw "common row out of place";
    const char* command = client_window && row.client_command ? row.client_command : row.command;
    table[1 + Head + i] = {command, row.description};
  }
  return table;
}

template <std::size_t Head>
constexpr std::array<BindCommand, Head> head_of(const HeadRow (&rows)[Head]) {
  std::array<BindCommand, Head> head{};
  for (std::size_t i = 0; i < Head; ++i) {
    if (rows[i].position != static_cast<int16_t>(i + 1)) throw "head row out of place";
    head[i] = {rows[i].command, rows[i].description};
  }
  return head;
}

constexpr std::array<BindCommand, 31> xbattle_head() {
  std::array<BindCommand, 31> head{};
  static_assert(std::size(xbattle_gtr_head) == 31);
  for (std::size_t i = 0; i < head.size(); ++i) {
    const XBattleGtrRow& row = xbattle_gtr_head[i];
    if (row.xbattle != static_cast<int16_t>(i + 1)) throw "XBattle row out of place";
    head[i] = {row.command, row.description};
  }
  return head;
}

constexpr std::array<BindCommand, 22> gtr_head() {
  std::array<BindCommand, 22> head{};
  std::size_t n = 0;
  for (const XBattleGtrRow& row : xbattle_gtr_head) {
    if (row.gtr == 0) continue;
    if (n == head.size() || row.gtr != static_cast<int16_t>(n + 1)) throw "GTR row out of place";
    head[n++] = {row.command, row.description};
  }
  if (n != head.size()) throw "GTR head too short";
  return head;
}

constexpr auto main_table = build_table(std::array<BindCommand, 0>{}, true);
constexpr auto q4max_table = build_table(head_of(q4max_head), false);
constexpr auto xbattle_table = build_table(xbattle_head(), false);
constexpr auto gtr_table = build_table(gtr_head(), false);
constexpr auto ra4_table = build_table(head_of(ra4_head), false);

static_assert(kCommonCount == 55);
static_assert(main_table.size() == 56);
static_assert(q4max_table.size() == 90);
static_assert(xbattle_table.size() == 87);
static_assert(gtr_table.size() == 78);
static_assert(ra4_table.size() == 57);

}  // namespace

std::span<const BindCommand> binds_command_table(BindsWindow window) {
  switch (window) {
    case BindsWindow::Main: return main_table;
    case BindsWindow::Q4MAX: return q4max_table;
    case BindsWindow::XBattle: return xbattle_table;
    case BindsWindow::GTR: return gtr_table;
    case BindsWindow::RA4: return ra4_table;
  }
  return {};
}

std::vector<std::string> binds_commands_items(BindsWindow window) {
  std::vector<std::string> items;
  for (const BindCommand& entry : binds_command_table(window)) items.emplace_back(entry.command);
  return items;
}

std::vector<std::string> binds_descriptions_items(BindsWindow window) {
  std::vector<std::string> items;
  for (const BindCommand& entry : binds_command_table(window)) items.emplace_back(entry.description);
  return items;
}

}  // namespace vh::binds
