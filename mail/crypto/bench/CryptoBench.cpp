// AES-CBC, AES-GCM, SHA-1 and SHA-256 throughput of the library beside OpenSSL's on the
// same buffers (argument: the buffer size in bytes), and the time of one
// X25519 or P-256 key agreement beside OpenSSL's.

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/AesGcm.h"
#include "mail/crypto/EcdhP256.h"
#include "mail/crypto/X25519.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/Sha1.h"
#include "mail/crypto/Sha2Context.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

// The same count and seed give the same bytes on each run. The benchmarks rely on this: seed 1
// makes the AES keys, 2 the plaintext, 3 the CBC decryption input and 4 the hashed message, so
// both libraries work on equal data.
std::vector<uint8_t> randomBytes(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(count);
  for (uint8_t& byte : bytes) byte = uint8_t(random());
  return bytes;
}

// Every iteration handles one buffer of range(0) bytes, so the product is the total from which the
// throughput is reported. Call it after the timed loop, when the iteration count is final.
void countBytes(benchmark::State& state) { state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0)); }

// The library as the record layer drives it: one key setup, then chunk after
// chunk of whole blocks chained through the caller's buffer.
void oursAesCbcEncrypt(benchmark::State& state, int keyBits) {
  std::vector<uint8_t> key = randomBytes(size_t(keyBits / 8), 1);
  std::vector<uint8_t> plain = randomBytes(size_t(state.range(0)), 2);
  DataBuffer keyBuffer, input, chain;
  keyBuffer.appendBytes(key.data(), uint32_t(key.size()));
  input.appendBytes(plain.data(), uint32_t(plain.size()));
  RijndaelCipher cipher;
  cipher.setKeyLength(keyBits);
  cipher.setSecretKey(keyBuffer);
  cipher.setCbcMode();
  // Runs once outside the timed loop and leaves in chain, empty until now, the value the first
  // timed chunk continues from. An error reported before the loop keeps the loop body from running
  // at all.
  if (!cipher.encryptFirstChunk(input, chain)) state.SkipWithError("key setup failed");
  for (auto _ : state) {
    std::unique_ptr<DataBuffer> out = cipher.encryptNextChunk(input, chain);
    // SkipWithError only marks the run as failed and does not leave the loop, so the break is
    // needed; without it the null result would be dereferenced below.
    if (!out) {
      state.SkipWithError("encryption failed");
      break;
    }
    // Makes the result count as used, so the compiler cannot drop the work being measured.
    benchmark::DoNotOptimize(out->getData());
  }
  countBytes(state);
}

void oursAesCbcDecrypt(benchmark::State& state, int keyBits) {
  std::vector<uint8_t> key = randomBytes(size_t(keyBits / 8), 1);
  // Random bytes serve as cipher text because CBC decryption turns any whole blocks into some
  // plaintext, and no last-chunk call is made that would look for padding.
  std::vector<uint8_t> cipherText = randomBytes(size_t(state.range(0)), 3);
  DataBuffer keyBuffer, input, chain;
  keyBuffer.appendBytes(key.data(), uint32_t(key.size()));
  input.appendBytes(cipherText.data(), uint32_t(cipherText.size()));
  RijndaelCipher cipher;
  cipher.setKeyLength(keyBits);
  cipher.setSecretKey(keyBuffer);
  cipher.setCbcMode();
  if (!cipher.decryptFirstChunk(input, chain)) state.SkipWithError("key setup failed");
  for (auto _ : state) {
    std::unique_ptr<DataBuffer> out = cipher.decryptNextChunk(input, chain);
    if (!out) {
      state.SkipWithError("decryption failed");
      break;
    }
    benchmark::DoNotOptimize(out->getData());
  }
  countBytes(state);
}

// Any size other than 128 selects AES-256; the registrations below pass only 128 and 256.
const EVP_CIPHER* opensslCbc(int keyBits) { return keyBits == 128 ? EVP_aes_128_cbc() : EVP_aes_256_cbc(); }

void opensslAesCbc(benchmark::State& state, int keyBits, bool encrypt) {
  std::vector<uint8_t> key = randomBytes(size_t(keyBits / 8), 1);
  // The seeds match those of the library's encrypt and decrypt benchmarks, so each pair reads
  // identical input.
  std::vector<uint8_t> input = randomBytes(size_t(state.range(0)), encrypt ? 2 : 3);
  std::vector<uint8_t> iv(16, 0);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Set up once before timing, so the context's chaining value runs on from one iteration to the
  // next, as the library's chain buffer does.
  EVP_CipherInit_ex(context, opensslCbc(keyBits), nullptr, key.data(), iv.data(), encrypt ? 1 : 0);
  // With padding on, decryption would hold back the last block and the length check in the loop
  // would fail. With it off, each update returns exactly the whole blocks it was given.
  EVP_CIPHER_CTX_set_padding(context, 0);
  for (auto _ : state) {
    // A fresh result buffer per chunk, as the library's chunks have.
    std::unique_ptr<uint8_t[]> out(new uint8_t[input.size() + 32]);
    int written = 0;
    if (EVP_CipherUpdate(context, out.get(), &written, input.data(), int(input.size())) != 1 ||
        size_t(written) != input.size())
      state.SkipWithError("OpenSSL cipher failed");
    benchmark::DoNotOptimize(out.get());
  }
  EVP_CIPHER_CTX_free(context);
  countBytes(state);
}

