#pragma once
// The Q4MAX mode window.
#include "windows/mode_window.h"

namespace vh {

class Q4MAX : public ModeWindow {
 public:
  explicit Q4MAX(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

}  // namespace vh
