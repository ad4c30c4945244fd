#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"
#include "mail/pki/CryptoApi.h"

class CryptoAlg;
class LogBase;

// An acquired cryptographic service provider and what it says about itself.
class CryptoSP {
 public:
  // Takes over the handle; the provider is released when this object goes.
  CryptoSP(CryptoApi::Provider handle, uint32_t providerType);
  virtual ~CryptoSP();
  CryptoSP(const CryptoSP&) = delete;
  CryptoSP& operator=(const CryptoSP&) = delete;

  CryptoApi::Provider handle() const { return provHandle_; }
  // The first algorithm that encrypts data or messages; null when there is none.
  CryptoAlg* getFirstEncryptionAlgorithm();

  StringBuffer keyContainerName;
  StringBuffer providerName;
  uint32_t providerType;
  uint32_t implType = 4;
  uint32_t providerVersion = 0;

 private:
  CryptoApi::Provider provHandle_;
};

// The system's RSA provider with its default key container, created when missing. Null on failure.
CryptoSP* AcquireDefaultCSP(bool machineKeyset, bool verifyContext, LogBase& log);
// Acquires the named provider (an empty name: the system's choice) and key container, creating the
// container when it does not exist. Null on failure.
CryptoSP* AcquireCSP(const char* providerName, const char* containerName, bool verifyContext, bool machineKeyset,
                     LogBase& log);
// The user's key set first, then the machine's.
CryptoSP* acquireCspUserThenMachine(const char* providerName, const char* containerName, bool verifyContext,
                                    LogBase& log);
uint32_t providerTypeFromName(const char* providerName);
