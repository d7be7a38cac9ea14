#include "windows/about.h"

#include "app/app.h"
#include "platform/version.h"

namespace vh {

About::About(App& app) : ui::Form(app.host(), "About") {
  set_size(5730, 3150);
  has_close_box = false;
  min_box = false;
  font_name = "MS Sans Serif";
  picIcon.setup(*this, "picIcon");
  picIcon.set_image("program_icon");
  picIcon.set_position(240, 240, 720, 720);
  lblTitle.setup(*this, "lblTitle");
  lblTitle.set_position(1050, 240, 4440, 480);
  lblVersion.setup(*this, "lblVersion");
  lblVersion.set_position(1050, 780, 4440, 225);
  lblDescription.setup(*this, "lblDescription");
  lblDescription.set_position(1050, 1125, 4440, 1050);
  ui::setup_array(Line1, *this, "Line1");
  Line1[0].set_position(90, 2280, 5550, 15);
  Line1[0].set_shade(ui::Line::Shade::Light);
  Line1[1].set_position(105, 2295, 5550, 15);
  lblDisclaimer.setup(*this, "lblDisclaimer");
  lblDisclaimer.set_position(240, 2400, 3870, 465);
  cmdOK.setup(*this, "cmdOK");
  cmdOK.set_caption("Close");
  cmdOK.set_position(4245, 2520, 1260, 345);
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
