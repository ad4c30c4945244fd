#pragma once

#include "mail/core/LogBase.h"

// The log passed where a caller wants no record: every operation succeeds and records nothing.
class LogNull final : public LogBase {
 public:
  ~LogNull() override = default;
};