// Sealing as the record layer will: one key, a fresh nonce and 13 bytes of
// additional data per record.
void oursAesGcmSeal(benchmark::State& state, int keyBits) {
  std::vector<uint8_t> key = randomBytes(size_t(keyBits / 8), 1);
  std::vector<uint8_t> plain = randomBytes(size_t(state.range(0)), 2);
  std::vector<uint8_t> nonce = randomBytes(AesGcm::nonceLength, 5), aad = randomBytes(13, 6);
  AesGcm gcm;
  if (!gcm.setKey(key.data(), key.size())) state.SkipWithError("key setup failed");
  DataBuffer out;
  for (auto _ : state) {
    // Changes the last of the 12 nonce bytes before each seal, so consecutive records never share
    // a nonce; the OpenSSL counterpart steps its nonce the same way.
    ++nonce[11];
    if (!gcm.seal(nonce.data(), aad.data(), aad.size(), plain.data(), plain.size(), out)) {
      state.SkipWithError("sealing failed");
      break;
    }
    benchmark::DoNotOptimize(out.getData());
  }
  countBytes(state);
}

void opensslAesGcmSeal(benchmark::State& state, int keyBits) {
  std::vector<uint8_t> key = randomBytes(size_t(keyBits / 8), 1);
  std::vector<uint8_t> plain = randomBytes(size_t(state.range(0)), 2);
  std::vector<uint8_t> nonce = randomBytes(AesGcm::nonceLength, 5), aad = randomBytes(13, 6);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Sets the cipher and key only. The nonce comes with each record, so the key schedule is not
  // part of the measured time.
  EVP_EncryptInit_ex(context, keyBits == 128 ? EVP_aes_128_gcm() : EVP_aes_256_gcm(), nullptr, key.data(), nullptr);
  for (auto _ : state) {
    ++nonce[11];
    // Room for the cipher text, which in GCM is as long as the plaintext, followed by the tag.
    std::unique_ptr<uint8_t[]> out(new uint8_t[plain.size() + AesGcm::tagLength]);
    int written = 0, aadWritten = 0, finalWritten = 0;
    // Passing null for cipher and key keeps both and changes only the nonce. The update with a
    // null output takes the additional data and must come before the plaintext; the tag can be
    // read only after the final call.
    if (EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, nonce.data()) != 1 ||
        EVP_EncryptUpdate(context, nullptr, &aadWritten, aad.data(), int(aad.size())) != 1 ||
        EVP_EncryptUpdate(context, out.get(), &written, plain.data(), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context, out.get() + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, int(AesGcm::tagLength), out.get() + plain.size()) != 1)
      state.SkipWithError("OpenSSL GCM failed");
    benchmark::DoNotOptimize(out.get());
  }
  EVP_CIPHER_CTX_free(context);
  countBytes(state);
}

void oursSha1(benchmark::State& state) {
  std::vector<uint8_t> message = randomBytes(size_t(state.range(0)), 4);
  uint8_t digest[Sha1::digestLength];
  Sha1 sha;
  for (auto _ : state) {
    // Starts a new message on the same object, so each iteration measures one complete digest
    // including its setup and final padding.
    sha.init();
    sha.update(message.data(), message.size());
    sha.final(digest);
    benchmark::DoNotOptimize(digest);
  }
  countBytes(state);
}

void oursSha256(benchmark::State& state) {
  std::vector<uint8_t> message = randomBytes(size_t(state.range(0)), 4);
  uint8_t digest[32];
  Sha2Context context;
  for (auto _ : state) {
    // Choosing the hash type also restarts the context, which is reused across iterations.
    context.init(Sha2Context::typeSha256);
    context.update(message.data(), message.size());
    context.final(digest);
    benchmark::DoNotOptimize(digest);
  }
  countBytes(state);
}

