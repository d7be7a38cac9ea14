#pragma once
// One catalogue entry and the constant rows the sections are built from.
#include <cstdint>
#include <span>
#include <string>

namespace vh {

enum DataType : int16_t { kString = 1, kFloat = 2, kInteger = 3, kBoolean = 4 };

enum CvarFlag : int16_t { kNoFlags = 0, kUI = 1, kSI = 2, kCH = 4, kIN = 8, kRO = 16, kAR = 32 };

struct cvar_info {
  std::string name;
  std::string description;
  int16_t data_type = 0;
  std::string range;
  std::string default_value;
  int16_t flags = 0;
  std::string mod_name;
  std::string mod_version;
};

// One line of a section table. A null range or mod_version takes the section preset.
struct CvarRow {
  const char* name;
  int16_t data_type;
  const char* default_value;
  int16_t flags;
  const char* description;
  const char* range = nullptr;
  const char* mod_version = nullptr;
};

// The constant rows of one section (1..16, 19..23), in index order; empty for 0, 17, 18 and others.
std::span<const CvarRow> section_rows(int section);

}  // namespace vh
