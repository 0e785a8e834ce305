// Helpers for the checker and policy tests: building requests without the
// input parser, reading findings as plain lines, and clearing the
// process-wide flags between tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "checkers/debug_flag.h"
#include "checkers/tips_flag.h"
#include "results/issue.h"
#include "usecase/request.h"

namespace estimate {
namespace testing_support {

inline ModuleLink moduleLink(std::string name, int32_t id, int32_t runMode = 0, int32_t fps = 0) {
  return ModuleLink{std::move(name), id, runMode, fps};
}

inline UseCase useCase(int32_t w, int32_t h, uint32_t fps, DataType dt,
                       std::vector<ModuleLink> links) {
  UseCase result;
  result.res = {w, h};
  result.fps = fps;
  result.dt = dt;
  result.linkInfo.links = std::move(links);
  return result;
}

inline Request request(std::string platform, const std::vector<UseCase>& useCases) {
  Request result(std::move(platform));
  for (const UseCase& item : useCases) {
    result.addUseCase(item);
  }
  return result;
}

// One line per finding: "<TYPE>: <text> | <text>".
inline std::vector<std::string> lines(const IssueList& issues) {
  std::vector<std::string> result;
  for (const Issue& issue : issues) {
    std::string line = issueTypeName(issue.type) + ":";
    for (size_t i = 0; i < issue.msg.size(); ++i) {
      line += (i == 0 ? " " : " | ") + issue.msg[i];
    }
    result.push_back(line);
  }
  return result;
}

using Lines = std::vector<std::string>;

// The flags are process-wide and never switched off in production; every
// test starts with both clear.
class FlagsClear : public ::testing::Test {
 protected:
  void SetUp() override {
    setTips(false);
    setDebug(false);
  }
  void TearDown() override {
    setTips(false);
    setDebug(false);
  }
};

}  // namespace testing_support
}  // namespace estimate
