/*
 * Tests WirloTool against FakeProcessRunner, which records each run's program, arguments and
 * whether a sink was given, then plays back scripted output pieces and endings. ErrorStream hands
 * the tool a temporary file as its error stream and reads it back, so the tests can check what was
 * reported there. The tests cover the fixed argument lists, when a read yields a value, how writes
 * and downloads pass on their endings, and that a tool that cannot start is reported once.
 */
#include "wirlo_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

struct ToolRun {
  std::string program;
  std::vector<std::string> args;
  bool captured = false;
};

// Plays each run in turn from a script: the output pieces to hand to the
// sink and how the run ends; once the script is used up, every run succeeds
// silently.
class FakeProcessRunner : public ProcessRunner {
 public:
  struct Scripted {
    std::vector<std::string> pieces;
    ChildEnd end;
  };

  ChildEnd run(const std::string& program, const std::vector<std::string>& args,
               OutputSink* capture) override {
    runs.push_back({program, args, capture != nullptr});
    // With the script empty, the run ends as kExited with a default-built ChildEnd's code, which
    // the last check of WriteAndDownloadReportHowTheirRunEnded expects to be a success.
    Scripted next;
    next.end.how = ChildEnd::How::kExited;
    if (!script.empty()) {
      next = script.front();
      script.pop_front();
    }
    // Pieces reach a sink only when the caller gave one, so writes and downloads never see the
    // scripted output.
    if (capture != nullptr) {
      for (const std::string& piece : next.pieces) capture->take(piece);
    }
    return next.end;
  }

  std::deque<Scripted> script;
  std::vector<ToolRun> runs;
};

ChildEnd exited(std::uint32_t code) {
  ChildEnd end;
  end.how = ChildEnd::How::kExited;
  end.code = code;
  return end;
}

// Only the reason is set. The tests below expect a default-built ChildEnd to have how ==
// kNotStarted.
ChildEnd notStarted(const std::string& why) {
  ChildEnd end;
  end.reason = why;
  return end;
}

// A stream the test can read back.
class ErrorStream {
 public:
  ErrorStream() : file_(std::tmpfile()) {}
  ErrorStream(const ErrorStream&) = delete;
  ErrorStream& operator=(const ErrorStream&) = delete;
  ~ErrorStream() {
    if (file_ != nullptr) std::fclose(file_);
  }
  std::FILE* get() const { return file_; }
  std::string text() const {
    std::string all;
    // Rewinding after the tool's writes lets every byte written so far be read back.
    std::rewind(file_);
    char buffer[1024];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) all.append(buffer, count);
    return all;
  }

 private:
  std::FILE* file_;
};

TEST(WirloToolTest, EachOperationRunsTheToolWithItsFixedArguments) {
  FakeProcessRunner runner;
  ErrorStream errors;
  ASSERT_NE(errors.get(), nullptr);
  // Blanks, quotes and '$' in the id show that it travels as one argument, unchanged.
  const std::string location = "loc id \"1-2\" $X";
  WirloTool tool(runner, location, errors.get());

  tool.readRegister("0xa1006000");
  tool.writeRegister("0xa1006078", "32768");
  tool.downloadFile("0x81000000; x", "u-boot image.img");

  ASSERT_EQ(runner.runs.size(), 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"--select", location, "--register", "-r", "0xa1006000"},
      {"--select", location, "--register", "-w", "0xa1006078", "-v", "32768"},
      {"--select", location, "--file", "-w", "0x81000000; x", "-f", "u-boot image.img"},
  };
  for (std::size_t i = 0; i < runner.runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(runner.runs[i].program, "wirlo.exe");
    EXPECT_EQ(runner.runs[i].args, expected[i]);
    // Only index 0, the read, hands the runner a sink.
    EXPECT_EQ(runner.runs[i].captured, i == 0) << "only a read captures the tool's output";
  }
  EXPECT_EQ(errors.text(), "");
}

