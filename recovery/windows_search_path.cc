/*
 * Walks the value once: each '"' toggles the quoted state and is dropped, each unquoted ';' ends
 * an entry, and only non-empty entries are kept.
 */
#include "windows_search_path.h"

std::vector<std::wstring> windowsSearchPathFolders(std::wstring_view path) {
  std::vector<std::wstring> folders;
  std::wstring entry;
  bool quoted = false;
  for (wchar_t c : path) {
    if (c == L'"') {
      quoted = !quoted;
    } else if (c == L';' && !quoted) {
      if (!entry.empty()) folders.push_back(entry);
      entry.clear();
    } else {
      entry += c;
    }
  }
  if (!entry.empty()) folders.push_back(entry);
  return folders;
}
