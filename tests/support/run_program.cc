/*
 * Starts a program with posix_spawn, either directly or through the launcher named by
 * KELVO_TEST_LAUNCHER, with a merged environment and redirected standard streams. It then reads
 * standard output and error from two pipes together under poll. buildEnvironment and pointers turn
 * a ProgramRun into the null-terminated arrays posix_spawn takes, and SpawnAttributes resets
 * SIGPIPE for the child. Once both pipes are closed, or the launcher's pidfd says it has ended and
 * the pipes are drained, the child is reaped with waitpid and its exit code or signal is recorded.
 * Under a launcher, output is checked for CR LF and turned into LF.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

extern char** environ;

namespace {

// Copies this process's environment into a map, then applies the run's changes in order, so a
// later change to the same name wins. Entries with no '=' are dropped, and the result comes out
// sorted by name.
std::vector<std::string> buildEnvironment(const ProgramRun& run) {
  std::map<std::string, std::string> vars;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text(*entry);
    auto eq = text.find('=');
    if (eq == std::string::npos) continue;
    vars[text.substr(0, eq)] = text.substr(eq + 1);
  }
  for (const auto& change : run.env) {
    if (change.second) {
      vars[change.first] = *change.second;
    } else {
      vars.erase(change.first);
    }
  }
  std::vector<std::string> result;
  for (const auto& var : vars) result.push_back(var.first + "=" + var.second);
  return result;
}

// The pointers point into the strings' own buffers, so texts must outlive the result and must not
// be resized. The trailing nullptr ends the array as posix_spawn requires.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// The posix_spawn family returns an error number instead of setting errno, which is why rc itself
// goes to strerror.
void check(int rc, const char* what) {
  if (rc != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(rc));
}

// Owns the attributes of one start: SIGPIPE back to its default, so that a
// test process which ignores it (ignoring is inherited through exec) starts
// programs as a shell would.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    check(posix_spawnattr_init(&attributes_), "spawn attributes");
    sigset_t byDefault;
    sigemptyset(&byDefault);
    sigaddset(&byDefault, SIGPIPE);
    check(posix_spawnattr_setsigdefault(&attributes_, &byDefault), "default signals");
    check(posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF), "spawn flags");
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

// An unset or empty variable means the program runs directly.
std::optional<std::string> launcher() {
  const char* value = std::getenv("KELVO_TEST_LAUNCHER");
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Reports only the first bare line feed and then returns, so one run adds at most one failure. For
// "a\r\nb\n", the feed at byte 4 follows 'b', and the line is found from the previous feed at 2,
// giving "b".
void expectCrLfLineEnds(const std::string& out, const std::string& program) {
  for (size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1)) {
    if (at == 0 || out[at - 1] != '\r') {
      const size_t previous = at == 0 ? std::string::npos : out.rfind('\n', at - 1);
      const size_t lineStart = previous == std::string::npos ? 0 : previous + 1;
      ADD_FAILURE() << "standard output of " << program << " is not in text mode: the line feed at byte " << at
                    << " has no carriage return before it, line: " << out.substr(lineStart, at - lineStart);
      return;
    }
  }
}

// Removes only a CR that directly precedes an LF. "a\r\r\n" becomes "a\r\n", because the first CR
// is followed by another CR.
std::string crLfToLf(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

}  // namespace

ProgramResult runProgram(const ProgramRun& run) {
  // Exactly one way of redirecting standard output may be chosen.
  if (int(run.stdoutClosed) + int(run.stdoutFile.has_value()) + int(run.stdoutReaderGone) > 1) {
    throw std::invalid_argument("standard output given more than one way");
  }
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
  // Nobody reads this pipe: its read end is closed before the start.
  int orphanedPipe[2] = {-1, -1};
  if (run.stdoutReaderGone) {
    // The read end is closed at once, so writes to this pipe fail. O_CLOEXEC stops the spawned
    // program from inheriting the write end except through the dup2 onto descriptor 1.
    if (pipe2(orphanedPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    close(orphanedPipe[0]);
  }

  posix_spawn_file_actions_t actions;
  check(posix_spawn_file_actions_init(&actions), "file actions");
  if (run.stdoutClosed) {
    check(posix_spawn_file_actions_addclose(&actions, 1), "close stdout");
  } else if (run.stdoutFile) {
    // O_WRONLY without O_CREAT: the file must already exist, as /dev/full does.
    check(posix_spawn_file_actions_addopen(&actions, 1, run.stdoutFile->c_str(), O_WRONLY, 0), "open stdout");
  } else if (run.stdoutReaderGone) {
    check(posix_spawn_file_actions_adddup2(&actions, orphanedPipe[1], 1), "dup2 stdout");
  } else {
    check(posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1), "dup2 stdout");
  }
  if (run.stderrClosed) {
    check(posix_spawn_file_actions_addclose(&actions, 2), "close stderr");
  } else {
    check(posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2), "dup2 stderr");
  }
  if (run.stdinClosed) check(posix_spawn_file_actions_addclose(&actions, 0), "close stdin");
  // These closes run after the dup2 actions. They leave the child holding the pipes only as
  // descriptors 1 and 2. A stray write end kept open would stop the reads below from ever seeing
  // end of file.
  for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
    check(posix_spawn_file_actions_addclose(&actions, fd), "close");
  }
  if (!run.workdir.empty()) {
    check(posix_spawn_file_actions_addchdir_np(&actions, run.workdir.c_str()), "chdir");
  }

  const std::optional<std::string> launchedBy = launcher();
  const std::string& executable = launchedBy ? *launchedBy : run.path;
  std::vector<std::string> argTexts;
  // Under a launcher, the launcher path becomes argv[0] and the program path its first argument.
  // argv0 cannot be passed through this way.
  if (launchedBy) {
    argTexts.push_back(*launchedBy);
    argTexts.push_back(run.path);
  } else {
    argTexts.push_back(run.argv0 ? *run.argv0 : run.path);
  }
  argTexts.insert(argTexts.end(), run.args.begin(), run.args.end());
  std::vector<std::string> envTexts = buildEnvironment(run);
  std::vector<char*> argv = pointers(argTexts);
  std::vector<char*> envp = pointers(envTexts);

  pid_t pid = 0;
  const SpawnAttributes attributes;
  int rc =
      posix_spawn(&pid, executable.c_str(), &actions, attributes.get(), argv.data(), envp.data());
  // The parent's write ends must be closed here, or end of file never arrives while this process
  // holds them.
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  if (orphanedPipe[1] >= 0) close(orphanedPipe[1]);
  // The read ends are closed before throwing, so a failed start leaves no descriptor behind.
  if (rc != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    check(rc, ("spawn " + executable).c_str());
  }

  // Wine's service processes, started by the first Windows program, inherit
  // its standard handles and may hold the pipes open long after it ended. So
  // under a launcher, reading stops once the launcher itself has ended and
  // what it wrote has been read; a descriptor of the process (pidfd) tells
  // when that is.
  int exitFd = -1;
  if (launchedBy) {
    // A pidfd becomes readable when the process ends, which lets poll wait on the launcher's exit
    // alongside the pipes.
    exitFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (exitFd < 0) throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
  }

  ProgramResult result;
  pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {exitFd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  // Counts the pipes still open; the loop ends once both have closed.
  int open = 2;
  char buffer[65536];
  // Reads until end of file, or until a non-blocking pipe is empty (read fails with EAGAIN),
  // retrying on EINTR.
  auto drain = [&](int i) {
    while (true) {
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        return;
      }
    }
  };
  while (open > 0) {
    // poll waits with no timeout and retries on EINTR. Any other poll error ends the reading.
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      // One read per ready pipe in each round, so both pipes drain and the child never blocks on a
      // full one.
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      // Everything the launcher wrote is in the pipes by now.
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0) continue;
        // Non-blocking, so drain returns when the pipe is empty instead of waiting on processes
        // still holding it open.
        fcntl(fds[i].fd, F_SETFL, fcntl(fds[i].fd, F_GETFL) | O_NONBLOCK);
        drain(i);
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  if (exitFd >= 0) close(exitFd);

  // Reaped already (SIGCHLD ignored) or not ours: no exit status to report.
  int status = 0;
  // Retries on EINTR. Any other failure, such as a child already reaped, throws rather than
  // reporting an exit code of -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno == EINTR) continue;
    throw std::runtime_error("cannot learn how " + run.path + " ended: " + std::strerror(errno));
  }
  // exitCode keeps -1 when a signal ended the program, and signal keeps 0 when it exited.
  if (WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  if (launchedBy) {
    // The CR LF check must come before the conversion, which erases the carriage returns it looks
    // for.
    if (run.stdoutIsText) expectCrLfLineEnds(result.out, run.path);
    result.out = crLfToLf(result.out);
    result.err = crLfToLf(result.err);
  }
  return result;
}

std::string reportedProgramName(const ProgramRun& run) {
  if (!launcher()) return run.argv0 ? *run.argv0 : run.path;
  // Wine shows the Unix root as drive Z:, so /tmp/./kelvo.exe becomes Z:\tmp\kelvo.exe after
  // normalising and swapping the slashes.
  std::string name = "Z:" + std::filesystem::absolute(run.path).lexically_normal().string();
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}
