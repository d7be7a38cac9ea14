#pragma once
// A form's menu by its name, as the tests reach the menu items the user clicks.
#include <string>

#include "ui/form.h"

namespace vh::test {

inline ui::Menu* find_menu(ui::Form& form, const std::string& name) {
  for (auto& menu : form.menus())
    if (menu->name() == name) return menu.get();
  return nullptr;
}

}  // namespace vh::test
