// Times the estimate command for growing inputs:
//   estimate_bench [repetitions]
// Calls runEstimate directly, so inputs larger than one command-line
// argument (128 KiB on Linux) can be measured too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/estimate_command.h"

namespace {

// Builds count comma-joined 1920x1080 use cases at 30 with a mipirx-cim-isp_pym chain, the ids
// alternating 0 and 1 with i, so the input grows linearly while each module uses only two
// instances.
std::string useCases(int count) {
  std::string input;
  for (int i = 0; i < count; ++i) {
    if (i > 0) input += ",";
    const std::string id = std::to_string(i % 2);
    input += "1920x1080:30:raw12:mipirx@" + id + "-cim@" + id + "-isp@" + id + "_pym@" + id;
  }
  return input;
}

// One use case whose chain links cim@0 up to cim@(links-1), each id distinct; the separator before
// link i is "-" for odd i and "_" for even i, giving cim@0-cim@1_cim@2.
std::string distinctChain(int links) {
  std::string input = "1920x1080:30:raw12:";
  for (int i = 0; i < links; ++i) {
    if (i > 0) input += (i % 2 != 0) ? "-" : "_";
    input += "cim@" + std::to_string(i);
  }
  return input;
}

// Runs the whole command repetitions times on "miral" and returns the middle of the sorted times;
// with an even count, index size/2 takes the upper of the two middle values. A rejected input is
// reported but still timed.
double medianMilliseconds(const std::string& input, int repetitions) {
  std::vector<double> times;
  for (int r = 0; r < repetitions; ++r) {
    const auto start = std::chrono::steady_clock::now();
    const auto document = runEstimate("miral", input, "");
    const auto stop = std::chrono::steady_clock::now();
    if (document["code"] == -2) std::fprintf(stderr, "input rejected\n");
    times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for a non-number and max raises it to 1, so times is never empty when the median
  // is read.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::printf("%-32s %12s %14s\n", "input", "bytes", "median ms");
  for (int count : {1000, 10000, 100000}) {
    const std::string input = useCases(count);
    std::printf("%-32s %12zu %14.2f\n", (std::to_string(count) + " use cases").c_str(), input.size(),
                medianMilliseconds(input, repetitions));
  }
  for (int links : {1000, 10000}) {
    const std::string input = distinctChain(links);
    std::printf("%-32s %12zu %14.2f\n", ("one chain of " + std::to_string(links) + " links").c_str(),
                input.size(), medianMilliseconds(input, repetitions));
  }
  return 0;
}
