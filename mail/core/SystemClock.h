#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

class SystemClock : public InstallableService<SystemClock> {
 public:
  virtual ~SystemClock() = default;
  virtual void sleep(uint32_t milliseconds) = 0;
  // Milliseconds since the system started, wrapping at 2^32.
  virtual uint32_t tickCount() = 0;

  static SystemClock& platform();
};
