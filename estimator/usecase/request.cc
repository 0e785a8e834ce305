/*
 * Maps a data type to its bits per pixel.
 */
#include "usecase/request.h"

#include "messages/standard_streams.h"

int32_t bitsPerPixel(estimate::DataType dataType) {
  switch (dataType) {
    case estimate::RAW12:
      return 12;
    case estimate::RAW16:
      return 16;
    case estimate::RAW24:
      return 24;
    case estimate::YUV422:
      return 8;
  }
  // Values outside the enum fall past the switch, are reported on standard error and give 0.
  const int32_t ret = 0;
  writeErrorLine("invalid datatype:" + std::to_string(static_cast<int32_t>(dataType)) +
                 ", ret=" + std::to_string(ret));
  return ret;
}
