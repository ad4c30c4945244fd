/*
 * Turns a signature status into fixed text. The switch has no default, so a value outside the
 * enumeration falls through to "unknown", and a new status needs its own case here.
 */
#include "mail/pki/SignerVerdict.h"

const char* signatureStatusName(SignatureStatus status) {
  switch (status) {
    case SignatureStatus::valid:
      return "valid";
    case SignatureStatus::weakDigest:
      return "weak digest";
    case SignatureStatus::digestMismatch:
      return "digest mismatch";
    case SignatureStatus::signatureMismatch:
      return "signature mismatch";
    case SignatureStatus::certificateNotFound:
      return "certificate not found";
    case SignatureStatus::unsupportedAlgorithm:
      return "unsupported algorithm";
    case SignatureStatus::missingAttributes:
      return "missing signed attributes";
  }
  return "unknown";
}
