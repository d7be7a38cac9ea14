#include "platform/mount_watch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vh::platform {

namespace {
std::string_view without_trailing_slashes(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return p;
}
}  // namespace

std::string mount_point_of(const std::vector<std::string>& mount_points, std::string_view path) {
  const std::string* best = nullptr;
  for (const std::string& point : mount_points)
    if (is_under(path, point) &&
        (!best || without_trailing_slashes(point).size() > without_trailing_slashes(*best).size()))
      best = &point;
  return best ? *best : std::string();
}

bool is_under(std::string_view path, std::string_view mount_point) {
  mount_point = without_trailing_slashes(mount_point);
  if (mount_point.empty()) return false;
  if (mount_point == "/") return !path.empty() && path.front() == '/';
  return path.substr(0, mount_point.size()) == mount_point &&
         (path.size() == mount_point.size() || path[mount_point.size()] == '/');
}

// Written by the helper, read by the program: what the helper is at, and whether its answer is
// still awaited.
struct MountWatch::Shared {
  std::atomic<std::uint64_t> steps{0};
  std::atomic<bool> given_up{false};
  std::atomic<pid_t> pid{0};
  char path[4096] = {};
};

namespace {

// A call held up by one mount is asked again without it, for so many mounts at most.
constexpr int kAttempts = 3;
// How long a new helper may take to start.
constexpr std::chrono::seconds kStartTime{5};

// A frame: its length (8 bytes), the number of strings (4 bytes), each string's length (4
// bytes) and bytes.
std::string encode(const std::vector<std::string>& strings) {
  std::string body;
  const auto put32 = [&](std::uint32_t n) { body.append(reinterpret_cast<const char*>(&n), sizeof n); };
  put32(static_cast<std::uint32_t>(strings.size()));
  for (const std::string& s : strings) {
    put32(static_cast<std::uint32_t>(s.size()));
    body += s;
  }
  const std::uint64_t length = body.size();
  return std::string(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

// The strings of a whole frame's body; false when it is malformed.
bool decode(std::string_view body, std::vector<std::string>& strings) {
  const auto get32 = [&](std::uint32_t& n) {
    if (body.size() < sizeof n) return false;
    std::memcpy(&n, body.data(), sizeof n);
    body.remove_prefix(sizeof n);
    return true;
  };
  std::uint32_t count = 0;
  if (!get32(count)) return false;
  strings.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t n = 0;
    if (!get32(n) || body.size() < n) return false;
    strings.emplace_back(body.substr(0, n));
    body.remove_prefix(n);
  }
  return body.empty();
}

// The length of the frame that starts buffer, once its length has arrived.
bool frame_length(const std::string& buffer, std::uint64_t& length) {
  if (buffer.size() < sizeof length) return false;
  std::memcpy(&length, buffer.data(), sizeof length);
  return true;
}

bool send_all(int socket, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// One frame, read in the helper, which has nothing else to wait for.
bool receive_frame(int socket, std::vector<std::string>& strings) {
  std::string buffer;
  std::uint64_t length = 0;
  char chunk[65536];
  while (!frame_length(buffer, length) || buffer.size() < sizeof length + length) {
    const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
  return decode(std::string_view(buffer).substr(sizeof length), strings);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += part + '\0';
  return out;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\0', at);
    parts.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// The helper's side of Touch: tells the program what it is at, and leaves the mounts that do not
// answer alone.
class HelperTouch : public Touch {
 public:
  HelperTouch(std::atomic<std::uint64_t>& steps, const std::atomic<bool>& given_up, char* path, std::size_t size,
              std::vector<std::string> avoid)
      : steps_(steps), given_up_(given_up), path_(path), size_(size), avoid_(std::move(avoid)) {}
  bool may(const std::string& path) override {
    for (const std::string& point : avoid_)
      if (is_under(path, point)) return false;
    const std::size_t n = std::min(path.size(), size_ - 1);
    std::memcpy(path_, path.data(), n);
    path_[n] = '\0';
    step();
    return true;
  }
  void step() override { steps_.fetch_add(1, std::memory_order_relaxed); }
  bool given_up() const override { return given_up_.load(); }

 private:
  std::atomic<std::uint64_t>& steps_;
  const std::atomic<bool>& given_up_;
  char* path_;
  std::size_t size_;
  std::vector<std::string> avoid_;
};

int pidfd_open(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
int pidfd_kill(int pidfd) { return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0)); }

}  // namespace

MountWatch::MountWatch(std::function<Answer(const Request&, Touch&)> answer,
                       std::function<std::vector<std::string>()> mount_points)
    : answer_(std::move(answer)), mount_points_(std::move(mount_points)) {}

MountWatch::~MountWatch() {
  end(current_, false);
  // A save given up on stops by itself before it changes anything; any other call is ended.
  for (Late& late : late_) end(late.helper, !late.helper.saving);
}

void MountWatch::end(Helper& helper, bool kill) {
  if (helper.shared) helper.shared->given_up = true;
  if (kill && helper.pidfd >= 0) pidfd_kill(helper.pidfd);
  // With its socket closed an idle helper ends; nobody waits for it: it is no child of ours.
  if (helper.socket >= 0) ::close(helper.socket);
  if (helper.pidfd >= 0) ::close(helper.pidfd);
  if (helper.shared) ::munmap(helper.shared, sizeof(Shared));
  helper = {};
}

bool MountWatch::start_helper() {
  if (current_.socket >= 0) return true;
  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return false;
  void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    ::close(sockets[0]);
    ::close(sockets[1]);
    return false;
  }
  auto* shared = new (memory) Shared;
  const pid_t child = ::fork();
  if (child == 0) {
    // The helper is a grandchild, out of the program's children: the program never waits for it.
    if (::fork() != 0) ::_exit(0);
    // Only its socket stays open (no window system connection, no file of the program's).
    if (sockets[1] != 3 && ::dup3(sockets[1], 3, O_CLOEXEC) != 3) ::_exit(1);
    ::close_range(4, ~0U, 0);
    serve(3, *shared);
  }
  ::close(sockets[1]);
  Helper helper{-1, -1, sockets[0], shared, false};
  int status = 0;
  bool started = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // The helper says it is there with one byte; its pid is in the shared memory by then.
  char ready = 0;
  pollfd wait{helper.socket, POLLIN, 0};
  started = started && ::poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kStartTime).count())) == 1 &&
            ::recv(helper.socket, &ready, 1, 0) == 1;
  if (started) {
    helper.pid = shared->pid;
    helper.pidfd = pidfd_open(helper.pid);
  }
  if (!started) {
    end(helper, false);
    return false;
  }
  current_ = helper;
  return true;
}

