#include "mail/crypto/ClsCrypt.h"

#include "mail/core/LogBase.h"
#include "mail/pki/EnvelopedDataBuilder.h"
#include "mail/pki/Pkcs7.h"

void ClsCrypt::addEncryptCertificate(const DataBuffer& certificateDer) {
  auto copy = std::make_unique<DataBuffer>();
  if (copy->append(certificateDer)) encryptCertificates_.push_back(std::move(copy));
}

void ClsCrypt::setPkcs7ContentAlgorithm(int algorithmId, int keyLength) {
  pkcs7ContentAlgorithm_ = algorithmId;
  pkcs7ContentKeyLength_ = keyLength;
}

void ClsCrypt::setDecryptCertificate(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer) {
  decryptCertificate_.clear();
  decryptCertificate_.append(certificateDer);
  decryptPrivateKey_.secureClear();
  decryptPrivateKey_.append(privateKeyDer);
}

std::unique_ptr<DataBuffer> ClsCrypt::encryptPki(const DataBuffer& input, LogBase& log, bool verbose) {
  log.logData("algorithm", "pki");
  if (encryptCertificates_.empty()) {
    log.logError("No encryption certificates were specified.");
    return nullptr;
  }
  currentAlgorithmName_.setString("pki");
  std::vector<const DataBuffer*> certificates;
  for (const auto& certificate : encryptCertificates_) certificates.push_back(certificate.get());
  auto output = std::make_unique<DataBuffer>();
  if (!buildEnvelopedData(input, pkcs7ContentAlgorithm_, pkcs7ContentKeyLength_, certificates, *output, log, verbose))
    return nullptr;
  return output;
}

std::unique_ptr<DataBuffer> ClsCrypt::decryptPki(const DataBuffer& input, LogBase& log, bool verbose) {
  log.logData("algorithm", "pki");
  currentAlgorithmName_.setString("pki");
  Pkcs7 message;
  bool gost = false;
  if (!message.ExtractCertsFromSignedData1(input, nullptr, gost, log, verbose)) {
    log.logError("Not PKCS7 DER");
    return nullptr;
  }
  auto output = std::make_unique<DataBuffer>();
  if (!message.unEnvelope2(decryptCertificate_, decryptPrivateKey_, *output, log, verbose)) {
    log.logError("Failed to unenvelope PKCS7 message");
    return nullptr;
  }
  return output;
}
