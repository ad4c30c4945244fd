/*
 * Fills a buffer with random bytes from the Windows CryptoAPI, acquiring a provider for each call
 * and failing when none can be had.
 */
#include "mail/core/SystemRandomSource.h"

#include "mail/core/win32/WindowsCalls.h"

namespace {

class WindowsSystemRandomSource final : public SystemRandomSource {
 public:
  bool fill(uint8_t* buffer, uint32_t length) override {
    HCRYPTPROV provider = acquireBaseProvider();
    if (provider == 0) return false;
    BOOL generated = CryptGenRandom(provider, length, buffer);
    // Released before the result is examined, so a failed generation does not leak the provider.
    CryptReleaseContext(provider, 0);
    return generated != FALSE;
  }
};

}  // namespace

SystemRandomSource& SystemRandomSource::platform() {
  static WindowsSystemRandomSource source;
  return source;
}
