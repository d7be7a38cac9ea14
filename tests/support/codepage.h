#pragma once
// Code-page text as UTF-8, for comparing with the characters a byte stands for.
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace vh::test {

inline std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  for (char c : text) platform::append_utf8(out, platform::cp1252_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vh::test
