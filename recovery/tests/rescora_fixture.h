// A directory of its own for each end-to-end test of rescora: the stand-in
// installed as "wirlo.exe", the six boot images, and rescora run there with
// a program search path that holds no tool.
//
// Needs: RESCORA_PATH and WIRLO_STANDIN_PATH, the built programs; the
// environment variables of the same names choose other builds of them.
// Promises: the directory is removed after the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "stage_banners.h"
#include "standin_files.h"

// What the images and arguments of a standard run are.
extern const char kLocationId[];
extern const char kUbootLoadAddress[];
struct ImageFile {
  const char* name;
  std::uint64_t size;
};
extern const ImageFile kSpl, kImem1d, kDmem1d, kImem2d, kDmem2d, kUboot;

class RescoraTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new directory, for the next case of a table.
  void startOver() {
    TearDown();
    SetUp();
  }

  // The nine arguments of a run over the standard images.
  static std::vector<std::string> standardArguments();

  ProgramResult runRescora(const std::vector<std::string>& args = standardArguments());
  ProgramResult runRescora(ProgramRun run);
  // The program name rescora sees in `run`, as its usage line shows it.
  static std::string rescoraNameSeenBy(ProgramRun run);
  std::vector<ToolCall> calls() const { return recordedCalls(dir_); }
  void use(const StandinScenario& scenario) const { scenario.writeTo(dir_); }
  void writeFile(const std::string& name, std::uint64_t size) const;

  // Descriptors a program started directly by this test begins with; a
  // tool run started by rescora must begin with no more.
  int descriptorsOfDirectChild() const;

  std::filesystem::path dir_;
  std::filesystem::path noTools_;  // an empty directory, the default search path
};

// The argument lists of the three tool forms, for kLocationId.
std::vector<std::string> readArgs(const std::string& reg);
std::vector<std::string> writeArgs(const std::string& reg, const std::string& value);
std::vector<std::string> downloadArgs(const std::string& address, const std::string& path);

std::vector<std::vector<std::string>> argumentsOf(const std::vector<ToolCall>& calls);
int readsInStage(const std::vector<ToolCall>& calls, int stage);
std::string repeated(const std::string& text, int times);

// A POSIX program search path of these directories, in this order.
std::string searchPath(const std::vector<std::filesystem::path>& directories);
// Makes `directories` the program search path of the run, for a Linux
// program and for a Windows one under Wine alike.
void useSearchPath(ProgramRun& run, const std::vector<std::filesystem::path>& directories);
