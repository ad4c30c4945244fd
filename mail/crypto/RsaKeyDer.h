#pragma once

class DataBuffer;
class LogBase;
struct RsaKey;

// RSA keys from PKCS #1 DER, and one-call encryption and decryption with such keys (v1.5 padding).

// RSAPrivateKey: version, n, e, d, p, q, dP, dQ, qP. A failed load may leave fields filled.
bool loadRsaPrivateKeyDer(const DataBuffer& der, RsaKey& key, LogBase& log);
// RSAPublicKey: n, e (the subjectPublicKey of a certificate, not a SubjectPublicKeyInfo).
bool loadRsaPublicKeyDer(const DataBuffer& der, RsaKey& key, LogBase& log);

bool rsaEncryptWithDerKey(const DataBuffer& publicKeyDer, const DataBuffer& message, DataBuffer& out, LogBase& log,
                          bool verbose);
bool rsaDecryptWithDerKey(const DataBuffer& privateKeyDer, const DataBuffer& encrypted, DataBuffer& out, LogBase& log,
                          bool verbose);
