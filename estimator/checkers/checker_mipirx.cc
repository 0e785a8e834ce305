/*
 * Feeds the common template check a per-use-case rate in bits per second, which is the pixel rate
 * times the data type's bits per pixel.
 */
#include "checkers/checker_mipirx.h"

#include "checkers/widen.h"

namespace estimate {

CheckerMIPIRx::CheckerMIPIRx() : CheckerTemplate("mipirx") {}

int32_t CheckerMIPIRx::check(const Request& request, IssueList& issues) const {
  return runTemplateCheck(request, issues, [this](const UseCase& useCase) {
    return pixelRateOf(useCase) * widen(bitsPerPixel(useCase.dt));
  });
}

}  // namespace estimate
