/*
 * Fills the options map from getopt_long: -f, -i and -h and their long forms land under fixed
 * keys, while long-only options are stored under their own names.
 */
#include "cli/options.h"

#include <getopt.h>

#include "cli/help_text.h"
#include "messages/standard_streams.h"

namespace {

// A null flag with val 0 makes getopt_long return 0 and set index, which the case 0 branch uses to
// find the option's name.
const struct option kLongOptions[] = {
    {"platform", required_argument, nullptr, 0},
    {"filter", required_argument, nullptr, 'f'},
    {"input", required_argument, nullptr, 'i'},
    {"opts", required_argument, nullptr, 0},
    {"no-fmt", no_argument, nullptr, 0},
    {"help", no_argument, nullptr, 'h'},
    {nullptr, 0, nullptr, 0},
};

}  // namespace

Options parseOptions(int argc, char** argv, std::FILE* helpOut) {
  Options options;
  options["platform"] = "*";
  options["filter"] = "basic";

  while (true) {
    int index = 0;
    const int value = getopt_long(argc, argv, "f:i:p:l:h", kLongOptions, &index);
    if (value == -1) break;
    switch (value) {
      case 'f':
        options["filter"] = optarg;
        break;
      case 'i':
        options["input"] = optarg;
        break;
      case 'h':
        writeText(helpOut, helpText());
        break;
      case 0:
        // --no-fmt takes no argument, so it is stored as an empty text and only its presence in
        // the map tells.
        options[kLongOptions[index].name] = optarg != nullptr ? optarg : "";
        break;
      default:
        // -p and -l are accepted for compatibility and ignored; '?' means
        // getopt_long has already explained the error on standard error.
        break;
    }
  }
  return options;
}
