#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/crypto/BlockModeCipher.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// AES (FIPS-197) with a 128-, 192- or 256-bit key in ECB or CBC mode, with the
// library's block padding and the buffer operations of BlockModeCipher. A
// one-shot or first chunk sets up the round keys from the key settings; CFB is
// not offered.
class RijndaelCipher : public BlockModeCipher {
public:
    static constexpr size_t blockSize = 16;
    static constexpr int modeEcb = 0;
    static constexpr int modeCbc = 1;
    static constexpr int directionEncrypt = 0;
    static constexpr int directionDecrypt = 1;

    RijndaelCipher();
    ~RijndaelCipher() override;

    // 128 for up to 128 bits, 192 up to 192, 256 above; returns the size chosen.
    int setKeyLength(int bits);
    // Used from the next setup on: shorter keys are extended with zero bytes,
    // bytes beyond the key size ignored.
    bool setSecretKey(const DataBuffer &key);
    bool getSecretKey(DataBuffer &out) const;
    // The key becomes 32 bytes: the MD5 of the text's bytes, then the MD5 of
    // their base64 form. The key size stays: AES-128 uses the first 16 bytes.
    bool setPasswordKey(const char *password);
    bool setEcbMode();
    bool setCbcMode();

    // Builds the round keys of both directions from the key bytes and size;
    // false, and no chunk can run, for a mode other than ECB or CBC.
    bool setupCipher(int mode);
    // One block; the object must be set up.
    void encryptBlock(const uint8_t *in, uint8_t *out) const override;
    void decryptBlock(const uint8_t *in, uint8_t *out) const override;

    // Replaces out's content with the plaintext; false, out empty, on refusal.
    bool decryptAll(const DataBuffer &in, DataBuffer &out);

private:
    void scheduleKey() override;
    void expandKey(const uint8_t *key, int keyWords);
    void buildDecryptionKeys();

    DataBuffer key_;
    int keySizeCode_;
    int rounds_;
    uint32_t encryptionKeys_[60];
    uint32_t decryptionKeys_[60];
};
