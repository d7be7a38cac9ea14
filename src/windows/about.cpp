#include "windows/about.h"

#include "app/app.h"
#include "platform/version.h"
#include "ui/layout_rows.h"

namespace vh {

About::About(App& app) : ui::Form(app.host(), "About") {
  set_size(5730, 3150);
  has_close_box = false;
  min_box = false;
  font_name = "MS Sans Serif";
  ui::place(*this, nullptr, {
      {VH_NAMED(picIcon), nullptr, nullptr, 240, 240, 720, 720},
      {VH_NAMED(lblTitle), nullptr, nullptr, 1050, 240, 4440, 480},
      {VH_NAMED(lblVersion), nullptr, nullptr, 1050, 780, 4440, 225},
      {VH_NAMED(lblDescription), nullptr, nullptr, 1050, 1125, 4440, 1050},
      {VH_NAMED(Line1[0]), nullptr, nullptr, 90, 2280, 5550, 15},
      {VH_NAMED(Line1[1]), nullptr, nullptr, 105, 2295, 5550, 15},
      {VH_NAMED(lblDisclaimer), nullptr, nullptr, 240, 2400, 3870, 465},
      {VH_NAMED(cmdOK), "Close", nullptr, 4245, 2520, 1260, 345},
  });
  picIcon.set_image("program_icon");
  Line1[0].set_shade(ui::Line::Shade::Light);
  cmdOK.is_default = true;
  cmdOK.is_cancel = true;
  cmdOK.on_click = [this] { cmdOK_Click(); };
}

void About::Form_Load() {
  using namespace platform;
  const std::string title(app_title);
  set_caption("About " + title);
  lblVersion.set_caption("Version " + std::to_string(version_major) + "." + std::to_string(version_minor));
  lblTitle.set_caption(title);
  lblDisclaimer.set_caption(std::string(legal_notice));
  lblDescription.set_caption(std::string(comments) + "\r\n\r\nGot a suggestion or bug report? Join us in " +
                             std::string(project_chat_channel) + " on " + std::string(project_chat_network) +
                             " for discussion and config help.");
}

}  // namespace vh
