#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

// The operating system's cryptographically secure generator.
class SystemRandomSource : public InstallableService<SystemRandomSource> {
 public:
  virtual ~SystemRandomSource() = default;
  // Fills all length bytes, or returns false.
  virtual bool fill(uint8_t* buffer, uint32_t length) = 0;

  static SystemRandomSource& platform();
};
