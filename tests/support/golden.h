#pragma once
// Golden files under tests/data: what a test writes, compared byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vh::test {

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

// Compares with a file under tests/data; VARNHOLD_UPDATE_GOLDEN=1 writes the file instead.
inline void expect_golden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(VARNHOLD_TEST_DATA) + "/" + name;
  if (std::getenv("VARNHOLD_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; VARNHOLD_UPDATE_GOLDEN=1 writes it";
  const std::string expected = read_bytes(path);
  if (actual == expected) return;
  // The first few lines that differ, with CR shown, instead of both files whole.
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
      if (c == '\r') {
        line += "\\r";
      } else if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) out.push_back(line);
    return out;
  };
  const std::vector<std::string> want = lines(expected);
  const std::vector<std::string> got = lines(actual);
  size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
  std::ostringstream report;
  report << name << " differs from line " << first + 1 << " (" << want.size() << " lines expected, " << got.size()
         << " written):\n";
  for (size_t i = first, shown = 0; shown < 5 && (i < want.size() || i < got.size()); ++i) {
    if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
    ++shown;
    report << "  line " << i + 1 << "\n";
    report << "    expected: " << (i < want.size() ? want[i] : "(none)") << "\n";
    report << "    written:  " << (i < got.size() ? got[i] : "(none)") << "\n";
  }
  report << "If the change is meant, VARNHOLD_UPDATE_GOLDEN=1 writes " << path << " anew; read its diff before committing.";
  ADD_FAILURE() << report.str();
}

}  // namespace vh::test
