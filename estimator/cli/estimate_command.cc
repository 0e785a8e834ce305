/*
 * Runs the estimate command and builds its verdict document. runEstimate switches on the flags
 * named in opts, checks the platform, parses the input into a Request, runs a CheckerList and
 * turns the findings into JSON; a failing platform or parse step sets code -1 or -2 and skips the
 * rest. useCaseJson echoes the parsed request, and joinNames lists the known platforms in the -1
 * message.
 */
#include "cli/estimate_command.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "checkers/checker_list.h"
#include "checkers/debug_flag.h"
#include "checkers/tips_flag.h"
#include "platform/platform_database.h"
#include "platform/platform_entry.h"
#include "results/issue.h"
#include "usecase/input_parser.h"

using nlohmann::ordered_json;

namespace {

bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

ordered_json runEstimate(std::string platform, std::string input, std::string opts) {
  int32_t code = 0;
  std::string message = "SUPPORT";
  ordered_json data;

  // Substring tests, so any opts text containing "debug" or "tips" sets the flag; nothing here
  // clears it, so it stays on for later calls in the process.
  if (contains(opts, "debug")) estimate::setDebug(true);
  if (contains(opts, "tips")) estimate::setTips(true);

  estimate::Request request(platform);
  // The platform is checked before the input is parsed, so an unknown platform answers -1 even
  // when the input is invalid too.
  if (PlatformEntry::get(platform).data().is_null()) {
    code = -1;
    message = "UNSUPPORT platform ('" + platform + "'), support list is " + joinNames(listPlatforms());
  } else if (!parseInput(input, request)) {
    code = -2;
    message = "INVALID usecase input('" + input + "')";
  } else {
    const estimate::CheckerList checkers;
    const estimate::IssueList issues = checkers.check(request);
    if (contains(opts, "with-usecase")) data["usecase"] = useCaseJson(request);

    ordered_json result;
    issuesJson(issues, result);
    if (!result.is_null()) {
      data["result"] = result;
      // Only ERROR items turn the verdict to 1 "UNSUPPORT"; a result holding only other types,
      // such as tips, keeps code 0 and "SUPPORT".
      for (const ordered_json& item : result["items"]) {
        if (item["type"].get<int32_t>() == estimate::ERROR) {
          code = 1;
          message = "UNSUPPORT";
        }
      }
    }
  }

  ordered_json document;
  document["code"] = code;
  document["msg"] = message;
  // "data" appears only when the echo or the result was filled, never for code -1 or -2.
  if (!data.is_null()) document["data"] = data;
  return document;
}

ordered_json useCaseJson(const estimate::Request& request) {
  ordered_json echo;
  echo["platform"] = request.platform;
  for (const estimate::UseCase& useCase : request.items()) {
    ordered_json item;
    item["res"]["w"] = useCase.res.w;
    item["res"]["h"] = useCase.res.h;
    item["fps"] = useCase.fps;
    item["dt"] = static_cast<int32_t>(useCase.dt);
    ordered_json links;
    for (const estimate::ModuleLink& link : useCase.linkInfo.links) {
      ordered_json linkJson;
      linkJson["ipName"] = link.ipName;
      linkJson["ipId"] = link.ipId;
      linkJson["runMode"] = link.runMode;
      linkJson["fps"] = link.fps;
      links.push_back(std::move(linkJson));
    }
    item["linkInfo"] = std::move(links);
    echo["items"].push_back(std::move(item));
  }
  return echo;
}

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += ",";
    joined += names[i];
  }
  return joined;
}
