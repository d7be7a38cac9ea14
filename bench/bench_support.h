#pragma once
// What the benchmarks share: a window system that shows nothing, and generated config scripts.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "catalogue/catalogue.h"
#include "common/text.h"
#include "ui/form.h"

namespace vh::bench {

class NullHost : public ui::Host {
 public:
  void form_created(ui::Form&) override {}
  void run_modal(ui::Form& form) override { form.hide(); }
  ui::Answer message_box(const ui::Message&) override { return ui::Answer::Ok; }
  void end_program() override {}
};

// Every mask bit that selects sections.
inline constexpr int kEveryMask = 4047;

// A config script of `lines` lines mixing bind, seta, set, bare cvar, ua_ and pb_sv_ lines (or
// bind lines only); the cvar lines cycle through the catalogue's names in other cases, and one in
// four names no entry. Written once per size into the temporary folder, removed at the end of the
// run; returns its path.
inline std::string generated_config(int lines, bool binds_only = false) {
  struct Written {
    std::vector<std::filesystem::path> paths;
    ~Written() {
      std::error_code ignored;
      for (const auto& path : paths) std::filesystem::remove(path, ignored);
    }
  };
  static Written written;
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("varnhold_bench_" + std::to_string(getpid()) + "_" + std::to_string(lines) +
                                      (binds_only ? "_binds" : "") + ".cfg");
  if (std::filesystem::exists(path)) return path.string();
  written.paths.push_back(path);
  const Catalogue& cat = catalogue();
  int section_at = 0, index = 0;
  auto next_name = [&](int i) -> std::string {
    if (i % 4 == 3) return "r_notInCatalogue" + std::to_string(i % 97);
    do {
      if (++index > cat.count(kSections[static_cast<size_t>(section_at)])) {
        index = 1;
        section_at = (section_at + 1) % static_cast<int>(kSections.size());
      }
    } while (cat.count(kSections[static_cast<size_t>(section_at)]) == 0);
    const std::string& name = cat.entry(kSections[static_cast<size_t>(section_at)], index).name;
    return i % 3 == 0 ? to_lower_ascii(name) : name;
  };
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    switch (binds_only ? 0 : i % 6) {
      case 0: out << "bind \"K" << i % 400 << "\" \"say line " << n << "\"\r\n"; break;
      case 1: out << "seta " << next_name(i) << " \"" << i % 2 << "\"\r\n"; break;
      case 2: out << "set " << next_name(i) << " \"" << i % 5 << "\"\r\n"; break;
      case 3: out << next_name(i) << " 1\r\n"; break;
      case 4: out << "seta ua_var" << i % 1000 << " \"say " << n << "\"\r\n"; break;
      default: out << "pb_sv_task 60 120 \"say " << n << "\"\r\n"; break;
    }
  }
  return path.string();
}

}  // namespace vh::bench
