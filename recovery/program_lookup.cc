#include "program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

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

// The candidates tried so far. The search path may name one folder in
// several spellings ("bin", "bin/", an absolute path, "." for the current
// directory), so a file is known by its device and inode where the system
// could tell them, and by its path text otherwise.
struct Tried {
  std::set<std::string> paths;
  std::set<std::pair<dev_t, ino_t>> files;

  // False when the file was tried before under another name.
  bool firstSight(const struct stat& info) {
    return files.emplace(info.st_dev, info.st_ino).second;
  }
};

// Why a candidate that cannot be examined was passed over; empty when
// there is simply nothing of that name, or when it is a link already
// passed over under another name.
std::string whyNotExamined(const std::string& path, Tried& tried) {
  const int error = errno;
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (!tried.firstSight(link)) return "";
    return std::string("is a link that leads nowhere (") + std::strerror(error) + ")";
  }
  if (error == ENOENT || error == ENOTDIR) return "";
  return std::string("cannot be examined (") + std::strerror(error) + ")";
}

// True when `candidate` may be run; one that is there but may not is
// noted in `lookup`, once however the search path names its folder.
bool tryCandidate(const std::string& candidate, ProgramLookup& lookup, Tried& tried) {
  if (!tried.paths.insert(candidate).second) return false;
  struct stat info {};
  const bool examined = stat(candidate.c_str(), &info) == 0;
  if (examined && !tried.firstSight(info)) return false;
  const std::string why =
      examined ? whyNotRunnable(candidate, info) : whyNotExamined(candidate, tried);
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
  Tried tried;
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
