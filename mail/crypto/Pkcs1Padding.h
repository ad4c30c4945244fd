#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;
class LogBase;

// The PKCS #1 blocks RSA exponentiates: v1.5 block type 1 (0xFF filler, signatures) and type 2 (random
// filler, encryption), and EME-OAEP with a chosen hash and label. The block is as long as the modulus,
// whose size is given in bits. Random filler and seeds come from the system's secure generator.

// Replaces out with the block; false, out empty, for a message longer than the modulus length - 11.
bool pkcs1v15Encode(const uint8_t* message, size_t messageLength, int blockType, int modulusBits, DataBuffer& out,
                    LogBase& log);

// Appends the message of a type 1 block (or any block that is not being decrypted); the leading zero
// may be missing, as it is from the integer result. Failures name their cause, so this is never used
// on a decrypted block.
bool Pkcs1_5_decode(const uint8_t* block, size_t blockLength, int blockType, int modulusBits, DataBuffer& out,
                    bool& valid, LogBase& log);

// Decrypted type 2 block: every byte is examined whatever it holds and every failure is the same
// failure, so a caller cannot learn why a block was refused. Appends the message.
bool pkcs1v15DecodeEncryption(const uint8_t* block, size_t blockLength, int modulusBits, DataBuffer& out);

// Replaces out with the mask of MGF1 over the seed.
bool mgf1(int errorCode, int hashId, const uint8_t* seed, size_t seedLength, size_t maskLength, DataBuffer& out,
          LogBase& log);

bool oaepEncode(const uint8_t* message, size_t messageLength, const uint8_t* label, size_t labelLength, int modulusBits,
                int hashId, DataBuffer& out, LogBase& log);
// As pkcs1v15DecodeEncryption: one failure for every cause, every byte examined.
bool oaepDecode(const uint8_t* block, size_t blockLength, const uint8_t* label, size_t labelLength, int modulusBits,
                int hashId, DataBuffer& out);

// EMSA-PSS verification of an encoded message of encodedBits bits (encodedLength bytes) against the
// digest, with MGF1 on the same hash. Signatures are public, so the checks may stop at the first fault.
bool pssEncodingMatches(const uint8_t* encoded, size_t encodedLength, int encodedBits, const uint8_t* digest,
                        int hashId, size_t saltLength);

// The DigestInfo of a signature over the digest: the hash's algorithm identifier and the digest.
// False for a hash without an identifier.
bool appendDigestInfo(int hashId, const uint8_t* digest, size_t digestLength, DataBuffer& out);
