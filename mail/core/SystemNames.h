#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

// The user's and the computer's names, written NUL-terminated into the caller's buffer of the given size.
// False, with the buffer's content undefined, when the name is unknown or does not fit.
class SystemNames : public InstallableService<SystemNames> {
 public:
  virtual ~SystemNames() = default;
  virtual bool userName(char* buffer, uint32_t size) = 0;
  virtual bool computerName(char* buffer, uint32_t size) = 0;

  static SystemNames& platform();
};
