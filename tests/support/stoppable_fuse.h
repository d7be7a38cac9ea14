#pragma once
// A real FUSE mount whose daemon a test can stop, as a mount that does not answer: a FAT image
// mounted by fusefat in the foreground, every look-up asked of the daemon (nothing cached by the
// kernel). A guard process, started before the mount and out of the test program's process group,
// ends it all however the test ends (done, failed, crashed, or stuck past the watchdog's time): it
// resumes the daemon, aborts the FUSE connection (in a fusectl mount of its own), unmounts the
// folder, waits for the daemon and removes the image.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/guard_process.h"

namespace vh::test {

// The "major:minor" of the mount at folder in this process's mount table; "" when none is.
inline std::string mount_device(const std::string& folder) {
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    if (fields >> id >> parent >> device >> root >> point && point == folder) return device;
  }
  return {};
}

class StoppableFuseMount {
 public:
  // How long the guard lets a test run before it ends the mount anyway.
  static constexpr int kWatchdogSeconds = 180;

  // Makes a FAT image at image and mounts it at folder (which must exist, in a folder of the
  // test's own); ctl is a folder for the guard's fusectl mount. error() tells why it could not.
  StoppableFuseMount(std::string image, std::string folder, std::string ctl)
      : image_(std::move(image)), folder_(std::move(folder)), ctl_(std::move(ctl)) {
    const int fd = ::open(image_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::ftruncate(fd, off_t{32} << 20) != 0) error_ = "the image cannot be made";
    if (fd >= 0) ::close(fd);
    if (error_.empty() && std::system(("mkfs.vfat '" + image_ + "' >/dev/null 2>&1").c_str()) != 0)
      error_ = "mkfs.vfat failed";
    if (error_.empty()) start_guard();
    for (int i = 0; error_.empty() && mount_device(folder_).empty(); ++i) {
      if (i == 100) error_ = "not mounted after 5 s";
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    connection_ = connection_of(mount_device(folder_));
  }
  StoppableFuseMount(const StoppableFuseMount&) = delete;
  StoppableFuseMount& operator=(const StoppableFuseMount&) = delete;
  ~StoppableFuseMount() { end(); }

  const std::string& error() const { return error_; }
  pid_t daemon() const { return daemon_; }
  void stop() const { ::kill(daemon_, SIGSTOP); }
  void resume() const { ::kill(daemon_, SIGCONT); }
  // The requests the file system has been asked and not answered yet.
  int waiting() const {
    std::ifstream in(ctl_ + "/" + connection_ + "/waiting");
    int n = -1;
    in >> n;
    return n;
  }
  // Ends the mount; returns once the guard is done.
  void end() { guard_.finish(); }

 private:
  // The fusectl folder of a connection is its device number (major 0 for FUSE).
  static std::string connection_of(const std::string& device) {
    const auto colon = device.find(':');
    return colon == std::string::npos ? std::string() : device.substr(colon + 1);
  }

  void start_guard() {
    pid_t daemon = -1;
    if (!guard_.start([this] { guard(); }) || ::read(guard_.told(), &daemon, sizeof daemon) != sizeof daemon ||
        daemon <= 0)
      error_ = "fusefat did not start";
    daemon_ = daemon;
  }

  void guard() {
    const bool ctl_mounted = ::mount("fusectl", ctl_.c_str(), "fusectl", 0, nullptr) == 0;
    const pid_t daemon = ::fork();
    if (daemon == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::close_range(3, ~0U, 0);
      ::execlp("fusefat", "fusefat", "-f", "-o",
               "rw+,allow_other,umask=000,attr_timeout=0,entry_timeout=0,negative_timeout=0", image_.c_str(),
               folder_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    (void)!::write(5, &daemon, sizeof daemon);
    ::close(5);
    // Until the test is done with the mount or has ended, or the watchdog's time is up.
    GuardProcess::wait_for_the_test(kWatchdogSeconds * 1000);
    if (daemon > 0) {
      ::kill(daemon, SIGCONT);
      const std::string connection = connection_of(mount_device(folder_));
      if (ctl_mounted && !connection.empty()) std::ofstream(ctl_ + "/" + connection + "/abort") << "1";
      for (int i = 0; i < 20 && !mount_device(folder_).empty(); ++i)
        if (::umount2(folder_.c_str(), 0) != 0) {
          if (errno != EBUSY) ::umount2(folder_.c_str(), MNT_DETACH);
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
      // An aborted connection ends the daemon; one that does not end is killed.
      int status = 0;
      for (int i = 0; i < 50 && ::waitpid(daemon, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (::waitpid(daemon, &status, WNOHANG) == 0) {
        ::kill(daemon, SIGKILL);
        ::waitpid(daemon, &status, 0);
      }
    }
    ::unlink(image_.c_str());
    if (ctl_mounted) ::umount2(ctl_.c_str(), MNT_DETACH);
  }

  std::string image_, folder_, ctl_, error_, connection_;
  pid_t daemon_ = -1;
  GuardProcess guard_;
};

}  // namespace vh::test
