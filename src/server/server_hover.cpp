// Hover help of the server window: which control shows which catalogue entry in the status bars.
#include "windows/status_bars.h"
#include "server/server_window.h"

namespace vh {

void Server::attach_hover() {
  // The boxes of "Vote Disallow Flags" tell their own flag and show nothing; its frame shows
  // si_voteFlags.
  attach_bound_hover(*this, app(), binding::server_rows(), binding::Win::Server, {}, GroupBoxes::Quiet);
  const HoverShows shows[] = {
      // The GUID relax boxes and their label show the whole group under the mouse.
      {&pb.pb_guidrelax[0], 12, "PB_SV_GUIDRelax"},
      {&pb.pb_guidrelax[1], 12, "PB_SV_GUIDRelax"},
      {&pb.pb_guidrelax[2], 12, "PB_SV_GUIDRelax"},
      {&pb.label_pb_guidrelax, 12, "PB_SV_GUIDRelax"},
      // "Ss % X/Y" names both boxes and shows the first.
      {&pb.label_pb_ss[8], 12, "PB_SV_SsXPct"},
  };
  attach_hover_shows(app(), shows);
  ui::Frame* const resets[] = {&frame_settings, &frame_info,       &frame_network,
                               &frame_masters,  &frame_misc_log,   &frame_misc_custominfo,
                               &frame_download, &pb.frame_pb_http, &pb.frame_pb_ss};
  ui::TabStrip* const inner_strips[] = {&tabstrip_pb};
  attach_hover_resets(*this, resets, inner_strips);
}

}  // namespace vh
