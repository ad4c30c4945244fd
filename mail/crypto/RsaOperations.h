#pragma once

#include <cstddef>
#include <cstdint>

#include <tommath.h>

class DataBuffer;
class LogBase;
struct RsaKey;

// RSA over RsaKey. Private-key operations run on the CRT values, blinded by a random factor, and their
// result is checked against the public exponent before it is used. Inputs not below the modulus are
// refused. Logs carry lengths and never key bytes, padded blocks or decrypted data.

// Raises the big-endian input with the chosen key (rsaPublicKeyChoice or rsaPrivateKeyChoice) and
// appends the result; with zeroExtend, a result shorter than an input of modulus length is left-padded
// to that length.
bool rsaExptMod(const uint8_t* input, size_t inputLength, int keyChoice, RsaKey& key, bool zeroExtend, DataBuffer& out,
                LogBase& log);

// Padding 2 is OAEP with the hash and label; anything else is PKCS #1 v1.5 block type 2. Appends exactly
// modulus-length bytes. bigEndian false reverses each group of four bytes of the result.
bool rsaEncrypt(const uint8_t* message, size_t messageLength, const uint8_t* label, size_t labelLength, int hashId,
                int padding, RsaKey& key, int keyChoice, bool bigEndian, DataBuffer& out, bool verbose, LogBase& log);

// Padding 1 (v1.5) or 2 (OAEP). An input one or two bytes short of the modulus length is taken as having
// lost leading zeros; an empty input is no ciphertext and is refused. Every padding failure is the same failure, "RSA
// decryption failed.", so the answer says nothing about the decrypted block. With rawResult the unpadded integer is
// appended instead.
bool rsaDecrypt(const uint8_t* data, size_t dataLength, const uint8_t* label, size_t labelLength, int hashId,
                int padding, bool rawResult, RsaKey& key, int keyChoice, bool bigEndian, DataBuffer& out, bool verbose,
                LogBase& log);

// Replaces out with the modulus-length v1.5 block type 1 signature of exactly the given bytes.
bool SignSslSig(const uint8_t* data, size_t length, RsaKey& key, DataBuffer& out, LogBase& log);

// Replaces out with the bytes a v1.5 block type 1 signature carries.
bool UnsignRsa(const uint8_t* signature, size_t length, RsaKey& key, DataBuffer& out, LogBase& log);

// Checks a v1.5 signature over the digest by building the one block that is right (DigestInfo with the
// identifier of the hash) and comparing the whole of it in constant time: no other algorithm, trailing
// data, filler or block type passes. A signature must be exactly as long as the modulus. True when the
// check ran; matched gives the verdict.
bool rsaVerifyPkcs1v15(const uint8_t* signature, size_t signatureLength, const uint8_t* digest, size_t digestLength,
                       int hashId, RsaKey& key, bool& matched, LogBase& log);

// Checks an RSASSA-PSS signature over the digest, with MGF1 on the same hash and the given salt length
// (TLS requires the hash's length). Same length rules and answer as rsaVerifyPkcs1v15.
bool rsaVerifyPss(const uint8_t* signature, size_t signatureLength, const uint8_t* digest, size_t digestLength,
                  int hashId, size_t saltLength, RsaKey& key, bool& matched, LogBase& log);

// The ssh-rsa check: a SHA-1 DigestInfo over the 20-byte hash; signatures shorter than the modulus are
// taken as having lost leading zeros.
bool RSA_verify_SSH(const uint8_t* signature, size_t signatureLength, const uint8_t* hash, size_t hashLength,
                    bool& matched, RsaKey& key, LogBase& log);

// Appends the magnitude, most significant byte first and without leading zeros; zero appends nothing.
bool mpIntToBytes(const mp_int* value, DataBuffer& out);
