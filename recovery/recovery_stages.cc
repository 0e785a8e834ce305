#include "recovery_stages.h"

#include <cinttypes>
#include <cstdint>
#include <optional>

#include "file_size.h"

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

// A read that yields no value never opens a stage, even one waiting for 0,
// and shows as 0.
bool poll(const Poll& stage, BoardTool& board, std::FILE* progress) {
  std::fputs(stage.banner, progress);
  std::uint32_t shown = 0;
  for (int read = 0; read < kReadsPerPoll; ++read) {
    std::optional<std::uint32_t> value = board.readRegister(stage.reg);
    shown = value.value_or(0);
    if (stage.echo == ReadEcho::kLine) std::fprintf(progress, "reg = 0x%" PRIx32 "\n", shown);
    if (stage.echo == ReadEcho::kInline) std::fprintf(progress, "reg = 0x%" PRIx32, shown);
    if (value && stage.opens(*value)) return true;
  }
  std::fprintf(progress, "%s0x%" PRIx32 "\n", stage.failure, shown);
  return false;
}

// The size as the target wants it: "0x" and lower-case hex digits.
std::optional<std::string> announcedSize(const std::string& path, std::FILE* progress) {
  std::optional<std::uint64_t> size = fileSize(path);
  if (!size) {
    std::fprintf(progress, "failed , lack of %s\n", path.c_str());
    return std::nullopt;
  }
  if (*size > kLargestImage) {
    std::fprintf(progress, "failed , size of %s is 2 GiB or more\n", path.c_str());
    return std::nullopt;
  }
  char text[16];
  std::snprintf(text, sizeof text, "0x%" PRIx32, static_cast<std::uint32_t>(*size));
  return std::string(text);
}

void handOverDdrImage(BoardTool& board, const std::string& path, const std::string& size) {
  board.writeRegister(kImageSizeRegister, size);
  board.downloadFile(kDdrLoadAddress, path);
  board.writeRegister(kSplStatus, "1");
}

// The data-memory images are measured only once the SPL asks for them, so a
// missing file shows up when the target has got that far.
bool handOverMeasuredDdrImage(BoardTool& board, const std::string& path, std::FILE* progress) {
  std::optional<std::string> size = announcedSize(path, progress);
  if (!size) return false;
  handOverDdrImage(board, path, *size);
  return true;
}

}  // namespace

int runRecoveryStages(const BootImages& images, BoardTool& board, std::FILE* progress) {
  if (!poll(kAddSpl, board, progress)) return kFailure;
  std::optional<std::string> splSize = announcedSize(images.spl, progress);
  if (!splSize) return kFailure;
  board.writeRegister(kSplAddressRegister, kSplLoadAddress);
  board.downloadFile(kSplLoadAddress, images.spl);
  board.writeRegister(kSplSizeRegister, *splSize);
  board.writeRegister(kSplStartRegister, "1");

  if (!poll(kImem1d, board, progress)) return kFailure;
  handOverDdrImage(board, images.imem1d, kInstructionImageSize);

  if (!poll(kDmem1d, board, progress)) return kFailure;
  if (!handOverMeasuredDdrImage(board, images.dmem1d, progress)) return kFailure;

  if (!poll(kImem2d, board, progress)) return kFailure;
  handOverDdrImage(board, images.imem2d, kInstructionImageSize);

  if (!poll(kDmem2d, board, progress)) return kFailure;
  if (!handOverMeasuredDdrImage(board, images.dmem2d, progress)) return kFailure;

  if (!poll(kUboot, board, progress)) return kFailure;
  board.writeRegister(kUbootSetupRegister, "0");
  board.downloadFile(images.ubootLoadAddress, images.uboot);
  board.writeRegister(kSplStatus, "0");
  return kSuccess;
}
