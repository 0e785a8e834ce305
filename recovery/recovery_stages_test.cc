#include "recovery_stages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fake_board_tool.h"
#include "tests/stage_banners.h"

namespace {

namespace fs = std::filesystem;

struct StagesResult {
  int exitStatus = 0;
  std::string progress;
  std::string notes;
  // What of the progress had reached its file when the run returned.
  std::string progressWritten;
};

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

ChildEnd exited(std::uint32_t code) {
  ChildEnd end;
  end.how = ChildEnd::How::kExited;
  end.code = code;
  return end;
}

ChildEnd signalled(std::uint32_t signal) {
  ChildEnd end;
  end.how = ChildEnd::How::kSignalled;
  end.code = signal;
  return end;
}

ChildEnd unlearned() {
  ChildEnd end;
  end.how = ChildEnd::How::kUnknown;
  end.reason = "No child processes";
  return end;
}

ChildEnd notStarted() {
  ChildEnd end;
  end.reason = "not found";
  return end;
}

const BootImages kImages = {"sbl.bin",    "imem1d.bin", "dmem1d.bin", "imem2d.bin",
                            "dmem2d.bin", "u-boot.img", "0x81000000"};

// What a run that goes through sends, in order.
const std::vector<BoardCall> kFullRun = {
    readCall("0xa1006000"),
    writeCall("0xa1006008", "0x80000000"),
    downloadCall("0x80000000", "sbl.bin"),
    writeCall("0xa100600c", "0x1f40"),
    writeCall("0xa1006004", "1"),
    readCall("0xa1006074"),
    writeCall("0xa1006078", "32768"),
    downloadCall("0x80007d00", "imem1d.bin"),
    writeCall("0xa1006074", "1"),
    readCall("0xa1006074"),
    writeCall("0xa1006078", "0x1000"),
    downloadCall("0x80007d00", "dmem1d.bin"),
    writeCall("0xa1006074", "1"),
    readCall("0xa1006074"),
    writeCall("0xa1006078", "32768"),
    downloadCall("0x80007d00", "imem2d.bin"),
    writeCall("0xa1006074", "1"),
    readCall("0xa1006074"),
    writeCall("0xa1006078", "0x4d2"),
    downloadCall("0x80007d00", "dmem2d.bin"),
    writeCall("0xa1006074", "1"),
    readCall("0xa1006074"),
    writeCall("0xa1006070", "0"),
    downloadCall("0x81000000", "u-boot.img"),
    writeCall("0xa1006074", "0"),
};

std::string describe(const std::vector<BoardCall>& calls) {
  std::string text;
  for (const BoardCall& call : calls) {
    text += call.form;
    for (const std::string& t : call.texts) text += " " + t;
    text += "\n";
  }
  return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs the stages in a directory of their own that holds the six images,
// so that image paths are short relative names.
class RecoveryStagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    do {
      dir_ = fs::temp_directory_path() / ("recovery_stages_test_" + std::to_string(random()));
    } while (!fs::create_directory(dir_));
    previous_ = fs::current_path();
    fs::current_path(dir_);
    writeFile(kImages.spl, 8000);
    writeFile(kImages.imem1d, 100);
    writeFile(kImages.dmem1d, 4096);
    writeFile(kImages.imem2d, 200);
    writeFile(kImages.dmem2d, 1234);
    writeFile(kImages.uboot, 3000);
  }

  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Sparse, so that images of gigabytes cost nothing.
  static void writeFile(const std::string& name, std::uint64_t size) {
    std::ofstream(name, std::ios::binary).close();
    fs::resize_file(name, size);
  }

