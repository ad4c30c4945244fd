#pragma once

#include "mail/core/DataBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// RC2 of RFC 2268 on 8-byte blocks in ECB or CBC mode, with the library's block
// padding. Buffer operations return a new buffer owned by the caller, or null
// when the input is refused (ciphertext that is not a whole number of blocks,
// padding that does not check) or memory runs out.
//
// The one-shot operations chain through the object's IV, so a second call
// continues the first; chunks chain through the caller's chain buffer.
class ZuradidRc2 {
public:
    static constexpr size_t blockSize = 8;

    ZuradidRc2();
    virtual ~ZuradidRc2();
    ZuradidRc2(const ZuradidRc2 &) = delete;
    ZuradidRc2 &operator=(const ZuradidRc2 &) = delete;

    // Key length in bytes clamped to 1..128, effective bits of 0 or above 1024
    // taken as 1024. Key bytes the buffer does not hold count as zeros.
    bool setKey(const DataBuffer &key, int keyLength, int effectiveBits);
    int getKeyLength() const { return keyLength_; }
    int getEffectiveBits() const { return effectiveBits_; }
    // Takes the first 8 bytes; false, IV unchanged, when the buffer holds fewer.
    bool setIv(const DataBuffer &iv);
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
    void setEcbMode(bool ecb) { ecb_ = ecb; }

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
    void expandKey(const uint8_t *key);
    void encryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    void decryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool pad,
                                             ByteFiller *filler);
    std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad);

    uint16_t expandedKey_[64];
    uint8_t iv_[8];
    int keyLength_;
    int effectiveBits_;
    bool ecb_;
    int paddingScheme_;
};
