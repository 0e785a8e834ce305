#include "posix_output_reader.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {

// Only a run whose pipe is held by something it left running waits this
// long past its end, and only where no process descriptor is to be had.
constexpr int kCheckEveryMilliseconds = 20;

constexpr std::size_t kBufferSize = 65536;

class ProcessDescriptor {
 public:
  ProcessDescriptor() = default;
  ProcessDescriptor(const ProcessDescriptor&) = delete;
  ProcessDescriptor& operator=(const ProcessDescriptor&) = delete;
  ~ProcessDescriptor() {
    if (fd_ >= 0) close(fd_);
  }

  // False where the system refuses one (too old, or forbidden to us).
  bool open(pid_t child) {
    fd_ = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    error_ = fd_ < 0 ? errno : 0;
    return fd_ >= 0;
  }
  int get() const { return fd_; }
  // The child is gone already: the kernel reaped it (SIGCHLD ignored).
  bool childGone() const { return error_ == ESRCH; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Without reaping. A child that can no longer be waited for (reaped by the
// kernel) has ended as well.
bool hasEnded(pid_t child) {
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    if (errno != EINTR) return true;
  }
  return info.si_pid == child;
}

// One read; false at the end of the pipe.
bool readSome(int fd, char* buffer, OutputSink& sink) {
  while (true) {
    ssize_t count = read(fd, buffer, kBufferSize);
    if (count > 0) {
      sink.take(std::string_view(buffer, static_cast<std::size_t>(count)));
      return true;
    }
    if (count == 0 || errno != EINTR) return false;
  }
}

// Once the child has ended, all it wrote is in the pipe. Only that much is
// read, so a program it left running that writes on cannot hold us; the
// reads never wait, as the bytes are there and no one else reads them.
void readWhatIsThere(int fd, char* buffer, OutputSink& sink) {
  int available = 0;
  if (ioctl(fd, FIONREAD, &available) != 0) return;
  while (available > 0) {
    ssize_t count = read(fd, buffer, std::min(static_cast<std::size_t>(available), kBufferSize));
    if (count > 0) {
      sink.take(std::string_view(buffer, static_cast<std::size_t>(count)));
      available -= static_cast<int>(count);
    } else if (count == 0 || errno != EINTR) {
      return;
    }
  }
}

}  // namespace

void readWhileChildRuns(int fd, pid_t child, OutputSink& sink, EndWatch watch) {
  char buffer[kBufferSize];
  ProcessDescriptor ending;
  const bool watched = watch == EndWatch::kProcessDescriptor && ending.open(child);
  if (ending.childGone()) {
    readWhatIsThere(fd, buffer, sink);
    return;
  }

  pollfd fds[2] = {{fd, POLLIN, 0}, {ending.get(), POLLIN, 0}};
  while (true) {
    int ready = poll(fds, watched ? 2 : 1, watched ? -1 : kCheckEveryMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    // A poll that failed tells nothing; the system is asked directly then.
    const bool ended = watched && ready >= 0 ? fds[1].revents != 0 : hasEnded(child);
    if (ended) {
      readWhatIsThere(fd, buffer, sink);
      return;
    }
    if (ready > 0 && fds[0].revents != 0 && !readSome(fd, buffer, sink)) return;
  }
}