// A failing tool may end its complaint in what reads as a value, so a read
// yields one only when its run exited with status 0; how the run ended
// reaches the caller either way.
TEST(WirloToolTest, ReadYieldsAValueOnlyWhenItsRunSucceeded) {
  struct ReadCase {
    const char* what;
    std::vector<std::string> pieces;
    ChildEnd end;
    std::optional<std::uint32_t> value;
  };
  ChildEnd killed;
  killed.how = ChildEnd::How::kSignalled;
  killed.code = 9;
  ChildEnd unlearned;
  unlearned.how = ChildEnd::How::kUnknown;
  unlearned.reason = "No child processes";
  // The first row splits 80000100 across pieces and ends it with \r\n, yet the expected value is
  // 0x80000100, so the pieces count as one text. Every other row either fails or has nothing to
  // read, and yields no value.
  const ReadCase cases[] = {
      {"value in pieces", {"0xa1006000: 8000", "0100\r", "\n"}, exited(0), 0x80000100},
      {"value, then a failing status", {"00000200\n"}, exited(1), std::nullopt},
      {"complaint that reads as 0, then a failing status",
       {"Error: USB device 1-2.3 not found\n"}, exited(1), std::nullopt},
      {"value, then a signal", {"00000100\n"}, killed, std::nullopt},
      {"value, then an ending that could not be learned", {"80000100\n"}, unlearned,
       std::nullopt},
      {"no output", {}, exited(0), std::nullopt},
      {"failing without output", {}, exited(3), std::nullopt},
      {"not started", {}, notStarted("not found"), std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeProcessRunner runner;
    runner.script.push_back({c.pieces, c.end});
    ErrorStream errors;
    WirloTool tool(runner, "1", errors.get());

    RegisterRead read = tool.readRegister("0xa1006074");

    // All three fields of the ending come back unchanged, whether or not a value was read.
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.end.how, c.end.how);
    EXPECT_EQ(read.end.code, c.end.code);
    EXPECT_EQ(read.end.reason, c.end.reason);
  }
}

TEST(WirloToolTest, WriteAndDownloadReportHowTheirRunEnded) {
  FakeProcessRunner runner;
  ChildEnd killed;
  killed.how = ChildEnd::How::kSignalled;
  killed.code = 15;
  // The write exits with status 4 and the download is ended by signal 15; a third run finds the
  // script used up.
  runner.script = {{{}, exited(4)}, {{}, killed}};
  ErrorStream errors;
  WirloTool tool(runner, "1", errors.get());

  ChildEnd write = tool.writeRegister("0xa1006004", "1");
  ChildEnd download = tool.downloadFile("0x80000000", "sbl.bin");

  EXPECT_EQ(describeEnd(write), "exited with status 4");
  EXPECT_EQ(describeEnd(download), "was ended by signal 15");
  EXPECT_TRUE(tool.writeRegister("0xa1006004", "1").succeeded());
}

// A missing tool would otherwise show only as reads without a value, which
// looks like a silent board.
TEST(WirloToolTest, ToolThatCannotBeStartedIsToldOnceOnStandardError) {
  FakeProcessRunner runner;
  const std::string why = "not found in the current directory (/w) nor along PATH (/bin)";
  // Five endings are scripted but only four runs happen, so a missing script never makes a run
  // succeed.
  for (int i = 0; i < 5; ++i) runner.script.push_back({{}, notStarted(why)});
  ErrorStream errors;
  WirloTool tool(runner, "1", errors.get());

  EXPECT_EQ(tool.readRegister("0xa1006000").value, std::nullopt);
  EXPECT_EQ(tool.readRegister("0xa1006000").value, std::nullopt);
  EXPECT_EQ(tool.writeRegister("0xa1006004", "1").how, ChildEnd::How::kNotStarted);
  EXPECT_EQ(tool.downloadFile("0x80000000", "sbl.bin").how, ChildEnd::How::kNotStarted);

  // Four runs failed to start, but the error stream holds exactly one line.
  EXPECT_EQ(errors.text(), "rescora: cannot start wirlo.exe: " + why + "\n");
}

}  // namespace
