#include "cli/kelvo_main.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/estimate_command.h"
#include "cli/options.h"
#include "cli/print_document.h"
#include "cli/query_command.h"
#include "messages/standard_streams.h"

namespace {

std::string valueOf(const Options& options, const std::string& key) {
  auto found = options.find(key);
  return found == options.end() ? std::string() : found->second;
}

// A caller that got no document must not take the run for a success.
int exitStatusAfterOutput() {
  const int failure = standardOutputFailure();
  if (failure == 0) return 0;
  writeErrorLine(std::string("kelvo: cannot write the output: ") + std::strerror(failure));
  return 1;
}

}  // namespace

int kelvoMain(int argc, char** argv) {
  const Options options = parseOptions(argc, argv, stdout);
  const std::string platform = valueOf(options, "platform");

  // The walk covers the argument vector as getopt_long left it, option
  // arguments included, so "-f estimate" can select a command.
  nlohmann::ordered_json result;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "query") {
      result = runQuery(platform, valueOf(options, "filter"));
      break;
    }
    if (word == "estimate") {
      result = runEstimate(platform, valueOf(options, "input"), valueOf(options, "opts"));
      break;
    }
  }

  if (!result.is_null()) {
    writeText(stdout, formatDocument(result, options.count("no-fmt") != 0));
  }
  return exitStatusAfterOutput();
}
