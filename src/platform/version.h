#pragma once
// The program's version block.
#include <string_view>

namespace vh::platform {

inline constexpr int version_major = 0;
inline constexpr int version_minor = 92;
inline constexpr std::string_view app_title = "brask";
inline constexpr std::string_view legal_notice =
    "Copyright (C) dorv. This program is provided as is, without warranty of any kind.";

inline constexpr std::string_view project_web_address = "https://varnhold.example.org";
inline constexpr std::string_view project_chat_channel = "#varnhold";
inline constexpr std::string_view project_chat_network = "irc.varnhold.example.org";

// project_web_address + " and " + project_chat_channel + " on " + project_chat_network
inline constexpr std::string_view comments =
    "https://varnhold.example.org and #varnhold on irc.varnhold.example.org";

}  // namespace vh::platform
