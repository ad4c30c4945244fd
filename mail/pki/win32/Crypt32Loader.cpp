/*
 * Loads the certificate library on first need and looks up its functions by name, keeping the
 * module and the addresses for later calls. A public load method first makes sure of the module,
 * then of its functions, and stops at the first failure.
 */
#include "mail/pki/win32/Crypt32Loader.h"

#include <string>

#include "mail/core/LogBase.h"

Crypt32Loader::~Crypt32Loader() {
  if (module_ != nullptr) FreeLibrary(module_);
}

Crypt32Loader& Crypt32Loader::system() {
  static Crypt32Loader loader("crypt32.dll");
  return loader;
}

bool Crypt32Loader::loadModule(LogBase& log) {
  if (loadFailed_) return false;
  if (module_ != nullptr) return true;
  module_ = LoadLibraryA(moduleName_);
  if (module_ != nullptr) return true;
  loadFailed_ = true;
  log.logLastWindowsError();
  log.logError("Failed to load crypt32.dll");
  return false;
}

template <typename Function>
bool Crypt32Loader::resolve(Function& function, const char* name, LogBase& log) {
  // Relies on loadModule having succeeded, since module_ is passed on unchecked. Unlike a failed
  // module, a missing function is looked up and logged again at the next call.
  if (function != nullptr) return true;
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  if (function != nullptr) return true;
  log.logLastWindowsError();
  log.logError((std::string("Failed to find ") + name + " function in crypt32.dll").c_str());
  return false;
}

bool Crypt32Loader::loadChainFunctions(LogBase& log) {
  return loadModule(log) && resolve(freeChain, "CertFreeCertificateChain", log) &&
         resolve(getChain, "CertGetCertificateChain", log);
}

bool Crypt32Loader::loadAcquirePrivateKeyFunction(LogBase& log) {
  return loadModule(log) && resolve(acquireKey, "CryptAcquireCertificatePrivateKey", log);
}
