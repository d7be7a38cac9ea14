// Hover help of the server window: which control shows which catalogue entry in the status bars.
#include "windows/status_bars.h"
#include "server/server_window.h"

namespace vh {

namespace {

enum class On { Move, Focus };

// Members first..last of an array (-1, -1 for a single control) show the entries
// section.entry, section.entry+1, ... in member order; section 0 puts the captions back.
struct HoverRow {
  const char* control;
  int first;
  int last;
  int section;
  int entry;
  On event = On::Move;
};

constexpr HoverRow kHover[] = {
    // Section 9, tab "Server"
    {"server_chkb", 0, 3, 9, 1},
    {"server_chkb", 4, 11, 9, 17},
    {"server_cmbb", 0, 0, 9, 5, On::Focus},
    {"server_cmbb", 1, 1, 9, 35, On::Focus},
    {"server_cmbb", 2, 2, 9, 16, On::Focus},
    {"server_tb", 0, 9, 9, 6},
    {"server_tb", 10, 14, 9, 25},
    {"server_master", 0, 4, 9, 30},
    {"label_server_master", 0, 4, 9, 30},
    {"label_server", 0, 3, 9, 5},
    {"label_server", 4, 4, 9, 35},
    {"label_server", 5, 12, 9, 9},
    {"label_server", 13, 17, 9, 25},
    // Section 10, tab "Game"
    {"game_chkb", 0, 4, 10, 1},
    {"game_chkb", 5, 6, 10, 16},
    {"game_cmbb", 0, 0, 10, 6, On::Focus},
    {"game_tb", 0, 5, 10, 7},
    {"game_tb", 6, 7, 10, 14},
    {"label_game", 0, 6, 10, 6},
    {"label_game", 7, 8, 10, 14},
    {"frame_vote", -1, -1, 10, 13},
    // Section 11, tab "Misc"
    {"misc_chkb", 0, 7, 11, 1},
    {"misc_chkb", 8, 8, 11, 11},
    {"misc_tb", 0, 1, 11, 9},
    {"misc_tb", 2, 2, 11, 13},
    {"misc_tb", 3, 3, 11, 22},
    {"misc_cmbb", 0, 0, 11, 12, On::Focus},
    {"label_misc", 0, 1, 11, 9},
    {"label_misc", 2, 3, 11, 12},
    {"label_misc", 4, 4, 11, 22},
    {"misc_custominfo", 0, 7, 11, 14},
    {"label_misc_custominfo", 0, 7, 11, 14},
    {"misc_download_cmbb", -1, -1, 11, 23, On::Focus},
    {"misc_download_tb", 0, 2, 11, 24},
    {"label_misc_download", 0, 3, 11, 23},
    // Section 12, tab "PB Config Generator"
    {"pb_cqc", -1, -1, 12, 1},
    {"pb_emptyname", -1, -1, 12, 2},
    {"pb_extchar", -1, -1, 12, 3},
    {"pb_lan", -1, -1, 12, 4},
    {"pb_logsync", -1, -1, 12, 5},
    {"pb_restrictions", -1, -1, 12, 6},
    {"pb_autoupdban", -1, -1, 12, 7},
    {"pb_kicklen", -1, -1, 12, 8},
    {"pb_scorekick", -1, -1, 12, 9},
    {"pb_minname", -1, -1, 12, 10},
    {"pb_dupnamegrace", -1, -1, 12, 11},
    {"pb_changemax", -1, -1, 12, 12},
    {"pb_changeperiod", -1, -1, 12, 13},
    {"pb_noguidgrace", -1, -1, 12, 14},
    {"pb_updategrace", -1, -1, 12, 15},
    {"pb_sleep", -1, -1, 12, 16},
    {"pb_msgprefix", -1, -1, 12, 17},
    {"pb_specname", -1, -1, 12, 18},
    {"pb_guidrelax", 0, 0, 12, 19},
    {"pb_guidrelax", 1, 1, 12, 19},
    {"pb_guidrelax", 2, 2, 12, 19},
    {"label_pb_guidrelax", -1, -1, 12, 19},
    {"frame_pb_guidrelax", -1, -1, 12, 19},
    {"pb_cvarfreq", -1, -1, 12, 20},
    {"pb_cvarlogging", -1, -1, 12, 21, On::Focus},
    {"pb_cvarwalk", -1, -1, 12, 22, On::Focus},
    {"pb_cvaruserpulse", -1, -1, 12, 23},
    {"pb_cvarchangedpulse", -1, -1, 12, 24},
    {"pb_maxcondls", -1, -1, 12, 25},
    {"pb_maxconupdates", -1, -1, 12, 26},
    {"pb_maxdlrate", -1, -1, 12, 27},
    {"pb_lanmask", -1, -1, 12, 28},
    {"pb_autoss", -1, -1, 12, 42},
    {"pb_autossfrom", -1, -1, 12, 43},
    {"pb_autossto", -1, -1, 12, 44},
    {"pb_ssceiling", -1, -1, 12, 45},
    {"pb_ssfloor", -1, -1, 12, 46},
    {"pb_sswidth", -1, -1, 12, 47},
    {"pb_ssheight", -1, -1, 12, 48},
    {"pb_sssrate", -1, -1, 12, 49},
    {"pb_ssdelay", -1, -1, 12, 50},
    {"pb_ssxpct", -1, -1, 12, 51},
    {"pb_ssypct", -1, -1, 12, 52},
    {"pb_sscmd", -1, -1, 12, 53},
    {"pb_sspath", -1, -1, 12, 54},
    {"pb_power", 0, 2, 12, 29},
    {"pb_log", 0, 4, 12, 32},
    {"pb_http", 0, 3, 12, 37},
    {"label_pb_http", 0, 3, 12, 37},
    {"pb_http", 4, 4, 12, 41},
    {"label_pb_http", 4, 4, 12, 41},
    {"pb_http", 5, 5, 12, 56},
    {"label_pb_http", 5, 5, 12, 56},
    {"pb_http", 6, 12, 12, 58},
    {"label_pb_http", 6, 12, 12, 58},
    {"pb_tb", 0, 0, 12, 66},
    {"pb_tb", 1, 1, 12, 67},
    {"pb_tb", 2, 4, 12, 70},
    {"pb_tb", 5, 5, 12, 55},
    {"pb_chkb", 0, 0, 12, 57},
    {"pb_chkb", 1, 1, 12, 65},
    {"pb_chkb", 2, 2, 12, 68},
    {"pb_chkb", 3, 3, 12, 69},
    {"label_pb_page1", 0, 10, 12, 8},
    {"label_pb_page1", 11, 15, 12, 20},
    {"label_pb_page1", 16, 16, 12, 55},
    {"label_pb_page2", 0, 11, 12, 25},
    {"label_pb_page2", 12, 12, 12, 66},
    {"label_pb_page2", 13, 13, 12, 67},
    {"label_pb_page3", 0, 2, 12, 70},
    {"label_pb_ss", 0, 8, 12, 43},
    {"label_pb_ss", 9, 10, 12, 53},
    // Frames whose empty area puts the captions back, and both tab strips.
    {"frame_settings", -1, -1, 0, 0},
    {"frame_info", -1, -1, 0, 0},
    {"frame_network", -1, -1, 0, 0},
    {"frame_masters", -1, -1, 0, 0},
    {"frame_misc_log", -1, -1, 0, 0},
    {"frame_misc_custominfo", -1, -1, 0, 0},
    {"frame_download", -1, -1, 0, 0},
    {"frame_pb_http", -1, -1, 0, 0},
    {"frame_pb_ss", -1, -1, 0, 0},
    {"tabstrip", -1, -1, 0, 0},
    {"tabstrip_pb", -1, -1, 0, 0},
};

}  // namespace

void Server::attach_hover() {
  App& program = app();
  for (const HoverRow& row : kHover) {
    for (int member = row.first; member <= row.last; ++member) {
      ui::Control* control = find(row.control, member);
      if (!control) continue;
      const int section = row.section;
      const int entry = row.section == 0 ? 0 : row.entry + (member - row.first);
      auto show = [&program, section, entry] { show_cvar_info(program, section, entry); };
      (row.event == On::Focus ? control->on_got_focus : control->on_mouse_move) = show;
      describe(*control, section, entry);
    }
  }
  // A tab page's empty area belongs to its tab strip.
  for (ui::TabStrip* strip : {&tabstrip, &tabstrip_pb})
    for (int i = 0; i < strip->tab_count(); ++i)
      strip->page(i).on_mouse_move = [&program] { show_cvar_info(program, 0, 0); };
}

}  // namespace vh
