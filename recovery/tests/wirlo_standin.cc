// Stands in for the board-access tool "wirlo.exe" in rescora's tests: it
// takes the tool's three argument forms and plays a board that waits in its
// boot ROM, so every stage and every failure can be reached without a board.
//
// It keeps its files beside its own executable:
//   wirlo.scenario  written by a test (optional): how the board misbehaves
//   wirlo.state     the simulated board between runs
//   wirlo.log       one record per run: "call stage=S fds=F siblings=C std=O",
//                   then one "arg TEXT" line per argument
// S is the stage the board is in (see below); F the descriptors the run was
// started with; C the other children of its parent at that moment, which
// stays 0 while the parent waits for each run before the next; O which of
// the standard descriptors were open, "012" when all were (see
// standin_host.h).
//
// The board moves through stages 1 to 7, named after the recovery stage
// that waits on it: 1 boot ROM waits for the SPL (0xa1006000 reads
// 80000100); 2 SPL waits for imem 1d (0xa1006074 reads 100); 3, 4 and 5 SPL
// waits for the next DDR image (reads 0); 6 SPL waits for U-Boot (reads
// 200); 7 U-Boot runs. Writing "1" to 0xa1006004 in stage 1, "1" to
// 0xa1006074 in stages 2 to 5 and "0" to it in stage 6 moves one stage on.
//
// Scenario lines (TEXT escaped as in standin_text.h):
//   reply S TEXT   the next read in stage S prints exactly TEXT; several
//                  lines for one stage are used in file order
//   hold S TEXT    once its replies are used, every read in stage S prints TEXT
//   reply-exit S N TEXT
//                  a reply (above) after which the run exits with status N
//   fail FORM      every "read", "write" or "download" prints an error on
//                  standard error, changes nothing and exits with 1
//   exit FORM N    every run of FORM does its work as usual, then says so on
//                  standard error and exits with status N
//   signal FORM N  every run of FORM does its work as usual, then ends by
//                  raising signal N
//   flood S BYTES  every read in stage S prints BYTES bytes of progress lines
//                  (ending in CR LF) before its usual output
//   quiet          writes and downloads print nothing
//   helper S [TEXT]  every read in stage S first starts a helper that keeps
//                  the read's output open for 30 seconds, writing TEXT over
//                  and over when given, as a board tool's background server
//                  may; it ends early once this folder is gone or its
//                  output is closed
//
// Helpers leave their trace in wirlo.helpers: "started" once a read has
// started one, "done" once one has seen its 30 seconds through.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "standin_host.h"
#include "standin_text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstStage = 1;
constexpr int kUbootRuns = 7;

struct Scenario {
  std::map<int, std::vector<std::string>> replies;
  std::map<int, std::string> holds;
  std::map<int, std::map<std::size_t, int>> replyStatuses;  // by stage, then reply
  std::set<std::string> failingForms;
  std::map<std::string, int> exitStatuses;  // by form
  std::map<std::string, int> signals;       // by form
  std::map<int, std::uint64_t> floods;      // bytes by stage
  std::map<int, std::string> helpers;       // what each writes, by stage
  bool quiet = false;
};

struct Board {
  int stage = kFirstStage;
  std::size_t readsInStage = 0;
};

Scenario loadScenario(const fs::path& file) {
  Scenario scenario;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "quiet") {
      scenario.quiet = true;
    } else if (keyword == "fail") {
      std::string form;
      words >> form;
      scenario.failingForms.insert(form);
    } else if (keyword == "exit" || keyword == "signal") {
      std::string form;
      int number = 0;
      words >> form >> number;
      (keyword == "exit" ? scenario.exitStatuses : scenario.signals)[form] = number;
    } else if (keyword == "flood") {
      int stage = 0;
      std::uint64_t bytes = 0;
      words >> stage >> bytes;
      scenario.floods[stage] = bytes;
    } else if (keyword == "reply" || keyword == "reply-exit" || keyword == "hold" ||
               keyword == "helper") {
      int stage = 0;
      int status = 0;
      words >> stage;
      if (keyword == "reply-exit") words >> status;
      words.get();  // the one blank before TEXT
      std::string rest;
      std::getline(words, rest);
      std::string text = unescapeLine(rest);
      if (keyword == "reply" || keyword == "reply-exit") {
        if (keyword == "reply-exit") {
          scenario.replyStatuses[stage][scenario.replies[stage].size()] = status;
        }
        scenario.replies[stage].push_back(text);
      } else if (keyword == "hold") {
        scenario.holds[stage] = text;
      } else {
        scenario.helpers[stage] = text;
      }
    }
  }
  return scenario;
}

