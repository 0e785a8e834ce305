/*
 * Implements the append-only issue list and its two renderings: a JSON array under "items" and a
 * line-per-field text form that uses the shared type names.
 */
#include "results/issue.h"

#include <nlohmann/json.hpp>

namespace estimate {

// Returns the list so calls can be chained.
IssueList& IssueList::add(const Issue& issue) {
  issues_.push_back(issue);
  return *this;
}

}  // namespace estimate

std::string issueTypeName(int32_t type) {
  switch (type) {
    case estimate::TIPS:
      return "TIPS";
    case estimate::WARNING:
      return "WARNING";
    case estimate::ERROR:
      return "ERROR";
    default:
      return "<UNKNOWN>";
  }
}

std::string checkResultName(int32_t code) {
  switch (code) {
    case 0:
      return "PASS";
    case 1:
      return "NOTPASS";
    default:
      return "<CODE-UNKNOWN>";
  }
}

// Indexing "items" on a null out turns it into an object holding an array. An empty list never
// indexes it, so out stays null. texts stays null when msg is empty, so "msg" becomes null rather
// than [].
int32_t issuesJson(const estimate::IssueList& issues, nlohmann::ordered_json& out) {
  for (const estimate::Issue& issue : issues) {
    nlohmann::ordered_json item;
    item["type"] = static_cast<int32_t>(issue.type);
    nlohmann::ordered_json texts;
    for (const std::string& text : issue.msg) texts.push_back(text);
    item["msg"] = texts;
    out["items"].push_back(item);
  }
  return 0;
}

int32_t issuesText(const estimate::IssueList& issues, std::string& text) {
  for (const estimate::Issue& issue : issues) {
    text += "type: " + issueTypeName(issue.type) + "\n";
    // Message text is written unescaped, so quotes and newlines pass through as they are.
    for (const std::string& message : issue.msg) text += "msg: \"" + message + "\"\n";
  }
  return 0;
}
