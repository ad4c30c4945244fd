#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlowfishCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// The library's older Blowfish: the same key schedule and network as
// Blowfish2Cipher, but blocks read as two little-endian words, ECB only, and
// padding to a multiple of 16 bytes. Kept so that data written with it can be
// read; new data should use Blowfish2Cipher. Buffer operations return a new
// buffer owned by the caller, or null when the input is refused (ciphertext
// that is not a whole number of blocks, padding that does not check) or memory
// runs out.
class BlowfishCipher {
public:
    static constexpr size_t blockSize = 8;
    static constexpr size_t paddingBlockSize = 16;

    BlowfishCipher();
    ~BlowfishCipher();
    BlowfishCipher(const BlowfishCipher &) = delete;
    BlowfishCipher &operator=(const BlowfishCipher &) = delete;

    // Cut to a multiple of 8 within 40..448; returns the length kept.
    int setKeyLength(int bits);
    bool setKey(const DataBuffer &key);
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }

    void expandKey();
    void encryptBlock(const uint8_t in[8], uint8_t out[8]) const;
    void decryptBlock(const uint8_t in[8], uint8_t out[8]) const;

    std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer &in, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer &in);

    std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer &in);
    std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer &in);
    std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer &in, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer &in);
    std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer &in);
    std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer &in);

private:
    std::unique_ptr<DataBuffer> encrypt(const DataBuffer &in, ByteFiller *filler) const;
    std::unique_ptr<DataBuffer> decrypt(const DataBuffer &in, bool unpad) const;

    BlowfishCore core_;
    int keyLength_;
    int paddingScheme_;
    DataBuffer key_;
    bool scheduled_;
};
