#include "mail/crypto/BlowfishCipher.h"

#include "mail/crypto/ByteOrderIo.h"
#include "mail/crypto/CipherBuffer.h"
#include "mail/core/SecureWipe.h"

BlowfishCipher::BlowfishCipher() : keyLength_(128), paddingScheme_(0), scheduled_(false) {}

BlowfishCipher::~BlowfishCipher()
{
    key_.secureClear();
}

int BlowfishCipher::setKeyLength(int bits)
{
    if (bits > 448)
        bits = 448;
    bits = bits / 8 * 8;
    keyLength_ = bits < 40 ? 40 : bits;
    return keyLength_;
}

bool BlowfishCipher::setKey(const DataBuffer &key)
{
    key_.secureClear();
    return key_.append(key);
}

void BlowfishCipher::expandKey()
{
    uint8_t material[56];
    size_t length = blowfishKeyMaterial(key_.getData(), key_.getSize(), keyLength_, material);
    core_.expandKey(material, length);
    secureWipe(material, sizeof material);
    scheduled_ = true;
}

void BlowfishCipher::encryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t left = loadLittleEndian32(in), right = loadLittleEndian32(in + 4);
    core_.encryptWords(left, right);
    storeLittleEndian32(out, left);
    storeLittleEndian32(out + 4, right);
}

void BlowfishCipher::decryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t left = loadLittleEndian32(in), right = loadLittleEndian32(in + 4);
    core_.decryptWords(left, right);
    storeLittleEndian32(out, left);
    storeLittleEndian32(out + 4, right);
}

std::unique_ptr<DataBuffer> BlowfishCipher::encrypt(const DataBuffer &in, ByteFiller *filler) const
{
    if (!scheduled_)
        return nullptr;
    std::unique_ptr<DataBuffer> result =
        filler != nullptr ? paddedCopy(in, paddingScheme_, paddingBlockSize, *filler) : copyForCipher(in);
    if (!result || !isWholeBlocks(result->getSize(), blockSize))
        return nullptr;
    for (size_t offset = 0; offset < result->getSize(); offset += blockSize)
        encryptBlock(result->getData() + offset, result->getData() + offset);
    return result;
}

std::unique_ptr<DataBuffer> BlowfishCipher::decrypt(const DataBuffer &in, bool unpad) const
{
    if (!scheduled_ || !isWholeBlocks(in.getSize(), blockSize))
        return nullptr;
    std::unique_ptr<DataBuffer> result = copyForCipher(in);
    if (!result)
        return nullptr;
    for (size_t offset = 0; offset < result->getSize(); offset += blockSize)
        decryptBlock(result->getData() + offset, result->getData() + offset);
    // The padding was made for 16-byte blocks, so it is checked as such.
    if (unpad && !result->unpadAfterDecryption(paddingScheme_, paddingBlockSize))
        return nullptr;
    return result;
}

std::unique_ptr<DataBuffer> BlowfishCipher::encryptBuffer(const DataBuffer &in, ByteFiller &filler)
{
    expandKey();
    return encrypt(in, &filler);
}

std::unique_ptr<DataBuffer> BlowfishCipher::decryptBuffer(const DataBuffer &in)
{
    if (in.getSize() == 0)
        return copyForCipher(in);
    expandKey();
    return decrypt(in, true);
}

std::unique_ptr<DataBuffer> BlowfishCipher::encryptFirstChunk(const DataBuffer &in)
{
    expandKey();
    return encrypt(in, nullptr);
}

std::unique_ptr<DataBuffer> BlowfishCipher::encryptNextChunk(const DataBuffer &in)
{
    return encrypt(in, nullptr);
}

std::unique_ptr<DataBuffer> BlowfishCipher::encryptLastChunk(const DataBuffer &in, ByteFiller &filler)
{
    return encrypt(in, &filler);
}

std::unique_ptr<DataBuffer> BlowfishCipher::decryptFirstChunk(const DataBuffer &in)
{
    expandKey();
    return decrypt(in, false);
}

std::unique_ptr<DataBuffer> BlowfishCipher::decryptNextChunk(const DataBuffer &in)
{
    return decrypt(in, false);
}

std::unique_ptr<DataBuffer> BlowfishCipher::decryptLastChunk(const DataBuffer &in)
{
    return decrypt(in, true);
}
