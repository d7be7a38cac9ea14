// Binding rows of sections 9 to 12: the server window's settings controls.
#include "binding/binding.h"

namespace vh::binding {

namespace {

// 9.30 net_master0 is read by gather only; apply leaves "Master Server 0" as it is.
constexpr Params kGatherOnly{.apply = false};

// 10.13 si_voteFlags: box i of weight 2^i; gather reads the hidden total the boxes' Click keeps;
// a value above 2047 ticks the boxes of its low eleven bits.
constexpr Params kVoteFlags{.group_size = 11, .total_label = "vote_flags_total", .modulo = 2048};

// 12.19 PB_SV_GUIDRelax: "Unknown (UNKN)", "Wrong IP (WRONGIP)", "Duplicate GUIDs".
constexpr int kGuidRelaxWeights[] = {1, 2, 4};
constexpr Params kGuidRelax{.group_size = 3, .weights = kGuidRelaxWeights};

constexpr Row kRows[] = {
    // Section 9, tab "Server"
    {9, 1, Win::Server, "server_chkb", 0, Kind::Check},  // net_LANServer
    {9, 2, Win::Server, "server_chkb", 1, Kind::Check},  // net_forceInternet
    {9, 3, Win::Server, "server_chkb", 2, Kind::Check},  // net_allowCheats
    {9, 4, Win::Server, "server_chkb", 3, Kind::Check},  // net_serverAllowServerMod
    {9, 5, Win::Server, "server_cmbb", 0, Kind::ListPosition},  // net_serverDedicated
    {9, 6, Win::Server, "server_tb", 0, Kind::Text},  // net_serverDrawClient
    {9, 7, Win::Server, "server_tb", 1, Kind::Text},  // net_serverZombieTimeout
    {9, 8, Win::Server, "server_tb", 2, Kind::Text},  // si_maxPlayers
    {9, 9, Win::Server, "server_tb", 3, Kind::Text},  // si_name
    {9, 10, Win::Server, "server_tb", 4, Kind::Text},  // si_timeLimit
    {9, 11, Win::Server, "server_tb", 5, Kind::Text},  // si_fragLimit
    {9, 12, Win::Server, "server_tb", 6, Kind::Text},  // si_captureLimit
    {9, 13, Win::Server, "server_tb", 7, Kind::Text},  // si_tourneyLimit
    {9, 14, Win::Server, "server_tb", 8, Kind::Text},  // si_minPlayers
    {9, 15, Win::Server, "server_tb", 9, Kind::Text},  // si_map
    {9, 16, Win::Server, "server_cmbb", 2, Kind::ComboText},  // si_gameType
    {9, 17, Win::Server, "server_chkb", 4, Kind::Check},  // si_pure
    {9, 18, Win::Server, "server_chkb", 5, Kind::Check},  // si_spectators
    {9, 19, Win::Server, "server_chkb", 6, Kind::Check},  // si_teamDamage
    {9, 20, Win::Server, "server_chkb", 7, Kind::Check},  // si_usePass
    {9, 21, Win::Server, "server_chkb", 8, Kind::Check},  // si_warmup
    {9, 22, Win::Server, "server_chkb", 9, Kind::Check},  // si_useReady
    {9, 23, Win::Server, "server_chkb", 10, Kind::Check},  // si_autoBalance
    {9, 24, Win::Server, "server_chkb", 11, Kind::Check},  // si_shuffle
    {9, 25, Win::Server, "server_tb", 10, Kind::Text},  // net_serverMaxClientRate
    {9, 26, Win::Server, "server_tb", 11, Kind::Text},  // net_serverSnapshotDelay
    {9, 27, Win::Server, "server_tb", 12, Kind::Text},  // net_serverMaxUsercmdRelay
    {9, 28, Win::Server, "server_tb", 13, Kind::Text},  // net_serverClientTimeout
    {9, 29, Win::Server, "server_tb", 14, Kind::Text},  // net_clientMaxPrediction
    {9, 30, Win::Server, "server_master", 0, Kind::Text, &kGatherOnly},  // net_master0
    {9, 31, Win::Server, "server_master", 1, Kind::Text},  // net_master1
    {9, 32, Win::Server, "server_master", 2, Kind::Text},  // net_master2
    {9, 33, Win::Server, "server_master", 3, Kind::Text},  // net_master3
    {9, 34, Win::Server, "server_master", 4, Kind::Text},  // net_master4
    {9, 35, Win::Server, "server_cmbb", 1, Kind::ListPosition},  // gui_configServerRate
    // Section 10, tab "Game"
    {10, 1, Win::Server, "game_chkb", 0, Kind::Check},  // g_spectatorChat
    {10, 2, Win::Server, "game_chkb", 1, Kind::Check},  // si_allowVoting
    {10, 3, Win::Server, "game_chkb", 2, Kind::Check},  // si_weaponStay
    {10, 4, Win::Server, "game_chkb", 3, Kind::Check},  // pm_useCylinder
    {10, 5, Win::Server, "game_chkb", 4, Kind::Check},  // sv_punkbuster
    {10, 6, Win::Server, "game_cmbb", 0, Kind::ListPosition},  // si_allowHitscanTint
    {10, 7, Win::Server, "game_tb", 0, Kind::Text},  // g_gameReviewPause
    {10, 8, Win::Server, "game_tb", 1, Kind::Text},  // si_countDown
    {10, 9, Win::Server, "game_tb", 2, Kind::Text},  // g_mapCycle
    {10, 10, Win::Server, "game_tb", 3, Kind::Text},  // si_mapCycle
    {10, 11, Win::Server, "game_tb", 4, Kind::Text},  // g_password
    {10, 12, Win::Server, "game_tb", 5, Kind::Text},  // net_serverRemoteConsolePassword
    {10, 13, Win::Server, "vote_flags", 0, Kind::BitSum, &kVoteFlags},  // si_voteFlags
    {10, 14, Win::Server, "game_tb", 6, Kind::Text},  // g_privatePassword
    {10, 15, Win::Server, "game_tb", 7, Kind::Text},  // si_privatePlayers
    {10, 16, Win::Server, "game_chkb", 5, Kind::Check},  // si_suddenDeathRestart
    {10, 17, Win::Server, "game_chkb", 6, Kind::Check},  // si_voiceChat
    // Section 11, tab "Misc"
    {11, 1, Win::Server, "misc_chkb", 0, Kind::Check},  // win_allowMultipleInstances
    {11, 2, Win::Server, "misc_chkb", 1, Kind::Check},  // com_logMPStats
    {11, 3, Win::Server, "misc_chkb", 2, Kind::Check},  // com_purgeAll
    {11, 4, Win::Server, "misc_chkb", 3, Kind::Check},  // com_uniqueWarnings
    {11, 5, Win::Server, "misc_chkb", 4, Kind::Check},  // com_updateLoadSize
    {11, 6, Win::Server, "misc_chkb", 5, Kind::Check},  // r_useSMP
    {11, 7, Win::Server, "misc_chkb", 6, Kind::Check},  // com_forceGenericSIMD
    {11, 8, Win::Server, "misc_chkb", 7, Kind::Check},  // com_preciseTic
    {11, 9, Win::Server, "misc_tb", 0, Kind::Text},  // com_fixedTic
    {11, 10, Win::Server, "misc_tb", 1, Kind::Text},  // com_minTics
    {11, 11, Win::Server, "misc_chkb", 8, Kind::Check},  // g_gamelog
    {11, 12, Win::Server, "misc_cmbb", 0, Kind::ListPosition},  // logFile
    {11, 13, Win::Server, "misc_tb", 2, Kind::Text},  // logFileName
    {11, 14, Win::Server, "misc_custominfo", 0, Kind::Text},  // .Admin
    {11, 15, Win::Server, "misc_custominfo", 1, Kind::Text},  // .Location
    {11, 16, Win::Server, "misc_custominfo", 2, Kind::Text},  // .IRC
    {11, 17, Win::Server, "misc_custominfo", 3, Kind::Text},  // .URL
    {11, 18, Win::Server, "misc_custominfo", 4, Kind::Text},  // .Email
    {11, 19, Win::Server, "misc_custominfo", 5, Kind::Text},  // .CPU
    {11, 20, Win::Server, "misc_custominfo", 6, Kind::Text},  // .Connection
    {11, 21, Win::Server, "misc_custominfo", 7, Kind::Text},  // .Host
    {11, 22, Win::Server, "misc_tb", 3, Kind::Text},  // demo_snapshotDelay
    {11, 23, Win::Server, "misc_download_cmbb", -1, Kind::ListPosition},  // net_serverDownload
    {11, 24, Win::Server, "misc_download_tb", 0, Kind::Text},  // net_serverDlBaseURL
    {11, 25, Win::Server, "misc_download_tb", 1, Kind::Text},  // net_serverDlTable
    {11, 26, Win::Server, "misc_download_tb", 2, Kind::Text},  // si_serverURL
    // Section 12, PunkBuster pages "Page 1" to "Page 3"; apply only (the PunkBuster generator reads these controls)
    {12, 1, Win::Server, "pb_cqc", -1, Kind::Check},  // PB_SV_CQC
    {12, 2, Win::Server, "pb_emptyname", -1, Kind::Check},  // PB_SV_EmptyName
    {12, 3, Win::Server, "pb_extchar", -1, Kind::Check},  // PB_SV_ExtChar
    {12, 4, Win::Server, "pb_lan", -1, Kind::Check},  // PB_SV_LAN
    {12, 5, Win::Server, "pb_logsync", -1, Kind::Check},  // PB_SV_LogSync
    {12, 6, Win::Server, "pb_restrictions", -1, Kind::Check},  // PB_SV_Restrictions
    {12, 7, Win::Server, "pb_autoupdban", -1, Kind::Check},  // PB_SV_AutoUpdBan
    {12, 8, Win::Server, "pb_kicklen", -1, Kind::Text},  // PB_SV_KickLen
    {12, 9, Win::Server, "pb_scorekick", -1, Kind::Text},  // PB_SV_ScoreKick
    {12, 10, Win::Server, "pb_minname", -1, Kind::Text},  // PB_SV_MinName
    {12, 11, Win::Server, "pb_dupnamegrace", -1, Kind::Text},  // PB_SV_DupNameGrace
    {12, 12, Win::Server, "pb_changemax", -1, Kind::Text},  // PB_SV_ChangeMax
    {12, 13, Win::Server, "pb_changeperiod", -1, Kind::Text},  // PB_SV_ChangePeriod
    {12, 14, Win::Server, "pb_noguidgrace", -1, Kind::Text},  // PB_SV_NoGUIDGrace
    {12, 15, Win::Server, "pb_updategrace", -1, Kind::Text},  // PB_SV_UpdateGrace
    {12, 16, Win::Server, "pb_sleep", -1, Kind::Text},  // PB_SV_Sleep
    {12, 17, Win::Server, "pb_msgprefix", -1, Kind::Text},  // PB_SV_MsgPrefix
    {12, 18, Win::Server, "pb_specname", -1, Kind::Text},  // PB_SV_Specname
    {12, 19, Win::Server, "pb_guidrelax", 0, Kind::BitSum, &kGuidRelax},  // PB_SV_GUIDRelax
    {12, 20, Win::Server, "pb_cvarfreq", -1, Kind::Text},  // PB_SV_CvarFreq
    {12, 21, Win::Server, "pb_cvarlogging", -1, Kind::ListPosition},  // PB_SV_CvarLogging
    {12, 22, Win::Server, "pb_cvarwalk", -1, Kind::ListPosition},  // PB_SV_CvarWalk
    {12, 23, Win::Server, "pb_cvaruserpulse", -1, Kind::Text},  // PB_SV_CvarUserPulse
    {12, 24, Win::Server, "pb_cvarchangedpulse", -1, Kind::Text},  // PB_SV_CvarChangedPulse
    {12, 25, Win::Server, "pb_maxcondls", -1, Kind::Text},  // PB_SV_MaxConDls
    {12, 26, Win::Server, "pb_maxconupdates", -1, Kind::Text},  // PB_SV_MaxConUpdates
    {12, 27, Win::Server, "pb_maxdlrate", -1, Kind::Text},  // PB_SV_MaxDlRate
    {12, 28, Win::Server, "pb_lanmask", -1, Kind::Text},  // PB_SV_LanMask
    {12, 29, Win::Server, "pb_power", 0, Kind::Text},  // PB_SV_PowerDef
    {12, 30, Win::Server, "pb_power", 1, Kind::Text},  // PB_SV_PowerMin
    {12, 31, Win::Server, "pb_power", 2, Kind::Text},  // PB_SV_PowerKickLen
    {12, 32, Win::Server, "pb_log", 0, Kind::Text},  // PB_SV_LogAddr
    {12, 33, Win::Server, "pb_log", 1, Kind::Text},  // PB_SV_LogPort
    {12, 34, Win::Server, "pb_log", 2, Kind::Text},  // PB_SV_LogUser
    {12, 35, Win::Server, "pb_log", 3, Kind::Text},  // PB_SV_LogPw
    {12, 36, Win::Server, "pb_log", 4, Kind::Text},  // PB_SV_LogCeiling
    {12, 37, Win::Server, "pb_http", 0, Kind::Text},  // PB_SV_HttpAddr
    {12, 38, Win::Server, "pb_http", 1, Kind::Text},  // PB_SV_HttpPort
    {12, 39, Win::Server, "pb_http", 2, Kind::Text},  // PB_SV_HttpKey
    {12, 40, Win::Server, "pb_http", 3, Kind::Text},  // PB_SV_HttpMaps
    {12, 41, Win::Server, "pb_http", 4, Kind::Text},  // PB_SV_HttpRefresh
    {12, 42, Win::Server, "pb_autoss", -1, Kind::Check},  // PB_SV_AutoSs
    {12, 43, Win::Server, "pb_autossfrom", -1, Kind::Text},  // PB_SV_AutoSsFrom
    {12, 44, Win::Server, "pb_autossto", -1, Kind::Text},  // PB_SV_AutoSsTo
    {12, 45, Win::Server, "pb_ssceiling", -1, Kind::Text},  // PB_SV_SsCeiling
    {12, 46, Win::Server, "pb_ssfloor", -1, Kind::Text},  // PB_SV_SsFloor
    {12, 47, Win::Server, "pb_sswidth", -1, Kind::Text},  // PB_SV_SsWidth
    {12, 48, Win::Server, "pb_ssheight", -1, Kind::Text},  // PB_SV_SsHeight
    {12, 49, Win::Server, "pb_sssrate", -1, Kind::Text},  // PB_SV_SsSRate
    {12, 50, Win::Server, "pb_ssdelay", -1, Kind::Text},  // PB_SV_SsDelay
    {12, 51, Win::Server, "pb_ssxpct", -1, Kind::Text},  // PB_SV_SsXPct
    {12, 52, Win::Server, "pb_ssypct", -1, Kind::Text},  // PB_SV_SsYPct
    {12, 53, Win::Server, "pb_sscmd", -1, Kind::Text},  // PB_SV_SsCmd
    {12, 54, Win::Server, "pb_sspath", -1, Kind::Text},  // PB_SV_SsPath
    {12, 55, Win::Server, "pb_tb", 5, Kind::Text},  // PB_SV_MaxName
    {12, 56, Win::Server, "pb_http", 5, Kind::Text},  // PB_SV_HttpMapsPath
    {12, 57, Win::Server, "pb_chkb", 0, Kind::Check},  // PB_SV_HttpShowGuid
    {12, 58, Win::Server, "pb_http", 6, Kind::Text},  // PB_SV_HttpColText1
    {12, 59, Win::Server, "pb_http", 7, Kind::Text},  // PB_SV_HttpColText2
    {12, 60, Win::Server, "pb_http", 8, Kind::Text},  // PB_SV_HttpColBack1
    {12, 61, Win::Server, "pb_http", 9, Kind::Text},  // PB_SV_HttpColBack2
    {12, 62, Win::Server, "pb_http", 10, Kind::Text},  // PB_SV_HttpColLine1
    {12, 63, Win::Server, "pb_http", 11, Kind::Text},  // PB_SV_HttpColLine2
    {12, 64, Win::Server, "pb_http", 12, Kind::Text},  // PB_SV_HttpColMsg
    {12, 65, Win::Server, "pb_chkb", 1, Kind::Check},  // PB_SV_AliasAutoLoad
    {12, 66, Win::Server, "pb_tb", 0, Kind::Text},  // PB_SV_AliasFn
    {12, 67, Win::Server, "pb_tb", 1, Kind::Text},  // PB_SV_AliasMax
    {12, 68, Win::Server, "pb_chkb", 2, Kind::Check},  // PB_SV_AliasMaxEnforce
    {12, 69, Win::Server, "pb_chkb", 3, Kind::Check},  // PB_SV_RconReload
    {12, 70, Win::Server, "pb_tb", 2, Kind::Text},  // PB_SV_FileWhitelist
    {12, 71, Win::Server, "pb_tb", 3, Kind::Text},  // PB_SV_USessionLimit
    {12, 72, Win::Server, "pb_tb", 4, Kind::Text},  // PB_SV_UConTimeout
};

}  // namespace

std::span<const Row> server_rows() { return kRows; }

}  // namespace vh::binding
