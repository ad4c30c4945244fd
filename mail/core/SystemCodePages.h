/*
 * Abstract service reporting the ANSI and OEM code page numbers, with platform() giving access to
 * an implementation.
 */
#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

class SystemCodePages : public InstallableService<SystemCodePages> {
 public:
  virtual ~SystemCodePages() = default;
  virtual uint32_t ansiCodePage() = 0;
  virtual uint32_t oemCodePage() = 0;

  static SystemCodePages& platform();
};
