#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlowfishCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// Blowfish as published: blocks read as two big-endian words, in ECB, CBC or
// 64-bit CFB, with the library's block padding to 8 bytes. Buffer operations
// return a new buffer owned by the caller, or null when the input is refused
// (ECB or CBC ciphertext that is not a whole number of blocks, padding that
// does not check, a chunk before the key schedule) or memory runs out.
class Blowfish2Cipher {
public:
    static constexpr size_t blockSize = 8;
    static constexpr int modeCbc = 0;
    static constexpr int modeEcb = 1;
    static constexpr int modeCfb = 2;

    Blowfish2Cipher();
    ~Blowfish2Cipher();
    Blowfish2Cipher(const Blowfish2Cipher &) = delete;
    Blowfish2Cipher &operator=(const Blowfish2Cipher &) = delete;

    // Cut to a multiple of 8 within 32..448; returns the length kept.
    int setKeyLength(int bits);
    // Used from the next key schedule; missing bytes count as zeros.
    bool setKey(const DataBuffer &key);
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
    bool setEcbMode();
    bool setCbcMode();
    bool setCfbMode();
    // Takes the first 8 bytes; false, IV unchanged, when the buffer holds fewer.
    bool setIv(const DataBuffer &iv);

    // Builds the key schedule from the key and its length.
    void expandKey();
    void encryptBlock(const uint8_t in[8], uint8_t out[8]) const;
    void decryptBlock(const uint8_t in[8], uint8_t out[8]) const;

    std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer &in, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer &in);

    std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer &in, DataBuffer &chain, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer &in, DataBuffer &chain);

private:
    bool chains() const { return mode_ != modeEcb; }
    void encryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    void decryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool pad,
                                             ByteFiller *filler);
    std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad);

    BlowfishCore core_;
    DataBuffer key_;
    uint8_t iv_[8];
    int keyLength_;
    int mode_;
    int paddingScheme_;
    bool scheduled_;
};
