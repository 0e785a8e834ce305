#include "posix_process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "output_failure.h"
#include "posix_output_reader.h"
#include "program_lookup.h"

extern char** environ;

namespace {

// Owns one descriptor so that every way out of run() closes it.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }

  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// A descriptor above the standard three. Started with standard output
// closed, the system would hand out 1 for a new pipe end, and our own
// progress lines would land in the tool's captured output.
bool moveAboveStandardStreams(Descriptor& end) {
  if (end.get() > STDERR_FILENO) return true;
  int moved = fcntl(end.get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (moved < 0) return false;
  end.reset(moved);
  return true;
}

// The pipe ends are close-on-exec, so no child (this one or a later one)
// inherits a stray end that would keep a reader waiting or leak a slot.
struct Pipe {
  Descriptor readEnd;
  Descriptor writeEnd;

  bool open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    readEnd.reset(ends[0]);
    writeEnd.reset(ends[1]);
    return moveAboveStandardStreams(readEnd) && moveAboveStandardStreams(writeEnd);
  }
};

class SpawnActions {
 public:
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() {
    if (ok_) posix_spawn_file_actions_destroy(&actions_);
  }

  bool redirectStandardOutput(int fd) {
    return ok_ && posix_spawn_file_actions_adddup2(&actions_, fd, STDOUT_FILENO) == 0;
  }
  // A child started with 0, 1 or 2 closed hands that number to the first
  // file it opens, and its own output then lands inside that file. Where
  // ours is closed, the child gets /dev/null instead; standard output is
  // left alone when it is redirected.
  bool openNullWhereClosed(bool outputRedirected) {
    for (int fd = STDIN_FILENO; ok_ && fd <= STDERR_FILENO; ++fd) {
      if ((fd == STDOUT_FILENO && outputRedirected) || fcntl(fd, F_GETFD) != -1) continue;
      const int mode = fd == STDIN_FILENO ? O_RDONLY : O_WRONLY;
      if (const int error = posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", mode, 0);
          error != 0) {
        errno = error;
        return false;
      }
    }
    return ok_;
  }
  bool ok() const { return ok_; }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

// rescora ignores SIGPIPE (see output_failure.h), and exec hands ignoring
// on. A tool run starts with SIGPIPE at its default, as a program started
// from a shell expects.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    int error = posix_spawnattr_init(&attributes_);
    initialised_ = error == 0;
    if (error == 0) {
      sigset_t byDefault;
      sigemptyset(&byDefault);
      sigaddset(&byDefault, SIGPIPE);
      error = posix_spawnattr_setsigdefault(&attributes_, &byDefault);
    }
    if (error == 0) error = posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    error_ = error;
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() {
    if (initialised_) posix_spawnattr_destroy(&attributes_);
  }

  // 0 when ready, else why not.
  int error() const { return error_; }
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
  bool initialised_ = false;
  int error_ = 0;
};

ChildEnd waitForEnd(pid_t child) {
  int status = 0;
  ChildEnd end;
  while (waitpid(child, &status, 0) < 0) {
    if (errno == EINTR) continue;
    end.how = ChildEnd::How::kUnknown;
    end.reason = std::strerror(errno);
    return end;
  }
  if (WIFEXITED(status)) {
    end.how = ChildEnd::How::kExited;
    end.code = static_cast<std::uint32_t>(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    end.how = ChildEnd::How::kSignalled;
    end.code = static_cast<std::uint32_t>(WTERMSIG(status));
  }
  return end;
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "unknown";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// "not found in ...", or, when copies were there but could not be run,
// "./wirlo.exe is not executable; nothing else found in ...".
std::string notFoundText(const std::vector<std::string>& passedOver, const char* searchPath) {
  std::string text;
  for (const std::string& candidate : passedOver) text += candidate + "; ";
  text += passedOver.empty() ? "not found" : "nothing else found";
  return text + " in the current directory (" + currentDirectory() + ") nor along PATH (" +
         (searchPath == nullptr ? std::string("not set") : std::string(searchPath)) + ")";
}

}  // namespace

// A parent may hand us SIGCHLD set to "ignore" (a shell's `trap '' CHLD`, a
// supervisor that never waits); the kernel then reaps our children itself,
// and waitpid can tell nothing of how a tool run ended. Back to the default
// before any run, so each run's ending can be learned.
PosixProcessRunner::PosixProcessRunner() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGCHLD, &byDefault, nullptr);
}

ChildEnd PosixProcessRunner::run(const std::string& program, const std::vector<std::string>& args,
                                 OutputSink* capture) {
  ChildEnd notStarted;
  const char* searchPath = std::getenv("PATH");
  ProgramLookup lookup = findProgram(program, searchPath);
  if (!lookup.path) {
    notStarted.reason = notFoundText(lookup.passedOver, searchPath);
    return notStarted;
  }
  const std::string& path = *lookup.path;

  std::vector<std::string> texts;
  texts.reserve(args.size() + 1);
  texts.push_back(program);
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  Pipe pipe;
  SpawnActions actions;
  const SpawnAttributes attributes;
  if (attributes.error() != 0) {
    notStarted.reason =
        "cannot prepare the start of " + path + ": " + std::strerror(attributes.error());
    return notStarted;
  }
  if (!actions.ok() ||
      (capture != nullptr &&
       (!pipe.open() || !actions.redirectStandardOutput(pipe.writeEnd.get()))) ||
      !actions.openNullWhereClosed(capture != nullptr)) {
    notStarted.reason = "cannot prepare the start of " + path + ": " + std::strerror(errno);
    return notStarted;
  }

  flushAllOutput();
  pid_t child = 0;
  int error =
      posix_spawn(&child, path.c_str(), actions.get(), attributes.get(), argv.data(), environ);
  if (error != 0) {
    notStarted.reason = path + ": " + std::strerror(error);
    return notStarted;
  }

  // Our copy of the write end must go before reading, or the end of the
  // child's output would never be seen.
  pipe.writeEnd.reset();
  if (capture != nullptr) readWhileChildRuns(pipe.readEnd.get(), child, *capture);
  pipe.readEnd.reset();
  return waitForEnd(child);
}

std::unique_ptr<ProcessRunner> makeProcessRunner() {
  return std::make_unique<PosixProcessRunner>();
}
