#include "recovery_stages.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <optional>

#include "file_size.h"
#include "output_failure.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = -1;
constexpr int kReadsPerPoll = 100;

// Boot mailbox of the target.
const char kBootRomStatus[] = "0xa1006000";
const char kSplAddressRegister[] = "0xa1006008";
const char kSplSizeRegister[] = "0xa100600c";
const char kSplStartRegister[] = "0xa1006004";
const char kSplStatus[] = "0xa1006074";
const char kImageSizeRegister[] = "0xa1006078";
const char kUbootSetupRegister[] = "0xa1006070";

const char kSplLoadAddress[] = "0x80000000";
const char kDdrLoadAddress[] = "0x80007d00";
// The SPL takes the instruction-memory images as a fixed-size block,
// whatever the file's length.
const char kInstructionImageSize[] = "32768";
// Sizes are announced as 32-bit counts; the file size query of the
// platform this tool first ran on could not go further than this.
constexpr std::uint64_t kLargestImage = 0x7fffffff;

enum class ReadEcho {
  kNone,
  kLine,    // "reg = 0x..." and a line end
  kInline,  // "reg = 0x..." with nothing after it, so reads run together
};

struct Poll {
  const char* banner;
  const char* reg;
  bool (*opens)(std::uint32_t value);
  ReadEcho echo;
  const char* failure;  // followed by the last value read
};

bool bootRomWaitsForSpl(std::uint32_t value) {
  return (value & 0x80000000u) != 0 && (value & 0xff00u) == 0x100;
}
bool splWaitsForImem1d(std::uint32_t value) { return value == 0x100; }
bool splIsIdle(std::uint32_t value) { return value == 0; }
bool splWaitsForUboot(std::uint32_t value) { return value == 0x200; }

const Poll kAddSpl = {"---------add spl---------\n", kBootRomStatus, bootRomWaitsForSpl,
                      ReadEcho::kLine, "failed, spl read bootrom stat:"};
const Poll kImem1d = {"---------imem 1d---------\n", kSplStatus, splWaitsForImem1d,
                      ReadEcho::kNone, "failed, imem 1d read spl stat:"};
const Poll kDmem1d = {"---------dmem 1d---------\n", kSplStatus, splIsIdle, ReadEcho::kInline,
                      "failed, dmem 1d read imem 1d stat:"};
const Poll kImem2d = {"---------imem 2d---------\n", kSplStatus, splIsIdle, ReadEcho::kNone,
                      "failed, imem 2d read dmem 1d stat:"};
const Poll kDmem2d = {"---------dmem 2d---------\n", kSplStatus, splIsIdle, ReadEcho::kInline,
                      "failed, dmem 2d read imem 2d stat:"};
const Poll kUboot = {"---------uboot start---------\n", kSplStatus, splWaitsForUboot,
                     ReadEcho::kNone, "failed, uboot read dmem 2d stat:"};

// "0x" and lower-case hex digits, as the target shows and takes numbers.
std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%" PRIx32, value);
  return text;
}

// The failure line shows a failed read as 0, which a board can hold as
// well; the note tells the two apart.
void noteFailedLastRead(const Poll& stage, const ChildEnd& end, std::FILE* progress,
                        std::FILE* notes) {
  if (end.succeeded() || end.how == ChildEnd::How::kNotStarted) return;
  // Flushed first, so that where both streams go to one place the note
  // follows the failure line.
  errno = 0;
  std::fflush(progress);
  noteOutputFailure(progress);
  const std::string note = std::string("rescora: the last read of ") + stage.reg + ": " +
                           kBoardToolName + " " + describeEnd(end) + "\n";
  std::fputs(note.c_str(), notes);
  std::fflush(notes);
}

// A read that yields no value never opens a stage, even one waiting for 0,
// and shows as 0.
bool poll(const Poll& stage, BoardTool& board, std::FILE* progress, std::FILE* notes) {
  print(progress, stage.banner);
  RegisterRead last;
  for (int read = 0; read < kReadsPerPoll; ++read) {
    last = board.readRegister(stage.reg);
    const std::uint32_t shown = last.value.value_or(0);
    if (stage.echo == ReadEcho::kLine) print(progress, "reg = " + hex(shown) + "\n");
    if (stage.echo == ReadEcho::kInline) print(progress, "reg = " + hex(shown));
    if (last.value && stage.opens(*last.value)) return true;
  }
  print(progress, stage.failure + hex(last.value.value_or(0)) + "\n");
  noteFailedLastRead(stage, last.end, progress, notes);
  return false;
}

