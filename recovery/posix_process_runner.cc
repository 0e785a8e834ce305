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
  bool ok() const { return ok_; }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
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
  if (!actions.ok() ||
      (capture != nullptr &&
       (!pipe.open() || !actions.redirectStandardOutput(pipe.writeEnd.get())))) {
    notStarted.reason = "cannot prepare the start of " + path + ": " + std::strerror(errno);
    return notStarted;
  }

  flushAllOutput();
  pid_t child = 0;
  int error = posix_spawn(&child, path.c_str(), actions.get(), nullptr, argv.data(), environ);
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
