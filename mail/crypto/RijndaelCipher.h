#pragma once

#include "mail/core/DataBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;

// AES (FIPS-197) with a 128-, 192- or 256-bit key in ECB or CBC mode, with the
// library's block padding. Buffer operations return a new buffer owned by the
// caller (decrypting nothing gives nothing) or null when the input is refused (ciphertext
// that is not a whole number of blocks, padding that does not check, a chunk
// before the key was set up) or memory runs out.
//
// Chunked streams: a first chunk sets up the key and starts from the object's
// IV; next and last chunks continue from the chaining value that the caller
// keeps between calls (chain), which every CBC chunk replaces with its last
// ciphertext block.
class RijndaelCipher {
public:
    static constexpr size_t blockSize = 16;
    static constexpr int modeEcb = 0;
    static constexpr int modeCbc = 1;
    static constexpr int directionEncrypt = 0;
    static constexpr int directionDecrypt = 1;

    RijndaelCipher();
    ~RijndaelCipher();
    RijndaelCipher(const RijndaelCipher &) = delete;
    RijndaelCipher &operator=(const RijndaelCipher &) = delete;

    // 128 for up to 128 bits, 192 up to 192, 256 above; returns the size chosen.
    int setKeyLength(int bits);
    // Used from the next setup on: shorter keys are extended with zero bytes,
    // bytes beyond the key size ignored.
    bool setSecretKey(const DataBuffer &key);
    bool getSecretKey(DataBuffer &out) const;
    // The key becomes 32 bytes: the MD5 of the text's bytes, then the MD5 of
    // their base64 form. The key size stays: AES-128 uses the first 16 bytes.
    bool setPasswordKey(const char *password);
    void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
    bool setEcbMode();
    bool setCbcMode();
    // Takes the first 16 bytes; false, IV unchanged, when the buffer holds fewer.
    bool setIv(const DataBuffer &iv);

    // Builds the round keys of both directions from the key bytes and size.
    bool setupCipher(int mode);
    // One block; the object must be set up.
    void encryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void decryptBlock(const uint8_t in[16], uint8_t out[16]) const;

    std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer &in, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer &in);
    // Replaces out's content with the plaintext; false, out empty, on refusal.
    bool decryptAll(const DataBuffer &in, DataBuffer &out);

    std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer &in, DataBuffer &chain, ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer &in, DataBuffer &chain);
    std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer &in, DataBuffer &chain);

private:
    void expandKey(const uint8_t *key, int keyWords);
    void buildDecryptionKeys();
    // Whole blocks only; the chaining value is updated in CBC.
    bool encryptBlocks(uint8_t *data, size_t length, uint8_t chainValue[16]) const;
    bool decryptBlocks(uint8_t *data, size_t length, uint8_t chainValue[16]) const;
    std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv);
    std::unique_ptr<DataBuffer> encryptPaddedChunk(const DataBuffer &in, uint8_t chainValue[16], ByteFiller &filler);
    std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad);
    std::unique_ptr<DataBuffer> decryptWithChain(const DataBuffer &in, uint8_t chainValue[16], bool unpad);

    int paddingScheme_;
    DataBuffer key_;
    int keySizeCode_;
    bool ready_;
    int mode_;
    uint8_t iv_[16];
    int rounds_;
    uint32_t encryptionKeys_[60];
    uint32_t decryptionKeys_[60];
};
