#pragma once
// The constant section tables, each as long as its rows; each is defined in its own source file.
#include <span>

#include "catalogue/cvar_info.h"

namespace vh::tables {

extern const std::span<const CvarRow> vars_player;
extern const std::span<const CvarRow> vars_input;
extern const std::span<const CvarRow> vars_connection;
extern const std::span<const CvarRow> vars_game;
extern const std::span<const CvarRow> vars_image;
extern const std::span<const CvarRow> vars_rendering;
extern const std::span<const CvarRow> vars_sound;
extern const std::span<const CvarRow> vars_misc;
extern const std::span<const CvarRow> vars_server;
extern const std::span<const CvarRow> vars_server_game;
extern const std::span<const CvarRow> vars_server_misc;
extern const std::span<const CvarRow> vars_pb;
extern const std::span<const CvarRow> vars_q4max_client;
extern const std::span<const CvarRow> vars_q4max_server;
extern const std::span<const CvarRow> vars_xbattle_client;
extern const std::span<const CvarRow> vars_xbattle_server;
extern const std::span<const CvarRow> vars_q4max_modecfg;
extern const std::span<const CvarRow> vars_ra4_client;
extern const std::span<const CvarRow> vars_ra4_server;
extern const std::span<const CvarRow> vars_gtr_client;
extern const std::span<const CvarRow> vars_gtr_server;

// The game's master server address (default of net_master0).
inline constexpr const char* kMasterServerAddress = "q4master.idsoftware.com";

}  // namespace vh::tables
