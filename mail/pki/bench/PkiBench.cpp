// Reading a certificate (its subject as text and its common name) and an RSA-1024 private-key
// decryption, the library beside OpenSSL on the same inputs.

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/crypto/tests/RsaTestSupport.h"
#include "mail/pki/ZuradidX509.h"

#include <benchmark/benchmark.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary mode, so no byte is altered as a line ending. A file that does
// not open gives an empty vector.
std::vector<uint8_t> certificateBytes() {
  std::ifstream file(std::string(TESTDATA_DIR) + "/fuzz/x509_fuzz/v3-multivalued-names", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void oursCertificate(benchmark::State& state) {
  std::vector<uint8_t> bytes = certificateBytes();
  DataBuffer der;
  der.appendBytes(bytes.data(), uint32_t(bytes.size()));
  LogNull log;
  for (auto _ : state) {
    // A new object in each round puts the parsing inside the measured time; the file was read
    // before the loop.
    ZuradidX509 cert;
    XString subject;
    XString commonName;
    if (!cert.loadDer(der, log, false) || !cert.getDN(true, true, subject, log) || !cert.getSubjectCN(commonName, log))
      state.SkipWithError("certificate did not read");
    // Marks the text as used, so that the compiler cannot drop the work that made it.
    benchmark::DoNotOptimize(subject.getUtf8());
  }
}

void opensslCertificate(benchmark::State& state) {
  std::vector<uint8_t> bytes = certificateBytes();
  for (auto _ : state) {
    // d2i_X509 moves the pointer it is given past the certificate, so each round starts with a
    // fresh copy of the start address.
    const unsigned char* cursor = bytes.data();
    X509* cert = d2i_X509(nullptr, &cursor, long(bytes.size()));
    BIO* text = BIO_new(BIO_s_mem());
    char commonName[256];
    // The null test comes first: the later conditions take the subject name out of the certificate
    // and run only when there is one.
    if (cert == nullptr || X509_NAME_print_ex(text, X509_get_subject_name(cert), 0, XN_FLAG_RFC2253) < 0 ||
        X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, commonName, sizeof commonName) < 0)
      state.SkipWithError("certificate did not read");
    BIO_free(text);
    X509_free(cert);
  }
}

void oursRsaDecrypt(benchmark::State& state) {
  RsaKey key;
  LogNull log;
  if (!cryptotest::loadTestKey(key)) state.SkipWithError("key did not load");
  const uint8_t secret[48] = {3, 1};
  DataBuffer encrypted;
  // Encryption is done once, ahead of the loop, so that only the private-key operation is
  // measured. The 48 bytes fit: PKCS #1 v1.5 padding takes at least 11 of the 128 bytes of an
  // RSA-1024 block, leaving 117.
  rsaEncrypt(secret, sizeof secret, nullptr, 0, hashIdSha1, 1, key, rsaPublicKeyChoice, true, encrypted, false, log);
  for (auto _ : state) {
    DataBuffer plain;
    if (!rsaDecrypt(encrypted.getData(), encrypted.getSize(), nullptr, 0, hashIdSha1, 1, false, key,
                    rsaPrivateKeyChoice, true, plain, false, log))
      state.SkipWithError("decryption failed");
  }
}

void opensslRsaDecrypt(benchmark::State& state) {
  // The length -1 tells OpenSSL to take the PEM as a null-terminated string. The parsed key does
  // not depend on this BIO, which is why it can be freed before the key is used.
  BIO* pem = BIO_new_mem_buf(cryptotest::testKeyPem(), -1);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(pem, nullptr, nullptr, nullptr);
  BIO_free(pem);
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
  const unsigned char secret[48] = {3, 1};
  unsigned char encrypted[128];
  size_t encryptedLength = sizeof encrypted;
  EVP_PKEY_encrypt_init(context);
  EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
  EVP_PKEY_encrypt(context, encrypted, &encryptedLength, secret, sizeof secret);
  // The same context changes from encrypting to decrypting. Starting a new operation resets its
  // settings, so the padding has to be chosen again.
  EVP_PKEY_decrypt_init(context);
  EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
  for (auto _ : state) {
    unsigned char plain[128];
    // Holds the buffer's capacity going in and the plaintext's length coming out, so it must be
    // set again in each round.
    size_t plainLength = sizeof plain;
    if (EVP_PKEY_decrypt(context, plain, &plainLength, encrypted, encryptedLength) <= 0)
      state.SkipWithError("decryption failed");
  }
  EVP_PKEY_CTX_free(context);
  EVP_PKEY_free(key);
}

BENCHMARK(oursCertificate);
BENCHMARK(opensslCertificate);
BENCHMARK(oursRsaDecrypt);
BENCHMARK(opensslRsaDecrypt);

}  // namespace
