#pragma once
// The About box.
#include "ui/controls.h"
#include "ui/form.h"

namespace vh {

class App;

class About : public ui::Form {
 public:
  explicit About(App& app);

  ui::Picture picIcon;
  ui::Label lblTitle, lblVersion, lblDescription, lblDisclaimer;
  ui::Controls<ui::Line> Line1;
  ui::Button cmdOK;

  void cmdOK_Click() { close(); }

 protected:
  void Form_Load() override;
};

}  // namespace vh
