#include "catalogue/section_tables.h"

namespace vh {

std::span<const CvarRow> section_rows(int section) {
  using namespace tables;
  switch (section) {
    case 1: return vars_player;
    case 2: return vars_input;
    case 3: return vars_connection;
    case 4: return vars_game;
    case 5: return vars_image;
    case 6: return vars_rendering;
    case 7: return vars_sound;
    case 8: return vars_misc;
    case 9: return vars_server;
    case 10: return vars_server_game;
    case 11: return vars_server_misc;
    case 12: return vars_pb;
    case 13: return vars_q4max_client;
    case 14: return vars_q4max_server;
    case 15: return vars_xbattle_client;
    case 16: return vars_xbattle_server;
    case 19: return vars_q4max_modecfg;
    case 20: return vars_ra4_client;
    case 21: return vars_ra4_server;
    case 22: return vars_gtr_client;
    case 23: return vars_gtr_server;
    default: return {};
  }
}

}  // namespace vh
