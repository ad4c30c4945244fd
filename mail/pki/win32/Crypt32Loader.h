#pragma once

#include <windows.h>
#include <wincrypt.h>

class LogBase;

// The chain functions and the key acquisition of the certificate library, looked up at run time: an
// old or partial library lacks them, and their absence must fail the calls, not the program's start.
// A library that does not load is logged once and not tried again.
class Crypt32Loader {
 public:
  explicit Crypt32Loader(const char* moduleName) : moduleName_(moduleName) {}
  ~Crypt32Loader();
  Crypt32Loader(const Crypt32Loader&) = delete;
  Crypt32Loader& operator=(const Crypt32Loader&) = delete;

  // The one for the process.
  static Crypt32Loader& system();

  bool loadChainFunctions(LogBase& log);
  bool loadAcquirePrivateKeyFunction(LogBase& log);

  // Null until loaded.
  decltype(&CertGetCertificateChain) getChain = nullptr;
  decltype(&CertFreeCertificateChain) freeChain = nullptr;
  decltype(&CryptAcquireCertificatePrivateKey) acquireKey = nullptr;

 private:
  bool loadModule(LogBase& log);
  template <typename Function>
  bool resolve(Function& function, const char* name, LogBase& log);

  const char* moduleName_;
  HMODULE module_ = nullptr;
  bool loadFailed_ = false;
};
