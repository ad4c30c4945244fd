#pragma once

#include <memory>

#include "mail/core/StringBuffer.h"
#include "mail/pki/ZuradidX509.h"

// What the check of one signer found. Only `valid` means the signature holds; whether the signer is
// trusted is a separate question answered elsewhere.
enum class SignatureStatus {
  valid,
  // The signature matches, but over MD2 or MD5.
  weakDigest,
  // The content or the signed attributes are not what was signed.
  digestMismatch,
  signatureMismatch,
  certificateNotFound,
  unsupportedAlgorithm,
  // Signed attributes present without a message digest or with a content type not the content's.
  missingAttributes,
};

const char* signatureStatusName(SignatureStatus status);

struct SignerVerdict {
  SignatureStatus status = SignatureStatus::certificateNotFound;
  // Null when no certificate of the signer was found.
  std::unique_ptr<ZuradidX509> certificate;
  StringBuffer signingTime;
  StringBuffer digestOid;
};
