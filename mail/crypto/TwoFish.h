#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/TwofishKeySchedule.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// Twofish with a 128-, 192- or 256-bit key in ECB or CBC mode, with the
// library's block padding. Buffer operations return a new buffer owned by the
// caller, or null when the input is refused (ciphertext that is not a whole
// number of blocks, padding that does not check, a chunk before the key
// schedule) or memory runs out. The object's IV is never changed.
class TwoFish {
public:
    static constexpr size_t blockSize = 16;
    static constexpr int modeEcb = 1;
    static constexpr int modeCbc = 2;

    TwoFish();
    virtual ~TwoFish();
    TwoFish(const TwoFish &) = delete;
    TwoFish &operator=(const TwoFish &) = delete;

    // 128 for up to 128 bits, 192 up to 192, 256 above; returns the size chosen.
    int setKeyLength(int bits);
    // Used from the next key setup; missing bytes count as zeros.
    bool setSecretKey(const DataBuffer &key);
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
    bool setEcbMode();
    bool setCbcMode();
    // Takes the first 16 bytes; false, IV unchanged, when the buffer holds fewer.
    bool setIv(const DataBuffer &iv);

    // Builds the key schedule, which serves both directions.
    void setupKey();
    void encryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void decryptBlock(const uint8_t in[16], uint8_t out[16]) const;

    std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer &in, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer &in);

    std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer &in, DataBuffer &chain, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer &in, DataBuffer &chain);

private:
    void encryptData(uint8_t *data, size_t length, uint8_t chainValue[16]) const;
    void decryptData(uint8_t *data, size_t length, uint8_t chainValue[16]) const;
    std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool pad,
                                             ByteFiller *filler);
    std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad);

    TwofishKeySchedule schedule_;
    DataBuffer key_;
    int keyLength_;
    int paddingScheme_;
    int mode_;
    uint8_t iv_[16];
    bool scheduled_;
};
