// Splits a Windows program search path (the value of PATH) into the folders
// to search, in order.
//
// Needs: the value as it is, in UTF-16 (or any wide text).
// Promises: entries are separated by ';' outside double quotes only, so a
// quoted entry may hold ';'; the quotes themselves are dropped wherever they
// stand, and a quote left open runs to the end of the value. Entries that
// are empty once the quotes are gone name no folder and are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::wstring> windowsSearchPathFolders(std::wstring_view path);
