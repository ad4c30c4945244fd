#pragma once

#include <cstdint>

class DataBuffer;
class LogBase;

// Whether a signer's certificate may be believed for this message, asked apart from whether the
// signature holds: a valid signature by an unsuitable certificate is still not trusted.
struct SignerTrust {
  // The system's chain engine built a chain to a trusted root, fit for e-mail protection.
  bool chainsToTrustedRoot = false;
  bool withinValidity = false;
  // No extended key usage, or one that allows e-mail protection; and a key usage that allows signing.
  bool emailProtection = false;
  // The From address is the certificate's (subject e-mail address or an rfc822 alternative name).
  bool addressMatches = false;

  bool allHold() const { return chainsToTrustedRoot && withinValidity && emailProtection && addressMatches; }
};

// intermediates (count of them, may be null) are the certificates the message carries, offered to the
// chain engine. atTime is the moment judged, as 14 digits YYYYMMDDHHMMSS in UTC; null or empty means now.
SignerTrust evaluateSignerTrust(const DataBuffer& certificateDer, const DataBuffer* intermediates, uint32_t count,
                                const char* fromAddress, const char* atTime, LogBase& log);

// UTCTime or GeneralizedTime text as 14 digits YYYYMMDDHHMMSS; empty for a text of neither form.
void normalizeAsnTime(const char* text, char out[15]);
