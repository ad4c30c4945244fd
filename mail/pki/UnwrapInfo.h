#pragma once

#include <cstdint>

#include "mail/core/ExtPtrArray.h"
#include "mail/pki/CryptoSettings2.h"

// What unwrapping the security layers of one message found. The certificate lists own their entries;
// the caller moves them out and empties the lists without deleting.
struct UnwrapInfo {
  UnwrapInfo();
  virtual ~UnwrapInfo() = default;
  UnwrapInfo(const UnwrapInfo&) = delete;
  UnwrapInfo& operator=(const UnwrapInfo&) = delete;

  // The flags and counts as before any layer; the settings and certificate lists stay.
  void reset();

  CryptoSettings2 settings;
  bool hadSecurityLayer = false;
  bool allSigsValid = true;
  bool allDecrypted = true;
  // Every signer whose signature held also chains to a trusted root, is fit for e-mail and is the
  // sender; apart from the signatures, and only ever cleared.
  bool allSignersTrusted = true;
  // The layer budget or the depth cap ended the unwrap: layers past it stayed as they came.
  bool layerLimitReached = false;
  uint32_t numSigned = 0;
  uint32_t numEncrypted = 0;
  ExtPtrArray signerCerts;
  ExtPtrArray decryptCerts;
};
