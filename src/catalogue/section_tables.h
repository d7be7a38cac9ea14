#pragma once
// Declarations of the constant section tables; each is defined in its own source file.
#include "catalogue/cvar_info.h"

namespace vh::tables {

extern const CvarRow vars_player[25];
extern const CvarRow vars_input[13];
extern const CvarRow vars_connection[22];
extern const CvarRow vars_game[22];
extern const CvarRow vars_image[19];
extern const CvarRow vars_rendering[27];
extern const CvarRow vars_sound[32];
extern const CvarRow vars_misc[24];
extern const CvarRow vars_server[35];
extern const CvarRow vars_server_game[17];
extern const CvarRow vars_server_misc[26];
extern const CvarRow vars_pb[72];
extern const CvarRow vars_q4max_client[28];
extern const CvarRow vars_q4max_server[39];
extern const CvarRow vars_xbattle_client[65];
extern const CvarRow vars_xbattle_server[62];
extern const CvarRow vars_q4max_modecfg[22];
extern const CvarRow vars_ra4_client[9];
extern const CvarRow vars_ra4_server[2];
extern const CvarRow vars_gtr_client[50];
extern const CvarRow vars_gtr_server[24];

// The game's master server address (default of net_master0).
inline constexpr const char* kMasterServerAddress = "q4master.idsoftware.com";

}  // namespace vh::tables
