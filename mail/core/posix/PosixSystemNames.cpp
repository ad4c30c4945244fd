/*
 * Looks up the user and host names and copies them into the caller's buffer, failing when a name
 * does not fit.
 */
#include "mail/core/SystemNames.h"

#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

// Refuses a long name rather than cutting it: eight characters need a size of at least nine, for
// the terminator.
bool copyName(const char* name, char* buffer, uint32_t size) {
  size_t length = std::strlen(name);
  if (length >= size) return false;
  std::memcpy(buffer, name, length + 1);
  return true;
}

class PosixSystemNames final : public SystemNames {
 public:
  bool userName(char* buffer, uint32_t size) override {
    passwd entry{};
    passwd* found = nullptr;
    char scratch[4096];
    // getpwuid_r also returns 0 when the user has no entry, leaving found null.
    if (getpwuid_r(geteuid(), &entry, scratch, sizeof scratch, &found) != 0 || found == nullptr) return false;
    return copyName(found->pw_name, buffer, size);
  }

  bool computerName(char* buffer, uint32_t size) override {
    if (size == 0 || gethostname(buffer, size) != 0) return false;
    // A name cut at the buffer's end may come back without its terminator.
    return std::memchr(buffer, '\0', size) != nullptr;
  }
};

}  // namespace

SystemNames& SystemNames::platform() {
  static PosixSystemNames names;
  return names;
}
