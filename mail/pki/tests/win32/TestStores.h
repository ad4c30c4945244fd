#pragma once

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"

// Puts test certificates (and PFX keys) into the test prefix's system stores and takes every one of
// them out again, with its key container, when it goes.
class TestStores {
 public:
  TestStores() = default;
  ~TestStores() {
    for (const Added& added : added_) remove(added);
  }
  TestStores(const TestStores&) = delete;
  TestStores& operator=(const TestStores&) = delete;

  // True once the registry holds the certificate: a program in a process of its own reads only that.
  bool addCertificate(const wchar_t* storeName, DWORD location, const DataBuffer& der) {
    HCERTSTORE store = openStore(storeName, location);
    if (store == nullptr) return false;
    PCCERT_CONTEXT context = nullptr;
    bool added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.getData(), der.getSize(),
                                                  CERT_STORE_ADD_REPLACE_EXISTING, &context) != FALSE;
    if (added) remember(storeName, location, context);
    CertCloseStore(store, 0);
    return added && inRegistry(added_.back());
  }

  // The PFX's certificate with its key, exportable or not, in the user's or the machine's key set.
  bool importPfx(const wchar_t* storeName, DWORD location, const DataBuffer& pfx, bool exportable) {
    CRYPT_DATA_BLOB blob = {pfx.getSize(), const_cast<BYTE*>(pfx.getData())};
    DWORD flags = (exportable ? CRYPT_EXPORTABLE : 0) |
                  (location == CERT_SYSTEM_STORE_LOCAL_MACHINE ? CRYPT_MACHINE_KEYSET : CRYPT_USER_KEYSET);
    HCERTSTORE imported = PFXImportCertStore(&blob, L"test", flags);
    if (imported == nullptr) return false;
    HCERTSTORE store = openStore(storeName, location);
    const size_t first = added_.size();
    bool added = false;
    PCCERT_CONTEXT context = nullptr;
    while (store != nullptr && (context = CertEnumCertificatesInStore(imported, context)) != nullptr) {
      PCCERT_CONTEXT stored = nullptr;
      if (CertAddCertificateContextToStore(store, context, CERT_STORE_ADD_REPLACE_EXISTING, &stored)) {
        remember(storeName, location, stored);
        added = true;
      }
    }
    if (store != nullptr) CertCloseStore(store, 0);
    CertCloseStore(imported, 0);
    return added &&
           std::all_of(added_.begin() + first, added_.end(), [](const Added& stored) { return inRegistry(stored); });
  }

  // Whether the registry holds the certificate (DER) in the system store.
  static bool inRegistry(const wchar_t* storeName, DWORD location, const BYTE* der, DWORD size) {
    const std::wstring path = registryPath(storeName, der, size);
    HKEY key = nullptr;
    if (path.empty() || RegOpenKeyExW(registryRoot(location), path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(key);
    return true;
  }

 private:
  struct Added {
    std::wstring storeName;
    DWORD location;
    std::vector<BYTE> der;
    std::wstring container;
    DWORD keyFlags;
  };

  static bool inRegistry(const Added& added) {
    return inRegistry(added.storeName.c_str(), added.location, added.der.data(), DWORD(added.der.size()));
  }

  static HKEY registryRoot(DWORD location) {
    return location == CERT_SYSTEM_STORE_LOCAL_MACHINE ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  }

  // The key of a store's certificate, named by its SHA-1; empty when it could not be hashed.
  static std::wstring registryPath(const std::wstring& storeName, const BYTE* der, DWORD size) {
    BYTE hash[20];
    DWORD hashSize = sizeof hash;
    if (!CryptHashCertificate(0, CALG_SHA1, 0, der, size, hash, &hashSize)) return std::wstring();
    std::wstring path = L"Software\\Microsoft\\SystemCertificates\\" + storeName + L"\\Certificates\\";
    for (BYTE byte : hash) {
      wchar_t digits[3];
      swprintf(digits, 3, L"%02X", byte);
      path += digits;
    }
    return path;
  }

  static HCERTSTORE openStore(const wchar_t* storeName, DWORD location) {
    return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, location, storeName);
  }

  void remember(const wchar_t* storeName, DWORD location, PCCERT_CONTEXT context) {
    Added added{storeName, location,
                std::vector<BYTE>(context->pbCertEncoded, context->pbCertEncoded + context->cbCertEncoded), L"", 0};
    DWORD size = 0;
    if (CertGetCertificateContextProperty(context, CERT_KEY_PROV_INFO_PROP_ID, nullptr, &size)) {
      std::vector<BYTE> buffer(size);
      if (CertGetCertificateContextProperty(context, CERT_KEY_PROV_INFO_PROP_ID, buffer.data(), &size)) {
        auto* info = reinterpret_cast<CRYPT_KEY_PROV_INFO*>(buffer.data());
        added.container = info->pwszContainerName;
        added.keyFlags = info->dwFlags & CRYPT_MACHINE_KEYSET;
      }
    }
    CertFreeCertificateContext(context);
    added_.push_back(added);
  }

  static void remove(const Added& added) {
    // Deleting through the store does not reach the registry here, so the entry's key goes itself.
    const std::wstring path = registryPath(added.storeName, added.der.data(), DWORD(added.der.size()));
    if (!path.empty()) RegDeleteKeyW(registryRoot(added.location), path.c_str());
    if (!added.container.empty()) {
      HCRYPTPROV ignored = 0;
      CryptAcquireContextW(&ignored, added.container.c_str(), nullptr, PROV_RSA_FULL,
                           CRYPT_DELETEKEYSET | added.keyFlags);
    }
  }

  std::vector<Added> added_;
};
