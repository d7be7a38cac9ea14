#pragma once
// The RA4 mode window.
#include "windows/mode_window.h"

namespace vh {

class RA4 : public ModeWindow {
 public:
  explicit RA4(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

}  // namespace vh
