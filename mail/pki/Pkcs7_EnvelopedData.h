#pragma once

#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/pki/EncryptedContentInfo.h"
#include "mail/pki/RecipientInfo.h"

class Asn1;
class LogBase;

// PKCS #7 enveloped-data: content under a random key, the key encrypted to each recipient's RSA key.
class Pkcs7_EnvelopedData {
public:
    virtual ~Pkcs7_EnvelopedData() = default;

    bool loadAsn(const Asn1* envelopedData, LogBase& log, bool verbose);

    // The recipient the certificate names, or null.
    const RecipientInfo* findRecipient(const DataBuffer& certificateDer, LogBase& log) const;
    // Decrypts for the recipient of that certificate with its PKCS #1 private key. A wrong key, a key of
    // the wrong length and bad padding all end in the same failure.
    bool decrypt(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer, DataBuffer& out, LogBase& log,
                 bool verbose);
    // Decrypts the content with a content-encryption key already recovered.
    bool decryptContent(const DataBuffer& key, DataBuffer& out, LogBase& log);

    int numRecipients() const { return static_cast<int>(recipients_.size()); }
    const EncryptedContentInfo& encryptedContent() const { return content_; }

private:
    bool loadRecipients(const Asn1* set, LogBase& log);
    bool decryptContent(const DataBuffer& key, bool keyRecovered, DataBuffer& out, LogBase& log);

    std::vector<std::unique_ptr<RecipientInfo>> recipients_;
    EncryptedContentInfo content_;
};
