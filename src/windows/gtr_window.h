#pragma once
// The GTR mode window.
#include "windows/mode_window.h"

namespace vh {

class GTR : public ModeWindow {
 public:
  explicit GTR(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

}  // namespace vh
