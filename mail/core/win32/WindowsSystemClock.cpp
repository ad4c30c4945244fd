/*
 * Serves sleeping and the millisecond tick count from Windows through one shared object.
 */
#include "mail/core/SystemClock.h"

#include <windows.h>

namespace {

class WindowsSystemClock final : public SystemClock {
 public:
  void sleep(uint32_t milliseconds) override { Sleep(milliseconds); }
  // Wraps to zero after about 49.7 days, so measure intervals by unsigned subtraction.
  uint32_t tickCount() override { return GetTickCount(); }
};

}  // namespace

SystemClock& SystemClock::platform() {
  static WindowsSystemClock clock;
  return clock;
}
