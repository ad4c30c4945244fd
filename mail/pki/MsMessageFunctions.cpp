#include "mail/pki/MsMessageFunctions.h"

#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnTags.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CryptoAlg.h"
#include "mail/pki/CryptoApi.h"
#include "mail/pki/CryptoSP.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/MsCertificate.h"
#include "mail/pki/Pkcs7Asn.h"

namespace {

// Each signer is checked on its own decode of the whole message: more than this many is no real mail.
constexpr int mostSigners = 64;

CryptoApi& api() { return CryptoApi::current(); }

enum class Parameters { iv8, iv16, rc2, rc4 };

struct NamedAlgorithm {
  const char* name;
  int keyBits;  // 0: any
  uint32_t algId;
  Parameters parameters;
};

// The system's identifiers of the content ciphers a caller may name.
const NamedAlgorithm namedAlgorithms[] = {
    {"aes", 128, 0x660E, Parameters::iv16}, {"aes", 192, 0x660F, Parameters::iv16},
    {"aes", 256, 0x6610, Parameters::iv16}, {"3des", 0, 0x6603, Parameters::iv8},
    {"des", 0, 0x6601, Parameters::iv8},    {"rc2", 0, 0x6602, Parameters::rc2},
    {"rc4", 0, 0x6801, Parameters::rc4},
};

// The RC2 version number that announces the effective key bits (RFC 2268): 128, 64, 56, else 40.
uint32_t rc2Version(int keyBits) {
  switch (keyBits) {
    case 128:
      return 58;
    case 64:
      return 120;
    case 56:
      return 52;
    default:
      return 160;
  }
}

void appendOctetString(uint8_t length, DataBuffer& out) {
  out.appendChar(0x04);
  out.appendChar(length);
  out.appendCharN(0, length);
}

// The DER parameters announced with the algorithm. The IV is all zero: the content key is new for
// every message, and a system that sets the announced IV aside for its own zero one still writes a
// message that decrypts.
void algorithmParameters(Parameters kind, int keyBits, LogBase& log, DataBuffer& out) {
  if (kind == Parameters::rc4) {
    log.logInfo("Need ARC4 Aux Info...");
    return appendOctetString(11, out);
  }
  if (kind != Parameters::rc2) return appendOctetString(kind == Parameters::iv16 ? 16 : 8, out);
  log.logInfo("Adding RC2CBC parameter (1)");
  log.logDataLong("rc2_numBits", keyBits);
  uint32_t version = rc2Version(keyBits);
  const uint8_t sequence[] = {0x30, uint8_t(version < 0x80 ? 13 : 14), 0x02, uint8_t(version < 0x80 ? 1 : 2)};
  out.appendBytes(sequence, sizeof sequence);
  if (version >= 0x80) out.appendChar(0);
  out.appendChar(uint8_t(version));
  appendOctetString(8, out);
}

const NamedAlgorithm* namedAlgorithm(const char* name, int keyBits) {
  for (const NamedAlgorithm& entry : namedAlgorithms) {
    if (StringBuffer(name).equalsIgnoreCase(entry.name) && (entry.keyBits == 0 || entry.keyBits == keyBits))
      return &entry;
  }
  return nullptr;
}

// The provider the settings name; none (0) when they name none or it cannot be had.
std::unique_ptr<CryptoSP> requestedProvider(const CryptoSettings2& settings, bool logContainer, LogBase& log) {
  if (settings.providerName.getSize() == 0) return nullptr;
  log.logData("csp_provider", settings.providerName.getString());
  if (logContainer) log.logData("csp_keyContainer", settings.keyContainer.getString());
  std::unique_ptr<CryptoSP> provider(
      acquireCspUserThenMachine(settings.providerName.getString(), settings.keyContainer.getString(), true, log));
  if (!provider) log.logInfo("(warning) Unable to acquire requested CSP.");
  return provider;
}

CryptoApi::Provider handleOf(const std::unique_ptr<CryptoSP>& provider) { return provider ? provider->handle() : 0; }

// Takes over the system's certificate of a signer; its key is not wanted.
void appendSigner(CryptoApi::CertContext signer, ExtPtrArray& signers, LogBase& log) {
  if (signer == nullptr) return;
  if (Certificate* cert = Certificate::createCertFromMsContext(signer, true, log)) signers.appendPtr(cert);
}

// The SignerInfos of a ContentInfo holding signed-data: the last SET of the SignedData, after its
// digest algorithms. Counted here, as the system's own count is not to be had everywhere.
int signerInfoCount(const DataBuffer& der) {
  LogNull quiet;
  std::unique_ptr<Asn1> message(decodeDerToAsn(der.getData(), der.getSize(), nullptr, quiet));
  const Asn1* signedData = pkcs7asn::child(pkcs7asn::child(message.get(), 1), 0);
  if (!pkcs7asn::isUniversal(signedData, AsnTag::sequence)) return 0;
  for (int i = signedData->getNumChildren() - 1; i > 1; --i) {
    const Asn1* signerInfos = pkcs7asn::child(signedData, i);
    if (pkcs7asn::isUniversal(signerInfos, AsnTag::set)) return signerInfos->getNumChildren();
  }
  return 0;
}

// The number of signers to check, 0 when the message names none or too many.
int signerCount(const DataBuffer& der, LogBase& log) {
  int count = signerInfoCount(der);
  log.logDataLong("numSigners", count);
  if (count > mostSigners) {
    log.logError("The message names too many signers.");
    return 0;
  }
  return count;
}

// The offered algorithm of that identifier; null when the provider lacks it.
std::unique_ptr<CryptoAlg> offeredAlgorithm(CryptoSP& provider, uint32_t algId, const char* name) {
  uint32_t id = 0;
  uint32_t bits = 0;
  StringBuffer offered;
  for (bool first = true; api().nextProviderAlgorithm(provider.handle(), first, id, bits, offered); first = false) {
    if (id == algId) return std::make_unique<CryptoAlg>(id, int(bits), name);
    offered.clear();
  }
  return nullptr;
}

// The system's contexts of the recipients' certificates; false when one has none.
bool recipientContexts(ExtPtrArray& recipients, std::vector<CryptoApi::CertContext>& contexts, LogBase& log) {
  LogContextScope scope(log, "msEncryptCerts", true);
  for (int i = 0; i < recipients.getSize(); ++i) {
    MsCertificate* system = static_cast<Certificate*>(recipients.elementAt(i))->getMsCertificate(log);
    if (system == nullptr || system->context() == nullptr) {
      log.logError("A recipient certificate has no system context.");
      return false;
    }
    XString subject;
    system->getSubjectText(subject);
    log.logData("cert_subject", subject.getUtf8());
    contexts.push_back(system->context());
  }
  return true;
}

bool encryptWith(CryptoSP& provider, const char* algorithm, int keyBits, const uint8_t* data, uint32_t length,
                 DataBuffer& der, const std::vector<CryptoApi::CertContext>& contexts, LogBase& log) {
  const NamedAlgorithm* named = namedAlgorithm(algorithm, keyBits);
  std::unique_ptr<CryptoAlg> offered = named == nullptr ? nullptr : offeredAlgorithm(provider, named->algId, algorithm);
  StringBuffer oid;
  if (!offered || !offered->getOid(oid)) {
    log.logError("The provider does not offer the requested encryption algorithm.");
    log.logData("alg_name", algorithm);
    log.logDataLong("alg_bits", keyBits);
    return false;
  }
  log.logData("alg_name", offered->name.getString());
  log.logDataLong("alg_bits", offered->keyBits);
  DataBuffer parameters;
  algorithmParameters(named->parameters, offered->keyBits, log, parameters);
  log.logData("encryptOid", oid.getString());
  return api().encryptMessage(provider.handle(), oid.getString(), parameters, contexts.data(),
                              uint32_t(contexts.size()), data, length, der, log);
}

}  // namespace