// A tool run that did not end well leaves the board in an unknown state, so
// nothing more is sent to it.
bool succeeded(const ChildEnd& end, const std::string& action, std::FILE* progress) {
  if (end.succeeded()) return true;
  print(progress, "failed, " + action + ": " + kBoardToolName + " " + describeEnd(end) + "\n");
  return false;
}

bool wrote(BoardTool& board, const std::string& reg, const std::string& value,
           std::FILE* progress) {
  return succeeded(board.writeRegister(reg, value), "write " + reg + " " + value, progress);
}

bool downloaded(BoardTool& board, const std::string& address, const std::string& path,
                std::FILE* progress) {
  return succeeded(board.downloadFile(address, path), "download " + address + " " + path,
                   progress);
}

void reportLackOf(const std::string& path, std::FILE* progress) {
  print(progress, "failed , lack of " + path + "\n");
}

// An image whose size is not announced is still looked at before its stage
// sends anything, so a missing file never passes for a download the tool
// merely failed.
bool isPresent(const std::string& path, std::FILE* progress) {
  if (fileSize(path)) return true;
  reportLackOf(path, progress);
  return false;
}

// The size as the target wants it: "0x" and lower-case hex digits.
std::optional<std::string> announcedSize(const std::string& path, std::FILE* progress) {
  std::optional<std::uint64_t> size = fileSize(path);
  if (!size) {
    reportLackOf(path, progress);
    return std::nullopt;
  }
  if (*size > kLargestImage) {
    print(progress, "failed , size of " + path + " is 2 GiB or more\n");
    return std::nullopt;
  }
  return hex(static_cast<std::uint32_t>(*size));
}

bool handOverDdrImage(BoardTool& board, const std::string& path, const std::string& size,
                      std::FILE* progress) {
  return wrote(board, kImageSizeRegister, size, progress) &&
         downloaded(board, kDdrLoadAddress, path, progress) &&
         wrote(board, kSplStatus, "1", progress);
}

bool handOverInstructionImage(BoardTool& board, const std::string& path, std::FILE* progress) {
  return isPresent(path, progress) &&
         handOverDdrImage(board, path, kInstructionImageSize, progress);
}

// The data-memory images are measured only once the SPL asks for them, so a
// missing file shows up when the target has got that far.
bool handOverDataImage(BoardTool& board, const std::string& path, std::FILE* progress) {
  std::optional<std::string> size = announcedSize(path, progress);
  return size && handOverDdrImage(board, path, *size, progress);
}

bool addSpl(BoardTool& board, const std::string& path, std::FILE* progress) {
  std::optional<std::string> size = announcedSize(path, progress);
  return size && wrote(board, kSplAddressRegister, kSplLoadAddress, progress) &&
         downloaded(board, kSplLoadAddress, path, progress) &&
         wrote(board, kSplSizeRegister, *size, progress) &&
         wrote(board, kSplStartRegister, "1", progress);
}

bool startUboot(BoardTool& board, const BootImages& images, std::FILE* progress) {
  return isPresent(images.uboot, progress) &&
         wrote(board, kUbootSetupRegister, "0", progress) &&
         downloaded(board, images.ubootLoadAddress, images.uboot, progress) &&
         wrote(board, kSplStatus, "0", progress);
}

}  // namespace

int runRecoveryStages(const BootImages& images, BoardTool& board, std::FILE* progress,
                      std::FILE* notes) {
  const bool done = poll(kAddSpl, board, progress, notes) && addSpl(board, images.spl, progress) &&
                    poll(kImem1d, board, progress, notes) &&
                    handOverInstructionImage(board, images.imem1d, progress) &&
                    poll(kDmem1d, board, progress, notes) &&
                    handOverDataImage(board, images.dmem1d, progress) &&
                    poll(kImem2d, board, progress, notes) &&
                    handOverInstructionImage(board, images.imem2d, progress) &&
                    poll(kDmem2d, board, progress, notes) &&
                    handOverDataImage(board, images.dmem2d, progress) &&
                    poll(kUboot, board, progress, notes) && startUboot(board, images, progress);
  return done ? kSuccess : kFailure;
}