  static StagesResult run(FakeBoardTool& board, const BootImages& images = kImages) {
    StagesResult result;
    // Files of the test's own folder (the working directory): the C
    // runtime's tmpfile() on Windows names its files in the drive's root,
    // where test processes running side by side can meet.
    std::FILE* progress = std::fopen("progress.out", "w+b");
    std::FILE* notes = std::fopen("notes.out", "w+b");
    if (progress == nullptr || notes == nullptr) {
      ADD_FAILURE() << "no file for the progress or note stream";
      if (progress != nullptr) std::fclose(progress);
      if (notes != nullptr) std::fclose(notes);
      return result;
    }
    result.exitStatus = runRecoveryStages(images, board, progress, notes);
    result.progressWritten = readFile("progress.out");
    result.progress = readBack(progress);
    result.notes = readBack(notes);
    return result;
  }

  static std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Closes `stream` after reading all that was written to it.
  static std::string readBack(std::FILE* stream) {
    std::string text;
    std::rewind(stream);
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, count);
    std::fclose(stream);
    return text;
  }

  fs::path dir_;
  fs::path previous_;
};

TEST_F(RecoveryStagesTest, BringsTheBoardUpInSixStages) {
  FakeBoardTool board;
  StagesResult result = run(board);

  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.progress, kFirstReadRunProgress);
  EXPECT_EQ(describe(board.calls()), describe(kFullRun));
}

// Stage 1 ends each read with a line end; stages 3 and 5 run their reads and
// the next banner together on one line; 2, 4 and 6 show none.
TEST_F(RecoveryStagesTest, ShowsEveryReadInTheStagesThatEchoThem) {
  FakeBoardTool board;
  board.reply(1, 0x100).reply(2, 0x0).reply(3, 0x1, 2).reply(4, 0x3).reply(5, std::nullopt).reply(
      6, 0x0);

  StagesResult result = run(board);

  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.progress,
            "---------add spl---------\n"
            "reg = 0x100\n"
            "reg = 0x80000100\n"
            "---------imem 1d---------\n"
            "---------dmem 1d---------\n"
            "reg = 0x1reg = 0x1reg = 0x0---------imem 2d---------\n"
            "---------dmem 2d---------\n"
            "reg = 0x0reg = 0x0---------uboot start---------\n");
  const int expectedReads[] = {2, 2, 3, 2, 2, 2};
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(board.readsInStage(stage), expectedReads[stage - 1]) << "stage " << stage;
  }
}

struct AwaitCase {
  int stage;
  std::optional<std::uint32_t> value;  // what the first read of the stage yields
  bool opens;
};

// A read that yields no value never opens a stage, not even one that waits
// for 0.
TEST_F(RecoveryStagesTest, EachStageOpensOnlyOnItsAwaitedValue) {
  const AwaitCase cases[] = {
      {1, 0x80000100, true},  {1, 0x800001ff, true},   {1, 0x800001ab, true},
      {1, 0x00000100, false}, {1, 0x80000200, false},  {1, 0x80000000, false},
      {1, 0xffff01ff, true},  {1, std::nullopt, false},
      {2, 0x100, true},       {2, 0x80000100, false},  {2, 0x0, false},
      {2, 0x101, false},      {2, std::nullopt, false},
      {3, 0x0, true},         {3, 0x1, false},         {3, std::nullopt, false},
      {4, 0x0, true},         {4, 0x100, false},       {4, std::nullopt, false},
      {5, 0x0, true},         {5, 0x80000000, false},  {5, std::nullopt, false},
      {6, 0x200, true},       {6, 0x80000200, false},  {6, 0x0, false},
      {6, std::nullopt, false},
  };
  for (const AwaitCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " reads " +
                 (c.value ? std::to_string(*c.value) : std::string("no value")));
    FakeBoardTool board;
    board.reply(c.stage, c.value);

    StagesResult result = run(board);

    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(board.readsInStage(c.stage), c.opens ? 1 : 2);
  }
}

struct TimeOutCase {
  int stage;
  std::optional<std::uint32_t> first;  // what the first read of the stage yields
  std::optional<std::uint32_t> later;  // what the 99 reads after it yield
  std::string firstEcho;               // what is shown for the first read
  std::string laterEcho;
  std::string failure;
};

