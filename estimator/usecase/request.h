// In-memory form of one estimate request: the platform name and the camera
// use cases parsed from the input text. Plain values, copied whole.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace estimate {

enum DataType : int32_t { RAW12 = 0, RAW16 = 1, RAW24 = 2, YUV422 = 3 };

struct Resolution {
  int32_t w;
  int32_t h;
};

struct ModuleLink {
  std::string ipName;  // module name as written
  int32_t ipId;        // instance id
  int32_t runMode;     // 0 online, 1 offline
  int32_t fps;         // per-link frame rate, 0 when not given
};

struct LinkInfo {
  std::vector<ModuleLink> links;
};

struct UseCase {
  Resolution res;
  uint32_t fps;  // the only unsigned figure: "-1" is kept as 4294967295
  DataType dt;
  LinkInfo linkInfo;
};

class Request {
 public:
  explicit Request(std::string platformName) : platform(std::move(platformName)) {}

  Request& addUseCase(UseCase useCase) {
    useCases_.push_back(std::move(useCase));
    return *this;
  }
  const std::vector<UseCase>& items() const { return useCases_; }

  const std::string platform;

 private:
  std::vector<UseCase> useCases_;
};

}  // namespace estimate

// 12, 16, 24 or 8; any other value writes "invalid datatype:<v>, ret=0" on
// standard error and gives 0.
int32_t bitsPerPixel(estimate::DataType dataType);
