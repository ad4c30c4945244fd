#include "mail/crypto/TwoFish.h"

#include "mail/crypto/CipherBuffer.h"
#include "mail/core/SecureWipe.h"

#include <cstring>

namespace {

// Used until an IV is set; any fixed value serves, the caller should set its own.
constexpr uint8_t defaultIv[16] = {0x54, 0x77, 0x6F, 0x66, 0x69, 0x73, 0x68, 0x20,
                                   0x49, 0x56, 0x20, 0x30, 0x31, 0x32, 0x33, 0x34};

}

TwoFish::TwoFish() : keyLength_(256), paddingScheme_(0), mode_(modeCbc), iv_{}, scheduled_(false)
{
    std::memcpy(iv_, defaultIv, sizeof iv_);
}

TwoFish::~TwoFish()
{
    key_.secureClear();
    twofishWipe(schedule_);
}

int TwoFish::setKeyLength(int bits)
{
    keyLength_ = bits > 192 ? 256 : bits <= 128 ? 128 : 192;
    return keyLength_;
}

bool TwoFish::setSecretKey(const DataBuffer &key)
{
    key_.secureClear();
    return key_.append(key);
}

bool TwoFish::setEcbMode()
{
    mode_ = modeEcb;
    return true;
}

bool TwoFish::setCbcMode()
{
    mode_ = modeCbc;
    return true;
}

bool TwoFish::setIv(const DataBuffer &iv)
{
    if (iv.getSize() < blockSize)
        return false;
    std::memcpy(iv_, iv.getData(), blockSize);
    return true;
}

void TwoFish::setupKey()
{
    uint8_t material[32] = {};
    size_t used = key_.getSize() < sizeof material ? key_.getSize() : sizeof material;
    if (used != 0)
        std::memcpy(material, key_.getData(), used);
    twofishScheduleKey(schedule_, material, keyLength_);
    secureWipe(material, sizeof material);
    scheduled_ = true;
}

void TwoFish::encryptBlock(const uint8_t in[16], uint8_t out[16]) const
{
    twofishEncryptBlock(schedule_, in, out);
}

void TwoFish::decryptBlock(const uint8_t in[16], uint8_t out[16]) const
{
    twofishDecryptBlock(schedule_, in, out);
}

void TwoFish::encryptData(uint8_t *data, size_t length, uint8_t chainValue[16]) const
{
    for (size_t offset = 0; offset < length; offset += blockSize) {
        uint8_t *block = data + offset;
        if (mode_ == modeCbc) {
            for (size_t i = 0; i < blockSize; ++i)
                block[i] ^= chainValue[i];
        }
        encryptBlock(block, block);
        if (mode_ == modeCbc)
            std::memcpy(chainValue, block, blockSize);
    }
}

void TwoFish::decryptData(uint8_t *data, size_t length, uint8_t chainValue[16]) const
{
    for (size_t offset = 0; offset < length; offset += blockSize) {
        uint8_t *block = data + offset;
        uint8_t cipherBlock[16];
        std::memcpy(cipherBlock, block, blockSize);
        decryptBlock(block, block);
        if (mode_ == modeCbc) {
            for (size_t i = 0; i < blockSize; ++i)
                block[i] ^= chainValue[i];
            std::memcpy(chainValue, cipherBlock, blockSize);
        }
    }
}

std::unique_ptr<DataBuffer> TwoFish::encryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool pad,
                                                  ByteFiller *filler)
{
    if (!scheduled_)
        return nullptr;
    uint8_t chainValue[16] = {};
    if (fromOwnIv)
        std::memcpy(chainValue, iv_, blockSize);
    else if (mode_ == modeCbc && !loadChainValue(chain, chainValue, blockSize))
        return nullptr;
    std::unique_ptr<DataBuffer> result =
        pad ? paddedCopy(in, paddingScheme_, blockSize, *filler) : copyForCipher(in);
    if (!result || !isWholeBlocks(result->getSize(), blockSize))
        return nullptr;
    encryptData(result->getData(), result->getSize(), chainValue);
    if (mode_ == modeCbc && !storeChainValue(chain, chainValue, blockSize))
        return nullptr;
    return result;
}

std::unique_ptr<DataBuffer> TwoFish::decryptChunk(const DataBuffer &in, DataBuffer &chain, bool fromOwnIv, bool unpad)
{
    if (!scheduled_ || !isWholeBlocks(in.getSize(), blockSize))
        return nullptr;
    uint8_t chainValue[16] = {};
    if (fromOwnIv)
        std::memcpy(chainValue, iv_, blockSize);
    else if (mode_ == modeCbc && !loadChainValue(chain, chainValue, blockSize))
        return nullptr;
    std::unique_ptr<DataBuffer> result = copyForCipher(in);
    if (!result)
        return nullptr;
    decryptData(result->getData(), result->getSize(), chainValue);
    if (unpad && !result->unpadAfterDecryption(paddingScheme_, blockSize))
        return nullptr;
    if (mode_ == modeCbc && !storeChainValue(chain, chainValue, blockSize))
        return nullptr;
    return result;
}

std::unique_ptr<DataBuffer> TwoFish::encryptBuffer(const DataBuffer &in, ByteFiller &filler)
{
    setupKey();
    DataBuffer unusedChain;
    return encryptChunk(in, unusedChain, true, true, &filler);
}

std::unique_ptr<DataBuffer> TwoFish::decryptBuffer(const DataBuffer &in)
{
    if (in.getSize() == 0)
        return copyForCipher(in);
    setupKey();
    DataBuffer unusedChain;
    return decryptChunk(in, unusedChain, true, true);
}

std::unique_ptr<DataBuffer> TwoFish::encryptFirstChunk(const DataBuffer &in, DataBuffer &chain)
{
    setupKey();
    return encryptChunk(in, chain, true, false, nullptr);
}

std::unique_ptr<DataBuffer> TwoFish::encryptNextChunk(const DataBuffer &in, DataBuffer &chain)
{
    return encryptChunk(in, chain, false, false, nullptr);
}

std::unique_ptr<DataBuffer> TwoFish::encryptLastChunk(const DataBuffer &in, DataBuffer &chain, ByteFiller &filler)
{
    // An empty last chunk still gets its padding block.
    return encryptChunk(in, chain, false, true, &filler);
}

std::unique_ptr<DataBuffer> TwoFish::decryptFirstChunk(const DataBuffer &in, DataBuffer &chain)
{
    setupKey();
    return decryptChunk(in, chain, true, false);
}

std::unique_ptr<DataBuffer> TwoFish::decryptNextChunk(const DataBuffer &in, DataBuffer &chain)
{
    return decryptChunk(in, chain, false, false);
}

std::unique_ptr<DataBuffer> TwoFish::decryptLastChunk(const DataBuffer &in, DataBuffer &chain)
{
    return decryptChunk(in, chain, false, true);
}