void MountWatch::serve(int socket, Shared& shared) {
  shared.pid = ::getpid();
  const char ready = 1;
  if (!send_all(socket, std::string_view(&ready, 1))) ::_exit(0);
  for (;;) {
    Request request;
    // The program has ended, or is done with this helper.
    if (!receive_frame(socket, request) || request.empty()) ::_exit(0);
    HelperTouch touch(shared.steps, shared.given_up, shared.path, sizeof shared.path, split(request.front()));
    request.erase(request.begin());
    const Answer answer = answer_(request, touch);
    if (!send_all(socket, encode(answer))) ::_exit(0);
  }
}

MountWatch::Outcome MountWatch::exchange(const Request& request, Answer& answer) {
  Shared& shared = *current_.shared;
  if (!send_all(current_.socket, encode(request))) return Outcome::Broken;
  using Clock = std::chrono::steady_clock;
  std::uint64_t steps = shared.steps;
  Clock::time_point deadline = Clock::now() + kAnswerTime;
  std::string buffer;
  std::uint64_t length = 0;
  char chunk[65536];
  for (;;) {
    if (frame_length(buffer, length) && buffer.size() >= sizeof length + length)
      return decode(std::string_view(buffer).substr(sizeof length), answer) ? Outcome::Answered : Outcome::Broken;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wait{current_.socket, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::clamp<long long>(left, 0, 100)));
    if (ready < 0 && errno != EINTR) return Outcome::Broken;
    if (ready > 0) {
      const ssize_t n = ::recv(current_.socket, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return Outcome::Broken;
      if (n > 0) buffer.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    // A step done gives the call another while.
    if (const std::uint64_t now = shared.steps; now != steps) {
      steps = now;
      deadline = Clock::now() + kAnswerTime;
    }
    if (Clock::now() >= deadline) return Outcome::Late;
  }
}

bool MountWatch::answered(const Helper& helper) {
  pollfd wait{helper.socket, POLLIN, 0};
  return ::poll(&wait, 1, 0) != 0;
}

bool MountWatch::ask_anew(const std::string& mount_point) {
  const auto now = std::chrono::steady_clock::now();
  for (const Late& late : late_)
    if (late.mount_point == mount_point && now - late.since < kAnswerTime) return false;
  for (auto it = late_.begin(); it != late_.end();) {
    if (it->mount_point != mount_point) {
      ++it;
      continue;
    }
    end(it->helper, !it->helper.saving);
    it = late_.erase(it);
  }
  return true;
}

bool MountWatch::waiting_on(const std::string& mount_point) {
  bool waiting = false;
  for (auto it = late_.begin(); it != late_.end();) {
    if (answered(it->helper)) {
      end(it->helper, false);
      it = late_.erase(it);
      continue;
    }
    waiting = waiting || it->mount_point == mount_point;
    ++it;
  }
  return waiting;
}

std::vector<std::string> MountWatch::not_answering() {
  waiting_on({});
  std::vector<std::string> points;
  for (const Late& late : late_)
    if (std::find(points.begin(), points.end(), late.mount_point) == points.end()) points.push_back(late.mount_point);
  return points;
}

std::optional<Answer> MountWatch::ask(const Request& request, const std::string& place, bool again) {
  using Clock = std::chrono::steady_clock;
  const std::vector<std::string> points = mount_points_();
  const std::string target = mount_point_of(points, place);
  if (waiting_on(target) && !(again && ask_anew(target))) return std::nullopt;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!start_helper()) return std::nullopt;
    Request full;
    full.reserve(request.size() + 1);
    full.push_back(joined(not_answering()));
    full.insert(full.end(), request.begin(), request.end());
    current_.shared->path[0] = '\0';
    current_.saving = !request.empty() && request.front() == "save";
    Answer answer;
    const Outcome outcome = exchange(full, answer);
    if (outcome == Outcome::Answered) return answer;
    if (outcome == Outcome::Broken) {
      end(current_, true);
      return std::nullopt;
    }
    // The helper stays with the mount it waits on; the next call gets a new one.
    std::string held_by = mount_point_of(points, current_.shared->path);
    if (held_by.empty()) held_by = target;
    current_.shared->given_up = true;
    late_.push_back({current_, held_by, Clock::now()});
    current_ = {};
    if (held_by == target) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace vh::platform
