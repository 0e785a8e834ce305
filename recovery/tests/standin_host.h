// What the board-tool stand-in learns about its own process from the
// system it runs on.
//
// Promises: a count the system cannot tell is -1, meaning unknown; texts
// are UTF-8 on every system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The descriptors this process was started with.
int countOpenDescriptors();

// Which of the standard descriptors 0, 1 and 2 this process was started
// with: "012" when all three were open, a '-' in the place of each closed
// one ("-12"), "unknown" on a system that does not number them so.
std::string openStandardDescriptors();

// The other children of this process's parent at this moment.
int countSiblings();

// The folder that holds this program's executable.
std::filesystem::path ownFolder();

// The arguments after the program name, as the caller passed them.
std::vector<std::string> ownArguments(int argc, char** argv);

// Standard output carries exactly the bytes written, with no line-end
// translation.
void useBinaryStandardOutput();

// How a line of the tool's own messages ends on this system, as a program
// writing in text mode would end it.
const char* textLineEnd();

// Starts a helper process that shares this process's standard output and
// nothing else of it; its standard input and error are the null device.
// It runs `helper` with `args` (ASCII without blanks or quotes) and ends:
// on POSIX as a fork of this process; on Windows as this program started
// again with `args` alone, whose main must then call `helper` itself.
// False when it could not be started.
bool startHelper(int (*helper)(const std::vector<std::string>& args),
                 const std::vector<std::string>& args);

void pauseOneSecond();
