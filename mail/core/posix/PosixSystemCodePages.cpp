#include "mail/core/SystemCodePages.h"

namespace {

constexpr uint32_t utf8CodePage = 65001;

// Linux systems keep their text in UTF-8, so both of Windows' system code pages are UTF-8 here.
class PosixSystemCodePages final : public SystemCodePages {
 public:
  uint32_t ansiCodePage() override { return utf8CodePage; }
  uint32_t oemCodePage() override { return utf8CodePage; }
};

}  // namespace

SystemCodePages& SystemCodePages::platform() {
  static PosixSystemCodePages codePages;
  return codePages;
}
