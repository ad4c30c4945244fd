/*
 * Reports the system's ANSI and OEM code page numbers, asking Windows on each call, through one
 * shared object.
 */
#include "mail/core/SystemCodePages.h"

#include <windows.h>

namespace {

class WindowsSystemCodePages final : public SystemCodePages {
 public:
  uint32_t ansiCodePage() override { return GetACP(); }
  uint32_t oemCodePage() override { return GetOEMCP(); }
};

}  // namespace

SystemCodePages& SystemCodePages::platform() {
  static WindowsSystemCodePages codePages;
  return codePages;
}
