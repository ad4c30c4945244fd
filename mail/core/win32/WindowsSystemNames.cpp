/*
 * Fetches the user and computer names as ANSI text into the caller's buffer, whose size must
 * include room for the terminator.
 */
#include "mail/core/SystemNames.h"

#include <windows.h>

namespace {

class WindowsSystemNames final : public SystemNames {
 public:
  bool userName(char* buffer, uint32_t size) override {
    // The call overwrites its length argument, so it gets a local copy; a needed size is not
    // passed back.
    DWORD length = size;
    return GetUserNameA(buffer, &length) != FALSE;
  }

  bool computerName(char* buffer, uint32_t size) override {
    DWORD length = size;
    return GetComputerNameA(buffer, &length) != FALSE;
  }
};

}  // namespace

SystemNames& SystemNames::platform() {
  static WindowsSystemNames names;
  return names;
}