// The failure shows the value of the 100th read, not any earlier one; a read
// without a value shows as 0.
TEST_F(RecoveryStagesTest, PollThatRunsOutAfterHundredReadsShowsTheLastValue) {
  const TimeOutCase cases[] = {
      {1, 0x80000000, 0x80000200, "reg = 0x80000000\n", "reg = 0x80000200\n",
       "failed, spl read bootrom stat:0x80000200\n"},
      {2, 0x5, 0x80000100, "", "", "failed, imem 1d read spl stat:0x80000100\n"},
      {3, 0x2, 0x1, "reg = 0x2", "reg = 0x1", "failed, dmem 1d read imem 1d stat:0x1\n"},
      {4, 0x7, 0x100, "", "", "failed, imem 2d read dmem 1d stat:0x100\n"},
      {5, 0x3, std::nullopt, "reg = 0x3", "reg = 0x0", "failed, dmem 2d read imem 2d stat:0x0\n"},
      {6, 0x201, 0x80000200, "", "", "failed, uboot read dmem 2d stat:0x80000200\n"},
  };
  for (const TimeOutCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    FakeBoardTool board;
    board.reply(c.stage, c.first).hold(c.stage, c.later);

    StagesResult result = run(board);

    EXPECT_EQ(result.exitStatus, -1);
    const std::string tail =
        bannerOf(c.stage) + c.firstEcho + repeated(c.laterEcho, 99) + c.failure;
    EXPECT_TRUE(endsWith(result.progress, tail)) << result.progress;
    EXPECT_EQ(board.readsInStage(c.stage), 100);
    ASSERT_FALSE(board.calls().empty());
    EXPECT_EQ(board.calls().back().form, "read") << "nothing is sent after a poll runs out";
    EXPECT_EQ(result.notes, "") << "every read's run succeeded";
  }
}

struct FailedReadCase {
  const char* what;
  int stage;
  void (*script)(FakeBoardTool& board);
  int exitStatus;
  std::string progressTail;
  std::string notes;
  int reads;  // in the stage
};

// A read whose run did not succeed is no answer: it shows as 0, opens
// nothing, and the poll goes on. Only when it is the poll's last read does
// a note say how it ended, unless the tool never started, which has been
// told already.
TEST_F(RecoveryStagesTest, ReadsThatDidNotSucceedKeepPollingAndTheLastOneIsNoted) {
  const FailedReadCase cases[] = {
      {"stage 3 answers at the third read", 3,
       [](FakeBoardTool& board) { board.failRead(3, exited(1), 2); }, 0,
       bannerOf(3) + "reg = 0x0reg = 0x0reg = 0x0" + bannerOf(4) + bannerOf(5) + "reg = 0x0" +
           bannerOf(6),
       "", 3},
      {"stage 1 reads all ended by a signal", 1,
       [](FakeBoardTool& board) { board.failRead(1, signalled(9), 100); }, -1,
       bannerOf(1) + repeated("reg = 0x0\n", 100) + "failed, spl read bootrom stat:0x0\n",
       "rescora: the last read of 0xa1006000: wirlo.exe was ended by signal 9\n", 100},
      {"stage 2 reads all exit with 3", 2,
       [](FakeBoardTool& board) { board.failRead(2, exited(3), 100); }, -1,
       bannerOf(2) + "failed, imem 1d read spl stat:0x0\n",
       "rescora: the last read of 0xa1006074: wirlo.exe exited with status 3\n", 100},
      {"stage 6 fails only its 100th read", 6,
       [](FakeBoardTool& board) { board.reply(6, 0x201, 99).failRead(6, unlearned()); }, -1,
       bannerOf(6) + "failed, uboot read dmem 2d stat:0x0\n",
       "rescora: the last read of 0xa1006074: wirlo.exe ended in a way that could not be learned "
       "(No child processes)\n",
       100},
      {"stage 5 fails 99 reads, then reads 7", 5,
       [](FakeBoardTool& board) { board.failRead(5, exited(1), 99).hold(5, 0x7); }, -1,
       bannerOf(5) + repeated("reg = 0x0", 99) + "reg = 0x7failed, dmem 2d read imem 2d stat:0x7\n",
       "", 100},
      {"stage 4 tool never starts", 4,
       [](FakeBoardTool& board) { board.failRead(4, notStarted(), 100); }, -1,
       bannerOf(4) + "failed, imem 2d read dmem 1d stat:0x0\n", "", 100},
  };
  for (const FailedReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBoardTool board;
    c.script(board);

    StagesResult result = run(board);

    EXPECT_EQ(result.exitStatus, c.exitStatus);
    EXPECT_TRUE(endsWith(result.progress, c.progressTail)) << result.progress;
    EXPECT_EQ(result.notes, c.notes);
    EXPECT_EQ(board.readsInStage(c.stage), c.reads);
    if (!c.notes.empty()) {
      EXPECT_EQ(result.progressWritten, result.progress) << "the note came before the progress";
    }
  }
}

