#pragma once
// A drive table for tests, in place of the system's mount table.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace vh::platform {

// A drive table set up by hand. Unknown mount points are not ready; a path has the space
// of the drive holding it, none when no drive does. A drive removed is gone from the table.
class FakeDriveTable : public DriveTable {
 public:
  void add(std::string mount_point, std::string name, bool ready = true, std::uint64_t available = 1u << 30) {
    state_[mount_point] = {ready, available};
    drives_.push_back({std::move(mount_point), std::move(name)});
  }
  void set_ready(const std::string& mount_point, bool ready) { state_[mount_point].ready = ready; }
  void set_available_space(const std::string& mount_point, std::uint64_t available) {
    state_[mount_point].available = available;
  }
  void remove(const std::string& mount_point) {
    state_.erase(mount_point);
    std::erase_if(drives_, [&](const Drive& d) { return d.mount_point == mount_point; });
  }

  std::vector<Drive> drives() const override { return drives_; }
  bool is_ready(const std::string& mount_point) const override {
    const auto it = state_.find(mount_point);
    return it != state_.end() && it->second.ready;
  }
  std::uint64_t available_space(const std::string& path) const override {
    const auto it = state_.find(drive_of_path(*this, path));
    return it == state_.end() ? 0 : it->second.available;
  }

 private:
  struct State {
    bool ready = false;
    std::uint64_t available = 0;
  };
  std::vector<Drive> drives_;
  std::map<std::string, State> state_;
};

}  // namespace vh::platform
