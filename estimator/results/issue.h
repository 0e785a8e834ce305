// Findings of one estimate request and their JSON and text forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace estimate {

enum IssueType : int32_t { TIPS = 0, WARNING = 1, ERROR = 2 };

struct Issue {
  IssueType type;
  std::vector<std::string> msg;
};

// Ordered, append-only list of the findings of one request.
class IssueList {
 public:
  IssueList() = default;
  IssueList& add(const Issue& issue);

  using const_iterator = std::vector<Issue>::const_iterator;
  const_iterator begin() const { return issues_.begin(); }
  const_iterator end() const { return issues_.end(); }
  size_t size() const { return issues_.size(); }
  bool empty() const { return issues_.empty(); }
  const Issue& operator[](size_t index) const { return issues_[index]; }

 private:
  std::vector<Issue> issues_;
};

}  // namespace estimate

// "TIPS", "WARNING", "ERROR"; "<UNKNOWN>" for any other value.
std::string issueTypeName(int32_t type);

// "PASS" for 0, "NOTPASS" for 1, "<CODE-UNKNOWN>" otherwise.
std::string checkResultName(int32_t code);

// Writes {"items": [{"type": n, "msg": [...]}, ...]} into `out`, which the
// caller passes in null; an empty list leaves it null. Returns 0.
int32_t issuesJson(const estimate::IssueList& issues, nlohmann::ordered_json& out);

// Appends "type: NAME" and one `msg: "text"` line per text for every issue.
// Returns 0.
int32_t issuesText(const estimate::IssueList& issues, std::string& text);
