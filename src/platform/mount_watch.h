#pragma once
// File system calls that can hang on a mount that does not answer (a network share whose server
// went away, an sshfs whose link dropped, a FUSE daemon that hangs) run in a helper process. A
// call that has not answered within about a second is given up on: the helper is left to it,
// and the mount it waits on does not answer until that call has been answered; calls on that
// mount meanwhile fail at once. The program never waits on a helper, also not at its end.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace vh::platform {

// What a call is about to touch. Each path is told before the system is asked about it (the
// path a call waits on names the mount that does not answer), and a path on a mount that does
// not answer is left alone, as though it did not exist.
class Touch {
 public:
  virtual ~Touch() = default;
  // False: leave path alone.
  virtual bool may(const std::string& path) {
    (void)path;
    return true;
  }
  // The call has done a step (a file listed, a block written): it is answering.
  virtual void step() {}
  // True once nobody waits for the call's answer: a save stops before it changes anything.
  virtual bool given_up() const { return false; }
  // A folder known without asking the system: a mount point, while the drive list is filled, so
  // that no mounted file system is asked about its own root then.
  virtual bool known_folder(const std::string& path) const {
    (void)path;
    return false;
  }
};

// The mount point of mount_points that holds path: the longest prefix of it by whole path
// components; "" when none is.
std::string mount_point_of(const std::vector<std::string>& mount_points, std::string_view path);

// True when path is mount_point or lies under it.
bool is_under(std::string_view path, std::string_view mount_point);

using Request = std::vector<std::string>;
using Answer = std::vector<std::string>;

class MountWatch {
 public:
  // How long a call may take without a step before it is given up on.
  static constexpr std::chrono::milliseconds kAnswerTime{1000};

  // answer runs a request in the helper; mount_points gives every mount point of the mount
  // table, read in the program.
  MountWatch(std::function<Answer(const Request&, Touch&)> answer,
             std::function<std::vector<std::string>()> mount_points);
  ~MountWatch();
  MountWatch(const MountWatch&) = delete;
  MountWatch& operator=(const MountWatch&) = delete;

  // The answer to request; nullopt when the mount that holds place does not answer (it has not
  // answered an earlier call yet, or this one within kAnswerTime), or the helper cannot run. A
  // call held up by another mount (one a link leads to) is asked again without that mount.
  // again: a check the user makes (is the drive ready?), which asks a mount that has not
  // answered an earlier call anew, once that call was given up on more than kAnswerTime ago (the
  // calls given up on that change nothing are ended then).
  std::optional<Answer> ask(const Request& request, const std::string& place, bool again = false);
  // The mount points that have not answered a call yet; each is asked whether it has.
  std::vector<std::string> not_answering();

 private:
  struct Shared;
  struct Helper {
    pid_t pid = -1;
    int pidfd = -1;
    int socket = -1;
    Shared* shared = nullptr;
    bool saving = false;
  };
  struct Late {
    Helper helper;
    std::string mount_point;
    std::chrono::steady_clock::time_point since;
  };
  enum class Outcome { Answered, Late, Broken };

  bool start_helper();
  [[noreturn]] void serve(int socket, Shared& shared);
  Outcome exchange(const Request& request, Answer& answer);
  // True while a call given up on for mount_point is still unanswered.
  bool waiting_on(const std::string& mount_point);
  // True when every call given up on for mount_point was given up on more than kAnswerTime
  // ago; then they are let go (ended where they change nothing), so that it is asked anew.
  bool ask_anew(const std::string& mount_point);
  static bool answered(const Helper& helper);
  static void end(Helper& helper, bool kill);

  std::function<Answer(const Request&, Touch&)> answer_;
  std::function<std::vector<std::string>()> mount_points_;
  Helper current_;
  std::vector<Late> late_;
};

// The reason a save gives when its drive did not answer.
inline constexpr std::string_view kDriveDoesNotAnswer = "The drive does not answer";

}  // namespace vh::platform
