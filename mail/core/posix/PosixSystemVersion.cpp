/*
 * Reports major version 0 on POSIX, where no Windows version applies.
 */
#include "mail/core/SystemVersion.h"

namespace {

class PosixSystemVersion final : public SystemVersion {
 public:
  uint32_t majorVersion() override { return 0; }
};

}  // namespace

SystemVersion& SystemVersion::platform() {
  static PosixSystemVersion version;
  return version;
}
