/*
 * Encrypts to certificates and decrypts PKCS #7 enveloped messages. Encryption parses the first
 * stored certificate for its subject name, then either builds the envelope with the library's own
 * code or, for certain providers, hands the work to the system's message functions. Decryption
 * tries the certificates and keys held in systemCerts_ first and turns to CryptoAPI when a key was
 * withheld. Both paths record the certificate subject and the algorithm name in the object.
 * Encryption certificates and the content algorithm have to be set beforehand.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/ClsCert.h"
#include "mail/pki/CryptoApi.h"
#include "mail/pki/EnvelopedDataBuilder.h"
#include "mail/pki/MsMessageFunctions.h"
#include "mail/pki/Pkcs7.h"

namespace {

// Providers whose algorithms only the system's message functions can use.
bool systemProviderNamed(const CryptoSettings2& settings) {
  return settings.providerName.beginsWith("Crypto-Pro GOST");
}

// The system's name of the content cipher for a PKCS #7 content algorithm id; null for one it lacks.
const char* systemAlgorithmName(int algorithmId, int keyLength) {
  switch (algorithmId) {
    case 2:
      return "aes";
    case 7:
      // DES is split by key length: 40 gives "des", while 56 or 192 gives "3des".
      return keyLength > 40 ? "3des" : "des";
    case 8:
      return "rc2";
    case 9:
      return "rc4";
    default:
      return nullptr;
  }
}

// The caller owns the returned object and must handle null.
Certificate* certificateOf(const DataBuffer& der, LogBase& log) {
  return Certificate::createFromDer(der.getData(), der.getSize(), log, false);
}

}  // namespace

void ClsCrypt::addEncryptCertificate(const DataBuffer& certificateDer) {
  auto copy = std::make_unique<DataBuffer>();
  if (copy->append(certificateDer)) encryptCertificates_.push_back(std::move(copy));
}

// Both values are stored unchecked; on the system path an id without a name is refused only when
// encryption runs.
void ClsCrypt::setPkcs7ContentAlgorithm(int algorithmId, int keyLength) {
  pkcs7ContentAlgorithm_ = algorithmId;
  pkcs7ContentKeyLength_ = keyLength;
}

void ClsCrypt::setDecryptCertificate(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer) {
  // Parse messages go to a null log, as this setter has no log to report to.
  LogNull quiet;
  Certificate* cert = certificateOf(certificateDer, quiet);
  if (cert != nullptr) cert->setPrivateKeyDer(privateKeyDer.getData(), privateKeyDer.getSize());
  // When the certificate does not parse, null is passed on as the preset.
  systemCerts_.setPresetCert(cert);
}

std::unique_ptr<DataBuffer> ClsCrypt::encryptPki(const DataBuffer& input, LogBase& log, bool verbose) {
  log.logData("algorithm", "pki");
  // This test also guards the front() call below, which needs a non-empty list.
  if (encryptCertificates_.empty()) {
    log.logError("No encryption certificates were specified.");
    return nullptr;
  }
  // Parsed only to name the subject. If that fails the subject stays empty, and the encryption
  // that follows decides the outcome by itself.
  std::unique_ptr<Certificate> first(certificateOf(*encryptCertificates_.front(), log));
  certSubject_.clear();
  if (first) first->getSubjectDN(certSubject_, log);
  currentAlgorithmName_.setString("pki");
  if (systemProviderNamed(settings_)) {
    log.logInfo("Must use MS Crypto API for encryption...");
    return encryptThroughSystem(input, log);
  }
  // These pointers are borrowed from encryptCertificates_, so the list must not change until the
  // envelope is built.
  std::vector<const DataBuffer*> certificates;
  for (const auto& certificate : encryptCertificates_) certificates.push_back(certificate.get());
  auto output = std::make_unique<DataBuffer>();
  if (!buildEnvelopedData(input, pkcs7ContentAlgorithm_, pkcs7ContentKeyLength_, certificates, *output, log, verbose))
    return nullptr;
  return output;
}

std::unique_ptr<DataBuffer> ClsCrypt::encryptThroughSystem(const DataBuffer& input, LogBase& log) {
  const char* algorithm = systemAlgorithmName(pkcs7ContentAlgorithm_, pkcs7ContentKeyLength_);
  if (algorithm == nullptr) {
    log.logError("Unsupported PKCS7 encryption algorithm");
    return nullptr;
  }
  ExtPtrArray recipients;
  // The array owns the parsed certificates, so an early return in the loop frees those already
  // added.
  recipients.setOwnsObjects(true);
  for (const auto& certificate : encryptCertificates_) {
    Certificate* cert = certificateOf(*certificate, log);
    // One unparsable certificate fails the whole call, so no message goes out that lacks an
    // intended recipient.
    if (cert == nullptr) return nullptr;
    recipients.appendPtr(cert);
  }
  auto output = std::make_unique<DataBuffer>();
  if (!msEncrypt(settings_, algorithm, pkcs7ContentKeyLength_, input.getData(), input.getSize(), *output, recipients,
                 log))
    return nullptr;
  return output;
}

std::unique_ptr<DataBuffer> ClsCrypt::decryptPki(const DataBuffer& input, LogBase& log, bool verbose) {
  log.logData("algorithm", "pki");
  certSubject_.clear();
  currentAlgorithmName_.setString("pki");
  auto output = std::make_unique<DataBuffer>();
  if (!decryptEnvelope(input, *output, log, verbose)) return nullptr;
  return output;
}

// The certificate that matched is kept, and named, even when the decryption itself then failed.
bool ClsCrypt::decryptEnvelope(const DataBuffer& input, DataBuffer& output, LogBase& log, bool verbose) {
  Pkcs7 message;
  bool gost = false;
  if (!message.ExtractCertsFromSignedData1(input, nullptr, gost, log, verbose)) {
    log.logError("Not PKCS7 DER");
    return false;
  }
  log.logInfo("Will search for matching PFX and pre-installed certificates for PKCS7 unenvelope.");
  DataBuffer certDer;
  bool withheld = false;
  bool wasSigned = false;
  bool decrypted = message.unEnvelope3(systemCerts_, output, &certDer, withheld, wasSigned, log, verbose);
  DataBuffer systemDer;
  // The second attempt is made only if the first one failed and reported a withheld key; other
  // failures are final.
  if (!decrypted && withheld) {
    log.logInfo("Decrypting using CryptoAPI to avoid private key export");
    // Drops whatever the first attempt may have written, so that its bytes cannot mix with the
    // system's result.
    output.clear();
    decrypted = CryptoApi::current().decryptEnvelopedMessage(input, output, systemDer, log);
  }
  if (!decrypted) log.logError("Failed to unenvelope PKCS7 message");
  // The certificate reported by the system takes precedence; the one from the first attempt serves
  // when the system named none.
  const DataBuffer& usedDer = systemDer.getSize() != 0 ? systemDer : certDer;
  // With no certificate from either attempt, lastDecryptCert_ keeps its earlier value and the
  // subject keeps the empty value decryptPki gave it.
  if (Certificate* used = usedDer.getSize() != 0 ? certificateOf(usedDer, log) : nullptr) {
    lastDecryptCert_ = std::make_unique<ClsCert>(used, nullptr, false);
    used->getSubjectDN(certSubject_, log);
    currentAlgorithmName_.setString("pki");
  }
  return decrypted;
}