TEST_F(RecoveryStagesTest, HundredthReadStillOpensTheStage) {
  FakeBoardTool board;
  board.reply(1, 0x00000100, 99)
      .reply(2, 0x0, 99)
      .reply(3, 0x1, 99)
      .reply(4, std::nullopt, 99)
      .reply(5, 0x1, 99)
      .reply(6, 0x100, 99);

  StagesResult result = run(board);

  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(board.calls().size(), 6 * 100 + 19u);
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(board.readsInStage(stage), 100) << "stage " << stage;
  }
}

struct LackCase {
  std::string BootImages::*image;
  int stage;
  std::string echo;  // what the stage shows for its one read
};

// Every image is looked at once its stage has opened and before the stage
// sends anything; one that is missing or is no regular file ends the run.
TEST_F(RecoveryStagesTest, ImageThatCannotBeReadEndsTheRunBeforeItsStageSendsAnything) {
  const LackCase cases[] = {
      {&BootImages::spl, 1, "reg = 0x80000100\n"},
      {&BootImages::imem1d, 2, ""},
      {&BootImages::dmem1d, 3, "reg = 0x0"},
      {&BootImages::imem2d, 4, ""},
      {&BootImages::dmem2d, 5, "reg = 0x0"},
      {&BootImages::uboot, 6, ""},
  };
  fs::create_directory("a directory");
  for (const LackCase& c : cases) {
    for (const std::string path : {"no such dir/image.bin", "a directory"}) {
      SCOPED_TRACE("stage " + std::to_string(c.stage) + " image " + path);
      BootImages images = kImages;
      images.*c.image = path;
      FakeBoardTool board;

      StagesResult result = run(board, images);

      EXPECT_EQ(result.exitStatus, -1);
      EXPECT_EQ(result.progress.find("failed,"), std::string::npos) << result.progress;
      EXPECT_TRUE(endsWith(result.progress,
                           bannerOf(c.stage) + c.echo + "failed , lack of " + path + "\n"))
          << result.progress;
      ASSERT_FALSE(board.calls().empty());
      EXPECT_EQ(board.calls().back().form, "read") << "nothing is sent for a missing image";
      EXPECT_EQ(board.calls().back().stage, c.stage);
    }
  }
}

struct SizeCase {
  const char* what;
  std::string BootImages::*image;
  std::uint64_t size;
  std::size_t announcement;  // index of the size write in a full run
  std::string announced;     // empty when the run must fail
};

