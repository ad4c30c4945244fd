#pragma once
#include <windows.h>
#include <wincrypt.h>

#include <string>

#include "mail/pki/tests/win32/TestStores.h"

// A test server's root (DER) in the user's root store as the registry
// holds it, written through at once: the program reads it in a process of
// its own, which sees only what reached the registry. A root the store held
// already stays when this goes: the tests' shared server put it there.
class RootInRegistry {
 public:
  explicit RootInRegistry(const std::string& der) {
    store_ = ::CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"ROOT");
    if (store_ == nullptr || der.empty()) return;
    const auto* bytes = reinterpret_cast<const BYTE*>(der.data());
    const auto size = static_cast<DWORD>(der.size());
    if (::CertAddEncodedCertificateToStore(store_, X509_ASN_ENCODING, bytes, size, CERT_STORE_ADD_NEW, &added_)) {
      ::CertControlStore(store_, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    } else if (::GetLastError() != static_cast<DWORD>(CRYPT_E_EXISTS)) {
      return;
    }
    trusted_ = TestStores::inRegistry(L"ROOT", CERT_SYSTEM_STORE_CURRENT_USER, bytes, size);
  }
  ~RootInRegistry() {
    if (added_ != nullptr) {
      ::CertDeleteCertificateFromStore(::CertDuplicateCertificateContext(added_));
      ::CertFreeCertificateContext(added_);
      ::CertControlStore(store_, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    }
    if (store_ != nullptr) ::CertCloseStore(store_, 0);
  }
  RootInRegistry(const RootInRegistry&) = delete;
  RootInRegistry& operator=(const RootInRegistry&) = delete;
  bool trusted() const { return trusted_; }

 private:
  HCERTSTORE store_ = nullptr;
  PCCERT_CONTEXT added_ = nullptr;
  bool trusted_ = false;
};
