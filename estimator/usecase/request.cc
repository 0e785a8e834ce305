#include "usecase/request.h"

#include <iostream>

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
  const int32_t ret = 0;
  std::cerr << "invalid datatype:" << static_cast<int32_t>(dataType) << ", ret=" << ret << std::endl;
  return ret;
}