TEST_F(RecoveryStagesTest, SizesAreAnnouncedInHexUpToTwoGibibytes) {
  const SizeCase cases[] = {
      {"empty SPL", &BootImages::spl, 0, 3, "0x0"},
      {"DMEM 1D just under 2 GiB", &BootImages::dmem1d, 0x7fffffff, 10, "0x7fffffff"},
      {"DMEM 2D of 2 GiB", &BootImages::dmem2d, 0x80000000, 18, ""},
      {"SPL past 4 GiB", &BootImages::spl, 0x100000005, 3, ""},
      // Instruction-memory images are announced at a fixed size, whatever
      // their length.
      {"IMEM 1D of 3 GiB", &BootImages::imem1d, 0xc0000000, 6, "32768"},
      {"empty IMEM 2D", &BootImages::imem2d, 0, 14, "32768"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    writeFile(kImages.*c.image, c.size);
    FakeBoardTool board;

    StagesResult result = run(board);

    std::vector<BoardCall> expected = kFullRun;
    if (c.announced.empty()) {
      EXPECT_EQ(result.exitStatus, -1);
      EXPECT_TRUE(endsWith(result.progress,
                           "failed , size of " + kImages.*c.image + " is 2 GiB or more\n"))
          << result.progress;
      // The run ends right after the read that opened the stage.
      expected.resize(c.announcement - (c.image == &BootImages::spl ? 2 : 0));
      EXPECT_EQ(describe(board.calls()), describe(expected));
    } else {
      EXPECT_EQ(result.exitStatus, 0);
      expected[c.announcement].texts[1] = c.announced;
      EXPECT_EQ(describe(board.calls()), describe(expected));
    }
  }
}

// A write or download whose tool run did not succeed ends the run at once:
// the board may be half loaded, and nothing after it would make sense.
TEST_F(RecoveryStagesTest, FailedWriteOrDownloadEndsTheRunWithOneLine) {
  const ChildEnd ends[] = {exited(1), signalled(9), notStarted(), exited(255), unlearned()};
  std::size_t sendIndex = 0;
  for (std::size_t position = 0; position < kFullRun.size(); ++position) {
    const BoardCall& failing = kFullRun[position];
    if (failing.form == "read") continue;
    const ChildEnd& end = ends[sendIndex % std::size(ends)];
    SCOPED_TRACE("call " + std::to_string(position) + ": " + describe({failing}) +
                 describeEnd(end));
    FakeBoardTool board;
    board.endSend(sendIndex++, end);

    StagesResult result = run(board);

    EXPECT_EQ(result.exitStatus, -1);
    const std::string line = "failed, " + failing.form + " " + failing.texts[0] + " " +
                             failing.texts[1] + ": wirlo.exe " + describeEnd(end) + "\n";
    EXPECT_TRUE(endsWith(result.progress, line)) << result.progress;
    EXPECT_EQ(result.progress.find("failed"), result.progress.size() - line.size());
    std::vector<BoardCall> expected(kFullRun.begin(), kFullRun.begin() + position + 1);
    EXPECT_EQ(describe(board.calls()), describe(expected));
  }
}

TEST_F(RecoveryStagesTest, FailureLinesNameTheOperationAndHowTheToolEnded) {
  struct LineCase {
    std::size_t send;
    ChildEnd end;
    std::string tail;
  };
  const LineCase cases[] = {
      {0, exited(1),
       "reg = 0x80000100\nfailed, write 0xa1006008 0x80000000: wirlo.exe exited with status 1\n"},
      {1, signalled(9),
       "reg = 0x80000100\nfailed, download 0x80000000 sbl.bin: wirlo.exe was ended by signal 9\n"},
      {0, unlearned(),
       "reg = 0x80000100\nfailed, write 0xa1006008 0x80000000: wirlo.exe ended in a way that "
       "could not be learned (No child processes)\n"},
      {17, notStarted(),
       "---------uboot start---------\n"
       "failed, download 0x81000000 u-boot.img: wirlo.exe could not be started\n"},
      {18, exited(2),
       "---------uboot start---------\n"
       "failed, write 0xa1006074 0: wirlo.exe exited with status 2\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.tail);
    FakeBoardTool board;
    board.endSend(c.send, c.end);

    StagesResult result = run(board);

    EXPECT_EQ(result.exitStatus, -1);
    EXPECT_TRUE(endsWith(result.progress, c.tail)) << result.progress;
  }
}

}  // namespace