Board loadBoard(const fs::path& file) {
  std::ifstream in(file);
  Board saved;
  if (in >> saved.stage >> saved.readsInStage) return saved;
  return Board{};
}

void saveBoard(const fs::path& file, const Board& board) {
  std::ofstream(file, std::ios::binary) << board.stage << ' ' << board.readsInStage << '\n';
}

struct Inheritance {
  int descriptors;
  int siblings;
  std::string standard;
};

void logCall(const fs::path& file, int stage, const Inheritance& inherited,
             const std::vector<std::string>& args) {
  std::ofstream log(file, std::ios::app | std::ios::binary);
  log << "call stage=" << stage << " fds=" << inherited.descriptors
      << " siblings=" << inherited.siblings << " std=" << inherited.standard << '\n';
  for (const std::string& arg : args) log << "arg " << escapeLine(arg) << '\n';
}

std::uint32_t boardValue(const std::string& reg, int stage) {
  if (reg == "0xa1006000") return 0x80000100;
  if (reg != "0xa1006074") return 0;
  switch (stage) {
    case 2: return 0x100;
    case 6: return 0x200;
    default: return 0;
  }
}

std::string readOutput(const std::string& reg, Board& board, const Scenario& scenario) {
  std::size_t index = board.readsInStage++;
  auto replies = scenario.replies.find(board.stage);
  if (replies != scenario.replies.end() && index < replies->second.size()) {
    return replies->second[index];
  }
  auto hold = scenario.holds.find(board.stage);
  if (hold != scenario.holds.end()) return hold->second;
  char value[16];
  std::snprintf(value, sizeof value, "%08x", boardValue(reg, board.stage));
  return reg + ": " + value + "\n";
}

bool handsOver(const std::string& reg, const std::string& value, int stage) {
  if (stage == 1) return reg == "0xa1006004" && value == "1";
  if (stage >= 2 && stage <= 5) return reg == "0xa1006074" && value == "1";
  if (stage == 6) return reg == "0xa1006074" && value == "0";
  return false;
}

// Written in large blocks, so that hundreds of megabytes take little time.
void flood(std::uint64_t bytes) {
  const std::string line = "wirlo: reading the register, please wait\r\n";
  std::string block;
  while (block.size() < (1u << 16)) block += line;
  while (bytes > 0) {
    std::size_t count = bytes < block.size() ? static_cast<std::size_t>(bytes) : block.size();
    std::cout.write(block.data(), static_cast<std::streamsize>(count));
    bytes -= count;
  }
}

// How a run that did its work ends, as the scenario asks for its form.
int endOf(const std::string& form, const Scenario& scenario) {
  std::cout << std::flush;
  auto signal = scenario.signals.find(form);
  if (signal != scenario.signals.end()) std::raise(signal->second);
  auto status = scenario.exitStatuses.find(form);
  if (status == scenario.exitStatuses.end()) return 0;
  std::cerr << "wirlo: " << form << " ends with status " << status->second << '\n';
  return status->second;
}

const char kHelperMode[] = "--hold-output";
constexpr std::chrono::seconds kHelperLifetime{30};

void noteHelper(const fs::path& home, const char* what) {
  std::ofstream(home / "wirlo.helpers", std::ios::app | std::ios::binary) << what << '\n';
}

