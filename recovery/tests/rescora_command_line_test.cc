// rescora's nine arguments: the count it insists on, and texts that reach
// the tool exactly as they were given.
#include "rescora_fixture.h"

namespace {

using RescoraCommandLineTest = RescoraTest;

TEST_F(RescoraCommandLineTest, WrongArgumentCountPrintsOnlyTheUsageLine) {
  std::vector<std::string> nine = standardArguments();
  std::vector<std::string> eight(nine.begin(), nine.end() - 1);
  std::vector<std::string> ten = nine;
  ten.push_back("extra");
  const std::vector<std::vector<std::string>> cases = {{}, eight, ten};
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(std::to_string(args.size()) + " arguments");
    ProgramRun run;
    run.args = args;
    run.argv0 = "/opt/board tools/rescora";

    ProgramResult result = runRescora(run);

    EXPECT_EQ(result.out,
              "Usage: " + rescoraNameSeenBy(run) +
                  " --select <locid> <sbl> <ddr_imem_1d> "
                  "<ddr_dmem_1d> <ddr_imem_2d> <ddr_dmem_2d> <uboot> <uboot_load_addr>\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_TRUE(calls().empty()) << "no tool may run";
  }
}

// Blanks, quotes, "$", ";", "*", "%", backslashes and the like would change
// the meaning of a command line for a shell of either system; as separate
// arguments they arrive unchanged. The image names keep to what both
// systems allow in a file name; the location id and the address carry the rest.
TEST_F(RescoraCommandLineTest, TextsWithShellCharactersReachTheToolUnchanged) {
  const std::string location = "loc id \"q\" 'x' $HOME;echo *?\t%PATH% \\\\\"a\\ b\\\\";
  const std::string spl = "spl image $(id);%PATH%.bin";
  const std::string imem1d = "imem 'quoted' ^&.bin";
  const std::string dmem1d = "dmem 1d & (x) [y] {z}.bin";
  const std::string imem2d = "imem 2d \xc3\xa9 \xe5\xb9\xb3\xe5\x8f\xb0.bin";
  const std::string dmem2d = " dmem 2d with a leading blank.bin";
  const std::string uboot = "u-boot `uname` !x.img";
  const std::string address = "0x81000000; rm -rf * | del /q <a> \"b\"";
  for (const std::string& image : {spl, imem1d, dmem1d, imem2d, dmem2d, uboot}) {
    writeFile(image, 16);
  }

  ProgramResult result = runRescora(
      {"any first word", location, spl, imem1d, dmem1d, imem2d, dmem2d, uboot, address});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  std::vector<std::vector<std::string>> expected = {
      readArgs("0xa1006000"),
      writeArgs("0xa1006008", "0x80000000"),
      downloadArgs("0x80000000", spl),
      writeArgs("0xa100600c", "0x10"),
      writeArgs("0xa1006004", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "32768"),
      downloadArgs("0x80007d00", imem1d),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "0x10"),
      downloadArgs("0x80007d00", dmem1d),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "32768"),
      downloadArgs("0x80007d00", imem2d),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "0x10"),
      downloadArgs("0x80007d00", dmem2d),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006070", "0"),
      downloadArgs(address, uboot),
      writeArgs("0xa1006074", "0"),
  };
  for (std::vector<std::string>& call : expected) call[1] = location;
  EXPECT_EQ(argumentsOf(calls()), expected);
}

}  // namespace