bool msVerifySignature(const CryptoSettings2& settings, const DataBuffer& der, DataBuffer& content,
                       ExtPtrArray& signers, LogBase& log) {
  LogContextScope scope(log, "msVerifySignature", true);
  if (der.getSize() == 0) return false;
  content.clear();
  std::unique_ptr<CryptoSP> provider = requestedProvider(settings, false, log);
  int count = signerCount(der, log);
  bool verified = count > 0;
  if (count == 0) log.logError("CryptVerifyMessageSignature failed (1)");
  DataBuffer decoded;
  for (int index = 0; index < count; ++index) {
    CryptoApi::CertContext signer = nullptr;
    decoded.clear();
    if (!api().verifyMessageSignature(handleOf(provider), uint32_t(index), der, decoded, signer)) {
      api().logLastError(log);
      log.logDataLong("signerIndex", index);
      log.logError("CryptVerifyMessageSignature failed (1)");
      verified = false;
    }
    appendSigner(signer, signers, log);
  }
  // What was signed is handed out only when every signer's signature holds.
  if (verified) {
    content.takeFrom(&decoded);
    log.logInfo("Opaque signature verified.");
    log.logDataLong("decodedMsgSize", int32_t(content.getSize()));
  }
  return verified;
}

bool msVerifyDetachedSignature(const CryptoSettings2& settings, const DataBuffer& signature, const uint8_t* content,
                               uint32_t length, ExtPtrArray& signers, LogBase& log) {
  LogContextScope scope(log, "msVerifyDetachedSignature", true);
  if (content == nullptr) log.logError("signed data is null");
  if (length == 0) log.logError("length of signed data is 0");
  if (content == nullptr || length == 0) return false;
  if (signature.getSize() == 0) {
    log.logError("signature is empty");
    return false;
  }
  std::unique_ptr<CryptoSP> provider = requestedProvider(settings, false, log);
  int count = signerCount(signature, log);
  bool verified = count > 0;
  for (int index = 0; index < count; ++index) {
    LogContextScope signerScope(log, "CryptVerifyDetachedMessageSignature", true);
    log.logDataLong("signerIndex", index);
    CryptoApi::CertContext signer = nullptr;
    if (api().verifyDetachedMessageSignature(handleOf(provider), uint32_t(index), signature, content, length, signer)) {
      log.logInfo("Signature verified (2)");
    } else {
      api().logLastError(log);
      verified = false;
    }
    appendSigner(signer, signers, log);
  }
  if (!verified) log.logError("Failed to verify signature;");
  return verified;
}

bool msEncrypt(const CryptoSettings2& settings, const char* algorithm, int keyBits, const uint8_t* data,
               uint32_t length, DataBuffer& der, ExtPtrArray& recipients, LogBase& log) {
  LogContextScope scope(log, "msEncrypt", true);
  if (data == nullptr || length == 0) {
    log.logError("Nothing to encrypt, data size is zero");
    return false;
  }
  for (int i = 0; i < recipients.getSize(); ++i) {
    if (recipients.elementAt(i) == nullptr) {
      log.logError("Internal error with certificate array.");
      return false;
    }
  }
  std::unique_ptr<CryptoSP> provider = requestedProvider(settings, true, log);
  if (!provider) provider.reset(AcquireDefaultCSP(false, true, log));
  if (!provider) return false;
  log.logDataLong("numCerts", recipients.getSize());
  std::vector<CryptoApi::CertContext> contexts;
  if (!recipientContexts(recipients, contexts, log)) return false;
  return encryptWith(*provider, algorithm, keyBits, data, length, der, contexts, log);
}
