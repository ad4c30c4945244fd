#pragma once

#include <vector>

class DataBuffer;
class LogBase;

// Builds the DER of an enveloped-data ContentInfo: the content under a fresh random key with the
// cipher of the encryption component's algorithm id and key length (2 AES, 7 DES or triple DES, 8 RC2,
// 9 RC4), and that key encrypted (PKCS #1 v1.5) to the RSA key of each recipient certificate.
// Appends to out; false, out unchanged, when any recipient cannot be used.
bool buildEnvelopedData(const DataBuffer& content, int algorithmId, int keyLength,
                        const std::vector<const DataBuffer*>& certificates, DataBuffer& out, LogBase& log,
                        bool verbose);
