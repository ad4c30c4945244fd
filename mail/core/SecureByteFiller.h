#pragma once

#include "mail/core/ByteFiller.h"

class LogBase;

// Filler from the system's secure generator, for padding that must not be predictable. A failure is
// logged into the log of the operation that pads.
class SecureByteFiller final : public ByteFiller {
 public:
  explicit SecureByteFiller(LogBase& log) : log_(log) {}
  bool fill(uint8_t* dest, uint32_t count) override;

 private:
  LogBase& log_;
};
