#include "rescora_fixture.h"

#include <stdlib.h>

#include <fstream>

#include "program_under_test.h"

namespace fs = std::filesystem;

const char kLocationId[] = "1-2.3";
const char kUbootLoadAddress[] = "0x81000000";
const ImageFile kSpl{"sbl.bin", 8000};
const ImageFile kImem1d{"imem1d.bin", 100};
const ImageFile kDmem1d{"dmem1d.bin", 4096};
const ImageFile kImem2d{"imem2d.bin", 200};
const ImageFile kDmem2d{"dmem2d.bin", 1234};
const ImageFile kUboot{"u-boot.img", 3000};

void RescoraTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "rescora_test_XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX inside pattern's own buffer, so afterwards pattern names
  // the directory it created; a null return fails the setup.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  noTools_ = dir_ / "no-tools";
  fs::create_directory(noTools_);
  installStandin(dir_);
  for (const ImageFile& image : {kSpl, kImem1d, kDmem1d, kImem2d, kDmem2d, kUboot}) {
    writeFile(image.name, image.size);
  }
}

void RescoraTest::TearDown() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing; startOver relies on TearDown
  // followed by SetUp.
  fs::remove_all(dir_, ignored);
}

std::vector<std::string> RescoraTest::standardArguments() {
  return {"--select", kLocationId,  kSpl.name,   kImem1d.name, kDmem1d.name,
          kImem2d.name, kDmem2d.name, kUboot.name, kUbootLoadAddress};
}

ProgramResult RescoraTest::runRescora(const std::vector<std::string>& args) {
  ProgramRun run;
  run.args = args;
  return runRescora(run);
}

std::string RescoraTest::rescoraNameSeenBy(ProgramRun run) {
  run.path = programUnderTest("RESCORA_PATH", RESCORA_PATH);
  return reportedProgramName(run);
}

ProgramResult RescoraTest::runRescora(ProgramRun run) {
  run.path = programUnderTest("RESCORA_PATH", RESCORA_PATH);
  if (run.workdir.empty()) run.workdir = dir_.string();
  bool pathGiven = false;
  // Any PATH entry the caller put in run.env is kept as given; runInWork, for example, passes its
  // own directories.
  for (const auto& change : run.env) pathGiven = pathGiven || change.first == "PATH";
  if (!pathGiven) useSearchPath(run, {noTools_});
  return runProgram(run);
}

void RescoraTest::writeFile(const std::string& name, std::uint64_t size) const {
  // Sparse, so that images of gigabytes cost nothing.
  std::ofstream(dir_ / name, std::ios::binary).close();
  fs::resize_file(dir_ / name, size);
}

int RescoraTest::descriptorsOfDirectChild() const {
  fs::path probe = dir_ / "probe";
  installStandin(probe);
  ProgramRun run;
  run.path = (probe / "wirlo.exe").string();
  run.args = readArgs("0xa1006000");
  runProgram(run);
  std::vector<ToolCall> probed = recordedCalls(probe);
  return probed.empty() ? -1 : probed.front().descriptors;
}

std::vector<std::string> readArgs(const std::string& reg) {
  return {"--select", kLocationId, "--register", "-r", reg};
}

std::vector<std::string> writeArgs(const std::string& reg, const std::string& value) {
  return {"--select", kLocationId, "--register", "-w", reg, "-v", value};
}

std::vector<std::string> downloadArgs(const std::string& address, const std::string& path) {
  return {"--select", kLocationId, "--file", "-w", address, "-f", path};
}

std::vector<std::vector<std::string>> argumentsOf(const std::vector<ToolCall>& calls) {
  std::vector<std::vector<std::string>> args;
  for (const ToolCall& call : calls) args.push_back(call.args);
  return args;
}

int readsInStage(const std::vector<ToolCall>& calls, int stage) {
  int reads = 0;
  // The bool adds as 0 or 1, so only reads made in the given stage are counted.
  for (const ToolCall& call : calls) reads += call.isRead() && call.stage == stage;
  return reads;
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::string searchPath(const std::vector<fs::path>& directories) {
  std::string path;
  for (const fs::path& directory : directories) {
    // The separator goes before every entry but the first: {/a, /b} gives "/a:/b", and no
    // directories give an empty string.
    if (!path.empty()) path += ':';
    path += directory.string();
  }
  return path;
}

// Wine builds a Windows program's PATH from WINEPATH and its own system
// folders, never from the Unix PATH; the same folders go there in the
// form Wine maps the Unix root to.
std::string wineSearchPath(const std::vector<fs::path>& directories) {
  std::string path;
  for (const fs::path& directory : directories) {
    if (!path.empty()) path += ';';
    // For example, /tmp/x becomes Z:\tmp\x.
    std::string windowsForm = "Z:" + directory.string();
    for (char& c : windowsForm) {
      if (c == '/') c = '\\';
    }
    path += windowsForm;
  }
  return path;
}

void useSearchPath(ProgramRun& run, const std::vector<fs::path>& directories) {
  run.env.emplace_back("PATH", searchPath(directories));
  run.env.emplace_back("WINEPATH", wineSearchPath(directories));
}
