// Brings a board that waits in its boot ROM up to U-Boot in six stages:
// SPL, the four DDR firmware images (instruction and data memory, 1D and
// 2D) and U-Boot. Each stage polls a status register of the boot mailbox
// until it opens the stage, then announces, downloads and hands over the
// stage's image.
//
// Needs: a board tool; image paths as given on the command line (they go
// to the tool unchanged); a stream for progress lines and one for notes. A
// line the progress stream cannot take is noted as lost output
// (output_failure.h), never a failure of the run.
// Promises: each poll makes at most 100 reads, back to back. A read that
// yields no value (its tool run did not succeed, or printed none) matches
// no stage and shows as 0, and the poll goes on: a restarting board may not
// answer for a moment. Every image is looked at once its stage has opened,
// before the stage sends anything. The first failure (a poll that runs out,
// an image that cannot be read, a write or download whose tool run did not
// succeed) prints its one line and ends the run; nothing is retried. A poll
// that runs out on a read whose tool run did not succeed adds one note on
// the note stream after its line, unless the tool could not be started
// (that has been told already). Returns the program's exit status: 0 once
// U-Boot is handed over, -1 on failure.
#pragma once

#include <cstdio>
#include <string>

#include "board_tool.h"

struct BootImages {
  std::string spl;
  std::string imem1d;
  std::string dmem1d;
  std::string imem2d;
  std::string dmem2d;
  std::string uboot;
  std::string ubootLoadAddress;  // passed to the tool as it was given
};

int runRecoveryStages(const BootImages& images, BoardTool& board, std::FILE* progress,
                      std::FILE* notes);
