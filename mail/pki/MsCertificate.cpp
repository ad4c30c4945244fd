/*
 * Wraps a certificate context of the system and answers questions about it. The constructor reads
 * both names and the extensions at once, while the chain is built only when a validity question is
 * first asked. That build leaves a set of error bits which the four validity methods share. The
 * class also holds an optional DER private key and remembers the container linked to the
 * certificate, so that clone can repeat both.
 */
#include "mail/pki/MsCertificate.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/X500NameParts.h"

namespace {

// Bits of the chain's error status. A status of 0x5 means expired and revoked: hasTrustedRoot is
// then false, yet isSignatureVerified is true because 0x8 is clear.
constexpr uint32_t notTimeValid = 0x1;
constexpr uint32_t revokedBit = 0x4;
constexpr uint32_t signatureNotValid = 0x8;

CryptoApi& api() { return CryptoApi::current(); }

}  // namespace

MsCertificate::MsCertificate(CryptoApi::CertContext context) : certContext_(context) {
  api().nameText(certContext_, false, issuerText_);
  api().nameText(certContext_, true, subjectText_);
  // The lists own the parts that splitX500Name puts in them, so they free them with the
  // certificate.
  issuerParts_.setOwnsObjects(true);
  subjectParts_.setOwnsObjects(true);
  splitX500Name(issuerText_.getUtf8(), false, issuerParts_);
  splitX500Name(subjectText_.getUtf8(), true, subjectParts_);
  loadExtensions();
}

MsCertificate::~MsCertificate() {
  api().freeCertificate(certContext_);
  privateKeyDer_.secureClear();
}

MsCertificate* MsCertificate::createFromBinary(const uint8_t* der, uint32_t length, LogBase& log) {
  CryptoApi::CertContext context = api().createCertificate(der, length);
  if (context == nullptr) {
    log.logError("createFromBinary: ");
    api().logLastError(log);
    return nullptr;
  }
  return new MsCertificate(context);
}

// The copy gets its own context reference and reads names and extensions again. Chain answers are
// not carried over, so the copy builds its own chain when asked. The caller owns the result.
MsCertificate* MsCertificate::clone() {
  CryptoApi::CertContext context = api().duplicateCertificate(certContext_);
  if (context == nullptr) return nullptr;
  MsCertificate* copy = new MsCertificate(context);
  copy->setPrivateKeyDer(privateKeyDer_.getData(), privateKeyDer_.getSize());
  // The link is repeated only if one was made through linkPrivateKey; should it fail here, the
  // clone is still returned, without the link.
  if (linkedContainerName_.getSizeUtf8() != 0) {
    LogNull quiet;
    copy->linkPrivateKey(linkedContainerName_.getUtf8(), linkedMachineKeyset_, linkedSignatureKey_, quiet);
  }
  return copy;
}

// The log may be null, as when loadExtensions calls this from the constructor.
bool MsCertificate::getDer(DataBuffer& out, LogBase* log) const {
  out.clear();
  if (certContext_ == nullptr) {
    if (log != nullptr) log->logError("Failed to get DER encoded certificate: no cert context found");
    return false;
  }
  if (!api().certificateDer(certContext_, out)) {
    if (log != nullptr)
      log->logError("Failed to get DER encoded certificate: no encoded data found within cert context");
    return false;
  }
  return true;
}

void MsCertificate::setPrivateKeyDer(const uint8_t* bytes, uint32_t length) {
  // The old key is wiped before the new bytes go in, so no part of it lingers in the buffer.
  privateKeyDer_.secureClear();
  privateKeyDer_.appendBytes(bytes, length);
}

bool MsCertificate::isSignatureVerified(LogBase& log) {
  initValidityInfo(log);
  // False can also mean that no chain could be built, so it does not prove a bad signature.
  return validityLoaded_ && (chainErrors_ & signatureNotValid) == 0;
}

// Any error bit at all (an untrusted root, a partial chain, a usage, constraint or revocation error)
// makes the chain untrusted.
bool MsCertificate::hasTrustedRoot(LogBase& log) {
  initValidityInfo(log);
  return validityLoaded_ && chainErrors_ == 0;
}

bool MsCertificate::isExpired(LogBase& log) {
  initValidityInfo(log);
  return validityLoaded_ && (chainErrors_ & notTimeValid) != 0;
}

bool MsCertificate::isRevoked(LogBase& log) {
  initValidityInfo(log);
  return validityLoaded_ && (chainErrors_ & revokedBit) != 0;
}

void MsCertificate::initValidityInfo(LogBase& log) {
  // Only a successful build sets validityLoaded_, so after a failure the next question tries
  // again, while a success is kept for the life of the object.
  if (validityLoaded_ || certContext_ == nullptr || !api().loadChainFunctions(log)) return;
  log.logInfo("Initializing certificate validity info...");
  // The call requires this result, but no host is being checked and the value is ignored.
  bool hostMatches = true;
  uint32_t errors = 0;
  if (!api().chainErrorStatus(certContext_, nullptr, ChainUsage::any, nullptr, errors, hostMatches, nullptr)) return;
  chainErrors_ = errors;
  validityLoaded_ = true;
}

bool MsCertificate::linkPrivateKey(const char* containerName, bool machineKeyset, bool signatureKey, LogBase& log) {
  if (certContext_ == nullptr) {
    log.logError("No certificate context exists.");
    return false;
  }
  KeyProviderInfo info;
  info.containerName.append(containerName);
  info.providerName.append("Microsoft Base Cryptographic Provider v1.0");
  info.providerType = 1;
  info.flags = machineKeyset ? 0x20 : 0;
  info.keySpec = signatureKey ? 2 : 1;
  if (!api().setKeyProviderInfo(certContext_, info)) {
    uint32_t error = api().lastError();
    api().logLastError(log);
    log.logError("Failed to link private key.");
    log.logHex("LastError", error);
    return false;
  }
  // Stored only after the system took the link, so clone never repeats one that was refused.
  linkedContainerName_.setFromUtf8(containerName);
  linkedMachineKeyset_ = machineKeyset;
  linkedSignatureKey_ = signatureKey;
  return true;
}

void serialHexOfContext(CryptoApi::CertContext context, StringBuffer& out) {
  out.clear();
  DataBuffer issuer;
  DataBuffer serial;
  if (context == nullptr || !CryptoApi::current().issuerAndSerial(context, issuer, serial)) return;
  static const char digits[] = "0123456789abcdef";
  // The system stores the serial least significant byte first, so it is walked from the end: 01 02
  // 00 prints as 000201. The index is unsigned, hence the count down to 1 and the i - 1 inside.
  for (uint32_t i = serial.getSize(); i > 0; --i) {
    uint8_t byte = serial.getData()[i - 1];
    out.appendChar(digits[byte >> 4]);
    out.appendChar(digits[byte & 0xF]);
  }
}

void getKeyIdentifiers(CryptoApi::CertContext context, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId) {
  CryptoApi::current().keyIdentifiers(context, subjectKeyId, authorityKeyId);
}
