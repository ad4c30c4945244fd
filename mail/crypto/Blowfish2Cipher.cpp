#include "mail/crypto/Blowfish2Cipher.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/crypto/CipherBuffer.h"
#include "mail/core/SecureWipe.h"

#include <cstring>

Blowfish2Cipher::Blowfish2Cipher()
    : iv_{}, keyLength_(128), mode_(modeEcb), paddingScheme_(0), scheduled_(false)
{
}

Blowfish2Cipher::~Blowfish2Cipher()
{
    key_.secureClear();
}

int Blowfish2Cipher::setKeyLength(int bits)
{
    if (bits > 448)
        bits = 448;
    bits = bits / 8 * 8;
    keyLength_ = bits < 32 ? 32 : bits;
    return keyLength_;
}

bool Blowfish2Cipher::setKey(const DataBuffer &key)
{
    key_.secureClear();
    return key_.append(key);
}

bool Blowfish2Cipher::setEcbMode()
{
    mode_ = modeEcb;
    return true;
}

bool Blowfish2Cipher::setCbcMode()
{
    mode_ = modeCbc;
    return true;
}

bool Blowfish2Cipher::setCfbMode()
{
    mode_ = modeCfb;
    return true;
}

bool Blowfish2Cipher::setIv(const DataBuffer &iv)
{
    if (iv.getSize() < blockSize)
        return false;
    std::memcpy(iv_, iv.getData(), blockSize);
    return true;
}

void Blowfish2Cipher::expandKey()
{
    uint8_t material[56];
    size_t length = blowfishKeyMaterial(key_.getData(), key_.getSize(), keyLength_, material);
    core_.expandKey(material, length);
    secureWipe(material, sizeof material);
    scheduled_ = true;
}

void Blowfish2Cipher::encryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t left = loadBigEndian32(in), right = loadBigEndian32(in + 4);
    core_.encryptWords(left, right);
    storeBigEndian32(out, left);
    storeBigEndian32(out + 4, right);
}

void Blowfish2Cipher::decryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t left = loadBigEndian32(in), right = loadBigEndian32(in + 4);
    core_.decryptWords(left, right);
    storeBigEndian32(out, left);
    storeBigEndian32(out + 4, right);
}

void Blowfish2Cipher::encryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const
{
    for (size_t offset = 0; offset < length; offset += blockSize) {
        uint8_t *block = data + offset;
        size_t count = length - offset < blockSize ? length - offset : blockSize;
        if (mode_ == modeEcb) {
            encryptBlock(block, block);
        } else if (mode_ == modeCfb) {
            uint8_t stream[8];
            encryptBlock(chainValue, stream);
            for (size_t i = 0; i < count; ++i)
                block[i] ^= stream[i];
            std::memcpy(chainValue, block, count);
        } else {
            for (size_t i = 0; i < blockSize; ++i)
                block[i] ^= chainValue[i];
            encryptBlock(block, block);
            std::memcpy(chainValue, block, blockSize);
        }
    }
}

void Blowfish2Cipher::decryptData(uint8_t *data, size_t length, uint8_t chainValue[8]) const
{
    for (size_t offset = 0; offset < length; offset += blockSize) {
        uint8_t *block = data + offset;
        size_t count = length - offset < blockSize ? length - offset : blockSize;
        if (mode_ == modeEcb) {
            decryptBlock(block, block);
        } else if (mode_ == modeCfb) {
            uint8_t stream[8];
            encryptBlock(chainValue, stream);
            std::memcpy(chainValue, block, count);
            for (size_t i = 0; i < count; ++i)
                block[i] ^= stream[i];
        } else {
            uint8_t cipherBlock[8];
            std::memcpy(cipherBlock, block, blockSize);
            decryptBlock(block, block);
            for (size_t i = 0; i < blockSize; ++i)
                block[i] ^= chainValue[i];
            std::memcpy(chainValue, cipherBlock, blockSize);
        }
    }
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::encryptBuffer(const DataBuffer &in, ByteFiller &filler)
{
    expandKey();
    uint8_t chainValue[8];
    std::memcpy(chainValue, iv_, blockSize);
    std::unique_ptr<DataBuffer> result = paddedCopy(in, paddingScheme_, blockSize, filler);
    if (result)
        encryptData(result->getData(), result->getSize(), chainValue);
    return result;
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::decryptBuffer(const DataBuffer &in)
{
    if (in.getSize() == 0)
        return copyForCipher(in);
    expandKey();
    DataBuffer unusedChain;
    return decryptChunk(in, unusedChain, true, true);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv,
                                                          bool pad, ByteFiller *filler)
{
    if (!scheduled_)
        return nullptr;
    uint8_t chainValue[8] = {};
    if (fromOwnIv)
        std::memcpy(chainValue, iv_, blockSize);
    else if (chains() && !loadChainValue(chain, chainValue, blockSize))
        return nullptr;
    std::unique_ptr<DataBuffer> result =
        pad ? paddedCopy(in, paddingScheme_, blockSize, *filler) : copyForCipher(in);
    // Only the padded last chunk may be anything but whole blocks, and padding makes it whole.
    if (!result || !isWholeBlocks(result->getSize(), blockSize))
        return nullptr;
    encryptData(result->getData(), result->getSize(), chainValue);
    if (chains() && !storeChainValue(chain, chainValue, blockSize))
        return nullptr;
    return result;
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::encryptFirstChunk(const DataBuffer &in, DataBuffer &chain)
{
    expandKey();
    return encryptChunk(in, chain, true, false, nullptr);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::encryptNextChunk(const DataBuffer &in, DataBuffer &chain)
{
    return encryptChunk(in, chain, false, false, nullptr);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::encryptLastChunk(const DataBuffer &in, DataBuffer &chain,
                                                              ByteFiller &filler)
{
    // An empty last chunk still gets its padding block.
    return encryptChunk(in, chain, false, true, &filler);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv,
                                                          bool unpad)
{
    if (!scheduled_)
        return nullptr;
    // CFB may end inside a block, but only at the end of the data.
    bool partialAllowed = unpad && mode_ == modeCfb;
    if (!partialAllowed && !isWholeBlocks(in.getSize(), blockSize))
        return nullptr;
    uint8_t chainValue[8] = {};
    if (fromOwnIv)
        std::memcpy(chainValue, iv_, blockSize);
    else if (chains() && !loadChainValue(chain, chainValue, blockSize))
        return nullptr;
    std::unique_ptr<DataBuffer> result = copyForCipher(in);
    if (!result)
        return nullptr;
    decryptData(result->getData(), result->getSize(), chainValue);
    if (unpad && !result->unpadAfterDecryption(paddingScheme_, blockSize))
        return nullptr;
    if (chains() && !storeChainValue(chain, chainValue, blockSize))
        return nullptr;
    return result;
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::decryptFirstChunk(const DataBuffer &in, DataBuffer &chain)
{
    expandKey();
    return decryptChunk(in, chain, true, false);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::decryptNextChunk(const DataBuffer &in, DataBuffer &chain)
{
    return decryptChunk(in, chain, false, false);
}

std::unique_ptr<DataBuffer> Blowfish2Cipher::decryptLastChunk(const DataBuffer &in, DataBuffer &chain)
{
    return decryptChunk(in, chain, false, true);
}
