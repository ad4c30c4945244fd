#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

class SystemVersion : public InstallableService<SystemVersion> {
 public:
  virtual ~SystemVersion() = default;
  // The Windows major version number; 0 where the system is not Windows.
  virtual uint32_t majorVersion() = 0;

  static SystemVersion& platform();
};
