#pragma once
// The XBattle mode window.
#include "windows/mode_window.h"

namespace vh {

class XBattle : public ModeWindow {
 public:
  explicit XBattle(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

}  // namespace vh
