#pragma once

#include "mail/core/DataBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// DES (FIPS 46-3) and triple DES in encrypt-decrypt-encrypt form with two or
// three keys, in ECB, CBC or CFB with 64-bit feedback, with the library's
// block padding. Buffer operations return a new buffer owned by the caller, or
// null when the input is refused (ECB or CBC ciphertext that is not a whole
// number of blocks, padding that does not check) or memory runs out.
//
// The chaining value runs on from call to call: in the object's IV for the
// one-shot operations, in the caller's chain buffer for chunks.
class ZuradidDes {
public:
    static constexpr size_t blockSize = 8;
    static constexpr int modeCbc = 0;
    static constexpr int modeEcb = 1;
    static constexpr int modeCfb = 2;

    ZuradidDes();
    virtual ~ZuradidDes();
    ZuradidDes(const ZuradidDes &) = delete;
    ZuradidDes &operator=(const ZuradidDes &) = delete;

    // Below 112 bits single DES, up to 167 two-key, from 168 three-key triple
    // DES. Missing key bytes count as zeros; parity bits are ignored.
    void setKey(const DataBuffer &key, int keyBits);
    int getKeyBits() const { return keyBits_; }
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
    // 0 CBC, 1 ECB, 2 CFB; any other value works as CBC.
    void setCipherMode(int mode) { mode_ = mode; }
    // Takes the first 8 bytes; false, IV unchanged, when the buffer holds fewer.
    bool setIv(const DataBuffer &iv);
    void clearIv();

    // One block with the encryption or decryption round keys: single DES or,
    // once a triple key is set, the whole encrypt-decrypt-encrypt sequence.
    void encryptBlock(const uint8_t in[8], uint8_t out[8]) const;
    void decryptBlock(const uint8_t in[8], uint8_t out[8]) const;

    std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer &in, ByteFiller &filler);
    // In CFB a partial last block is decrypted as far as it goes.
    std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer &in);

    std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer &in, DataBuffer &chain, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer &in, DataBuffer &chain);

private:
    using RoundKey = uint8_t[8];

    void cryptBlock(const uint8_t in[8], uint8_t out[8], const RoundKey *keys) const;
    int roundCount() const { return keyBits_ > 64 ? 48 : 16; }
    bool chains() const { return mode_ != modeEcb; }
    void encryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    void decryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const;
    std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv);
    std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad);
    std::unique_ptr<DataBuffer> decryptWithChain(const DataBuffer &in, uint8_t chainValue[8], bool unpad) const;

    RoundKey encryptionKeys_[48];
    RoundKey decryptionKeys_[48];
    uint8_t iv_[8];
    int keyBits_;
    int mode_;
    int paddingScheme_;
};
