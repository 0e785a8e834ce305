// Runs the built kelvo for end-to-end tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_under_test.h"
#include "run_program.h"

inline ProgramRun kelvoRun(std::vector<std::string> args,
                           std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
  ProgramRun run;
  run.path = programUnderTest("KELVO_PATH", KELVO_PATH);
  run.argv0 = std::string("kelvo");
  run.args = std::move(args);
  // Permutation is the default behaviour users see; tests that want the
  // POSIX order set the variable themselves.
  run.env = {{"POSIXLY_CORRECT", std::nullopt}};
  run.env.insert(run.env.end(), env.begin(), env.end());
  return run;
}

inline ProgramResult runKelvo(std::vector<std::string> args,
                              std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
  return runProgram(kelvoRun(std::move(args), std::move(env)));
}

// The keys of a JSON object in stored order, to check the order documents keep.
inline std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}
