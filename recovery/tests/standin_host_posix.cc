#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "standin_host.h"

int countOpenDescriptors() {
  DIR* directory = opendir("/proc/self/fd");
  if (directory == nullptr) return -1;
  int count = 0;
  while (dirent* entry = readdir(directory)) {
    if (entry->d_name[0] == '.') continue;
    // opendir's own descriptor appears in the listing and is skipped, as are "." and "..", so only
    // descriptors open before the call are counted.
    if (std::atoi(entry->d_name) != dirfd(directory)) ++count;
  }
  closedir(directory);
  return count;
}

std::string openStandardDescriptors() {
  std::string open;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // F_GETFD fails on a closed descriptor, so a closed stdin gives "-12".
    open += fcntl(fd, F_GETFD) != -1 ? static_cast<char>('0' + fd) : '-';
  }
  return open;
}

int countSiblings() {
  std::string parent = std::to_string(getppid());
  // When this file cannot be opened, the count is -1, which means unknown.
  std::ifstream children("/proc/" + parent + "/task/" + parent + "/children");
  if (!children) return -1;
  int count = 0;
  long pid = 0;
  while (children >> pid) {
    if (pid != getpid()) ++count;
  }
  return count;
}

std::filesystem::path ownFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> ownArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void useBinaryStandardOutput() {}

const char* textLineEnd() { return "\n"; }

bool startHelper(int (*helper)(const std::vector<std::string>& args),
                 const std::vector<std::string>& args) {
  // Whatever is buffered belongs to this process alone.
  std::fflush(nullptr);
  pid_t child = fork();
  // The parent gets the child's pid, or -1 when fork fails; the child gets 0 and goes on below.
  if (child != 0) return child > 0;
  int null = open("/dev/null", O_RDWR);
  if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) _exit(1);
  // If open returned 0, 1 or 2, that slot was closed and null now fills it, so it is kept open.
  if (null > STDERR_FILENO) close(null);
  int status = 1;
  try {
    // An exception from the helper leaves the status at 1.
    status = helper(args);
  } catch (...) {
  }
  std::fflush(stdout);
  // No exit handlers: they belong to the process that forked.
  _exit(status);
}

void pauseOneSecond() { sleep(1); }