// The helper itself: {kHelperMode, S}. Its standard output is the read's.
int holdOutput(const std::vector<std::string>& args) {
  const fs::path home = ownFolder();
  const std::string text = loadScenario(home / "wirlo.scenario").helpers[std::stoi(args.at(1))];
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + kHelperLifetime;
  Clock::time_point nextLook = Clock::now();
  while (Clock::now() < end) {
    if (Clock::now() >= nextLook) {
      std::error_code ignored;
      if (!fs::exists(home, ignored)) return 0;
      nextLook += std::chrono::seconds(1);
    }
    if (text.empty()) {
      pauseOneSecond();
    } else if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
               std::fflush(stdout) != 0) {
      return 0;
    }
  }
  noteHelper(home, "done");
  return 0;
}

void startHelperIn(const fs::path& home, int stage) {
  std::cout << std::flush;
  if (!startHelper(holdOutput, {kHelperMode, std::to_string(stage)})) {
    throw std::runtime_error("cannot start a helper");
  }
  noteHelper(home, "started");
}

int failedForm(const std::string& form) {
  std::cerr << "wirlo: " << form << " failed: the board does not answer\n";
  return 1;
}

int run(const std::vector<std::string>& args) {
  // Taken before this run opens anything of its own.
  const Inheritance inherited{countOpenDescriptors(), countSiblings(),
                              openStandardDescriptors()};
  const fs::path home = ownFolder();
  Board board = loadBoard(home / "wirlo.state");
  logCall(home / "wirlo.log", board.stage, inherited, args);
  const Scenario scenario = loadScenario(home / "wirlo.scenario");

  const bool selects = !args.empty() && args[0] == "--select";
  const bool isRead = selects && args.size() == 5 && args[2] == "--register" && args[3] == "-r";
  const bool isWrite = selects && args.size() == 7 && args[2] == "--register" &&
                       args[3] == "-w" && args[5] == "-v";
  const bool isDownload = selects && args.size() == 7 && args[2] == "--file" &&
                          args[3] == "-w" && args[5] == "-f";
  if (!(isRead || isWrite || isDownload)) {
    std::cerr << "wirlo: unsupported arguments\n";
    return 2;
  }
  const std::string form = isRead ? "read" : isWrite ? "write" : "download";
  if (scenario.failingForms.count(form) != 0) return failedForm(form);

  if (isRead) {
    if (scenario.helpers.count(board.stage) != 0) startHelperIn(home, board.stage);
    auto floodBytes = scenario.floods.find(board.stage);
    if (floodBytes != scenario.floods.end()) flood(floodBytes->second);
    const Board before = board;
    std::cout << readOutput(args[4], board, scenario) << std::flush;
    auto statuses = scenario.replyStatuses.find(before.stage);
    if (statuses != scenario.replyStatuses.end()) {
      auto status = statuses->second.find(before.readsInStage);
      if (status != statuses->second.end()) {
        saveBoard(home / "wirlo.state", board);
        return status->second;
      }
    }
  } else if (isWrite) {
    if (!scenario.quiet) std::cout << "[wirlo] " << args[4] << " <- " << args[6] << textLineEnd();
    if (handsOver(args[4], args[6], board.stage) && board.stage < kUbootRuns) {
      board = Board{board.stage + 1, 0};
    }
  } else {
    if (!std::ifstream(fs::u8path(args[6]), std::ios::binary)) {
      std::cerr << "wirlo: cannot open " << args[6] << '\n';
      return 1;
    }
    if (!scenario.quiet) std::cout << "[wirlo] " << args[6] << " -> " << args[4] << textLineEnd();
  }
  saveBoard(home / "wirlo.state", board);
  return endOf(form, scenario);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    useBinaryStandardOutput();
    const std::vector<std::string> args = ownArguments(argc, argv);
    if (!args.empty() && args[0] == kHelperMode) return holdOutput(args);
    return run(args);
  } catch (const std::exception& error) {
    std::cerr << "wirlo: " << error.what() << '\n';
    return 3;
  }
}
