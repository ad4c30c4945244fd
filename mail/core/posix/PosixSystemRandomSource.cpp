#include "mail/core/SystemRandomSource.h"

#include <cerrno>
#include <sys/random.h>

namespace {

class PosixSystemRandomSource final : public SystemRandomSource {
 public:
  bool fill(uint8_t* buffer, uint32_t length) override {
    // getrandom may return fewer bytes than asked for large requests or when a signal arrives.
    uint32_t filled = 0;
    while (filled < length) {
      ssize_t got = getrandom(buffer + filled, length - filled, 0);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      filled += uint32_t(got);
    }
    return true;
  }
};

}  // namespace

SystemRandomSource& SystemRandomSource::platform() {
  static PosixSystemRandomSource source;
  return source;
}
