/*
 * Turns a ChildEnd into the words that follow the tool's name in messages; kNotStarted leaves the
 * switch and gives "could not be started", without its reason.
 */
#include "process_runner.h"

std::string describeEnd(const ChildEnd& end) {
  switch (end.how) {
    case ChildEnd::How::kExited:
      return "exited with status " + std::to_string(end.code);
    case ChildEnd::How::kSignalled:
      return "was ended by signal " + std::to_string(end.code);
    case ChildEnd::How::kUnknown:
      return "ended in a way that could not be learned (" + end.reason + ")";
    case ChildEnd::How::kNotStarted:
      break;
  }
  return "could not be started";
}
