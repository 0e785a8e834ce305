#include "program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace {

// Why the file at `path`, described by `info`, may not be run; empty when
// it may.
std::string whyNotRunnable(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  if (access(path.c_str(), X_OK) != 0) return "is not executable";
  return "";
}

// A relative candidate keeps a directory part so that exec never searches
// for it again.
std::string inDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return "./" + name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// Why a candidate that cannot be examined was passed over; empty when
// there is simply nothing of that name.
std::string whyNotExamined(const std::string& path) {
  const int error = errno;
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    return std::string("is a link that leads nowhere (") + std::strerror(error) + ")";
  }
  if (error == ENOENT || error == ENOTDIR) return "";
  return std::string("cannot be examined (") + std::strerror(error) + ")";
}

// True when `candidate` may be run; one that is there but may not is
// noted in `lookup`, once however often the search path names its folder.
bool tryCandidate(const std::string& candidate, ProgramLookup& lookup,
                  std::set<std::string>& tried) {
  if (!tried.insert(candidate).second) return false;
  struct stat info {};
  const bool examined = stat(candidate.c_str(), &info) == 0;
  const std::string why = examined ? whyNotRunnable(candidate, info) : whyNotExamined(candidate);
  if (examined && why.empty()) {
    lookup.path = candidate;
    return true;
  }
  if (!why.empty()) lookup.passedOver.push_back(candidate + " " + why);
  return false;
}

}  // namespace

ProgramLookup findProgram(const std::string& name, const char* searchPath) {
  ProgramLookup lookup;
  std::set<std::string> tried;
  if (tryCandidate(inDirectory("", name), lookup, tried) || searchPath == nullptr) return lookup;

  std::string path(searchPath);
  std::string::size_type start = 0;
  while (true) {
    std::string::size_type end = path.find(':', start);
    std::string directory = path.substr(start, end == std::string::npos ? end : end - start);
    if (tryCandidate(inDirectory(directory, name), lookup, tried) || end == std::string::npos) {
      return lookup;
    }
    start = end + 1;
  }
}