void opensslDigest(benchmark::State& state, const EVP_MD* algorithm) {
  std::vector<uint8_t> message = randomBytes(size_t(state.range(0)), 4);
  // Large enough for whichever algorithm the caller passes, since EVP_MAX_MD_SIZE covers OpenSSL's
  // biggest digest.
  uint8_t digest[EVP_MAX_MD_SIZE];
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  for (auto _ : state) {
    unsigned int length = 0;
    // Initialising inside the loop matches the library's benchmarks, which also restart their hash
    // for each message.
    if (EVP_DigestInit_ex(context, algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(context, message.data(), message.size()) != 1 ||
        EVP_DigestFinal_ex(context, digest, &length) != 1)
      state.SkipWithError("OpenSSL digest failed");
    benchmark::DoNotOptimize(digest);
  }
  EVP_MD_CTX_free(context);
  countBytes(state);
}

// A key agreement against one's own public key costs what one with a peer's does.
void oursX25519(benchmark::State& state) {
  LogNull log;
  uint8_t privateKey[X25519::keyLength], publicKey[X25519::keyLength], secret[X25519::keyLength];
  // The key pair is made once before timing, so the loop measures only the agreement.
  if (!X25519::generateKeyPair(privateKey, publicKey, log)) state.SkipWithError("no key");
  for (auto _ : state) {
    X25519::sharedSecret(privateKey, publicKey, secret, log);
    benchmark::DoNotOptimize(secret);
  }
}

void oursEcdhP256(benchmark::State& state) {
  LogNull log;
  uint8_t privateKey[EcdhP256::privateKeyLength], publicKey[EcdhP256::publicKeyLength];
  uint8_t secret[EcdhP256::secretLength];
  if (!EcdhP256::generateKeyPair(privateKey, publicKey, log)) state.SkipWithError("no key");
  for (auto _ : state) {
    // The public key's length is passed along, unlike for X25519; sizeof gives it because
    // publicKey is an array here and not a pointer.
    EcdhP256::sharedSecret(privateKey, publicKey, sizeof publicKey, secret, log);
    benchmark::DoNotOptimize(secret);
  }
}

// Takes ownership of the key and frees it at the end, so callers hand over a freshly generated
// one. The same key serves as its own peer, as in the library's benchmarks.
void opensslKeyAgreement(benchmark::State& state, EVP_PKEY* key) {
  uint8_t secret[64];
  for (auto _ : state) {
    // A new context per iteration puts its creation and the setting of the peer into the measured
    // time, along with the derivation.
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
    // Has to be reset each time: the derive call reads it as the buffer's capacity and overwrites
    // it with the secret's length, 32 for both curves used here.
    size_t length = sizeof secret;
    if (EVP_PKEY_derive_init(context) != 1 || EVP_PKEY_derive_set_peer(context, key) != 1 ||
        EVP_PKEY_derive(context, secret, &length) != 1)
      state.SkipWithError("OpenSSL derive failed");
    EVP_PKEY_CTX_free(context);
    benchmark::DoNotOptimize(secret);
  }
  EVP_PKEY_free(key);
}

void opensslX25519(benchmark::State& state) {
  opensslKeyAgreement(state, EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
}

void opensslEcdhP256(benchmark::State& state) {
  opensslKeyAgreement(state, EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

// 1 KiB, 16 KiB and 1 MiB. The CBC benchmarks work without padding, so a size added here must stay
// a multiple of 16; 1024 bytes are 64 blocks.
void sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1 << 10)->Arg(16 << 10)->Arg(1 << 20); }

// The second macro argument only names the case; what follows is passed to the function after the
// state. Each library benchmark is followed by its OpenSSL counterpart with the same key size and
// buffer sizes, so that the two results appear next to each other.
BENCHMARK_CAPTURE(oursAesCbcEncrypt, aes128, 128)->Apply(sizes);
BENCHMARK_CAPTURE(opensslAesCbc, aes128Encrypt, 128, true)->Apply(sizes);
BENCHMARK_CAPTURE(oursAesCbcEncrypt, aes256, 256)->Apply(sizes);
BENCHMARK_CAPTURE(opensslAesCbc, aes256Encrypt, 256, true)->Apply(sizes);
BENCHMARK_CAPTURE(oursAesCbcDecrypt, aes256, 256)->Apply(sizes);
BENCHMARK_CAPTURE(opensslAesCbc, aes256Decrypt, 256, false)->Apply(sizes);
BENCHMARK_CAPTURE(oursAesGcmSeal, aes128, 128)->Apply(sizes);
BENCHMARK_CAPTURE(opensslAesGcmSeal, aes128, 128)->Apply(sizes);
BENCHMARK_CAPTURE(oursAesGcmSeal, aes256, 256)->Apply(sizes);
BENCHMARK_CAPTURE(opensslAesGcmSeal, aes256, 256)->Apply(sizes);
BENCHMARK(oursX25519);
BENCHMARK(opensslX25519);
BENCHMARK(oursEcdhP256);
BENCHMARK(opensslEcdhP256);
BENCHMARK(oursSha1)->Apply(sizes);
BENCHMARK_CAPTURE(opensslDigest, sha1, EVP_sha1())->Apply(sizes);
BENCHMARK(oursSha256)->Apply(sizes);
BENCHMARK_CAPTURE(opensslDigest, sha256, EVP_sha256())->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
