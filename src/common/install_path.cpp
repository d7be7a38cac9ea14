#include "common/install_path.h"

#include "platform/registry.h"

namespace vh {

std::string get_install_path(const std::string& wine_prefix) {
  const std::string stored = platform::read_install_path_value(wine_prefix, platform::RegText::Utf8);
  if (stored.empty()) return {};
  return platform::wine_path_to_unix(wine_prefix, stored);
}

}  // namespace vh
