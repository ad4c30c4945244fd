#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"
#include "mail/pki/Pkcs7_SignedData.h"

namespace pkcs7check {

// Loads the bytes as a PKCS #7 message and runs what the message type allows. Empty when the
// properties hold: a failed load leaves the object empty, and no verification holds without a signer
// that was found valid.
inline std::string checkMessage(const uint8_t* data, size_t size) {
  DataBuffer der;
  der.appendBytes(data, static_cast<uint32_t>(size));
  LogNull log;
  Pkcs7 message;
  bool gost = false;
  if (!message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false)) {
    bool empty = message.contentType() == Pkcs7::none && message.getSignedData() == nullptr &&
                 message.getEnvelopedData() == nullptr && message.getContent() == nullptr;
    return empty ? "" : "a failed load left content behind";
  }
  if (Pkcs7_SignedData* signedData = message.getSignedData()) {
    DataBuffer content;
    bool verified = message.verifyOpaqueSignature(content, log, false);
    if (verified && signedData->verdicts().empty()) return "verified without a signer";
    for (const SignerVerdict& verdict : signedData->verdicts()) {
      if (verified && (verdict.status != SignatureStatus::valid || !verdict.certificate))
        return "verified with a signer that is not valid";
    }
  }
  if (Pkcs7_EnvelopedData* enveloped = message.getEnvelopedData()) {
    DataBuffer key, out;
    key.appendCharN(0x5A, 16);
    enveloped->decryptContent(key, out, log);
  }
  return "";
}

}  // namespace pkcs7check
