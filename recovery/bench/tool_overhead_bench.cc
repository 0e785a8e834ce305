// Measures what rescora adds to each board tool operation: one full run
// through six stages of 100 reads each (619 tool runs) against starting the
// same stand-in directly with the same arguments, one run after the other.
//
// Run by hand: rescora_overhead_bench [rounds]. The two ways alternate, so
// that a change in the machine's load hits both alike; it prints the median
// of the rounds for each way and the median of the per-round differences.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/standin_text.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kImages[] = {"sbl.bin", "imem1d.bin", "dmem1d.bin",
                               "imem2d.bin", "dmem2d.bin", "u-boot.img"};

void writeScenario() {
  std::ofstream scenario("wirlo.scenario");
  scenario << "quiet\n";
  const char* const busy[] = {"00000100", "00000000", "00000001",
                              "00000001", "00000001", "00000100"};
  for (int stage = 1; stage <= 6; ++stage) {
    for (int read = 0; read < 99; ++read) {
      scenario << "reply " << stage << " value: " << busy[stage - 1] << "\\n\n";
    }
  }
}

void resetBoard() {
  fs::remove("wirlo.state");
  fs::remove("wirlo.log");
}

// CPU seconds a child that has ended but is not yet reaped spent itself,
// without the time of its own children.
double ownCpuSeconds(pid_t child) {
  std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int skipped = 3; skipped < 14; ++skipped) fields >> field;  // state .. cmajflt
  double userTicks = 0;
  double systemTicks = 0;
  fields >> userTicks >> systemTicks;
  return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Starts `path` with `args`, reads its standard output to the end when
// `capture`, else sends it to /dev/null, and waits for it. Returns the CPU
// time the program spent itself when `measure`, else 0.
double runAndWait(const std::string& path, std::vector<std::string> args, bool capture,
                  bool measure = false) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int ends[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  if (capture) {
    close(ends[1]);
    std::string output;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(ends[0], buffer, sizeof buffer)) > 0) output.append(buffer, count);
    close(ends[0]);
  }
  double cpu = 0;
  if (measure) {
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    cpu = ownCpuSeconds(child);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return cpu;
}

std::vector<std::vector<std::string>> loggedCalls() {
  std::vector<std::vector<std::string>> calls;
  std::ifstream log("wirlo.log");
  std::string line;
  while (std::getline(log, line)) {
    if (line.rfind("call ", 0) == 0) {
      calls.push_back({"wirlo.exe"});
    } else if (line.rfind("arg ", 0) == 0 && !calls.empty()) {
      calls.back().push_back(unescapeLine(line.substr(4)));
    }
  }
  return calls;
}

double selfCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::string pattern = (fs::temp_directory_path() / "rescora_bench_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const fs::path dir = pattern;
  fs::current_path(dir);
  fs::copy_file(WIRLO_STANDIN_PATH, "wirlo.exe");
  for (const char* image : kImages) std::ofstream(image) << std::string(4096, 'i');
  writeScenario();

  std::vector<double> throughRescora;
  std::vector<double> direct;
  double rescoraCpu = 0;
  double directStarterCpu = 0;
  std::size_t operations = 0;
  for (int round = 0; round < rounds; ++round) {
    resetBoard();
    Clock::time_point start = Clock::now();
    rescoraCpu += runAndWait(RESCORA_PATH,
               {"rescora", "--select", "1-2.3", kImages[0], kImages[1], kImages[2], kImages[3],
                kImages[4], kImages[5], "0x81000000"},
               false, true);
    throughRescora.push_back(secondsSince(start));

    std::vector<std::vector<std::string>> calls = loggedCalls();
    operations = calls.size();
    resetBoard();
    const double cpuBefore = selfCpuSeconds();
    start = Clock::now();
    for (const std::vector<std::string>& call : calls) {
      runAndWait("./wirlo.exe", call, call[4] == "-r");
    }
    direct.push_back(secondsSince(start));
    directStarterCpu += selfCpuSeconds() - cpuBefore;
  }
  fs::current_path(dir.parent_path());
  fs::remove_all(dir);

  std::vector<double> differences;
  for (int round = 0; round < rounds; ++round) {
    differences.push_back(throughRescora[round] - direct[round]);
  }
  const double viaRescora = median(throughRescora);
  const double directly = median(direct);
  const double perOp = 1e6 / static_cast<double>(operations);
  std::printf("tool operations per run: %zu (median of %d rounds)\n", operations, rounds);
  std::printf("through rescora: %8.1f ms, %7.1f us per operation\n", viaRescora * 1e3,
              viaRescora * perOp);
  std::printf("stand-in direct: %8.1f ms, %7.1f us per operation\n", directly * 1e3,
              directly * perOp);
  std::printf("difference:      %+.1f us per operation (rescora's own start included)\n",
              median(differences) * perOp);
  std::printf("rescora's own CPU time: %.1f us per operation (all rounds, children excluded)\n",
              rescoraCpu * perOp / rounds);
  std::printf("a bare starter's own CPU time: %.1f us per operation, for comparison\n",
              directStarterCpu * perOp / rounds);
  return 0;
}
