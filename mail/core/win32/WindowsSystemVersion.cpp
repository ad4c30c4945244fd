#include "mail/core/SystemVersion.h"

#include <windows.h>

namespace {

class WindowsSystemVersion final : public SystemVersion {
 public:
  uint32_t majorVersion() override {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    // A failed call leaves the zeroed record, which reads as "not version 4".
    GetVersionExA(&info);
    return info.dwMajorVersion;
  }
};

}  // namespace

SystemVersion& SystemVersion::platform() {
  static WindowsSystemVersion version;
  return version;
}
