#include "mail/crypto/CryptoPtr.h"

#include "mail/crypto/Blowfish2Cipher.h"
#include "mail/crypto/BlowfishCipher.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/TwoFish.h"
#include "mail/crypto/ZuradidArc4.h"
#include "mail/crypto/ZuradidDes.h"
#include "mail/crypto/ZuradidRc2.h"

#include <new>

CryptoPtr::CryptoPtr(int algorithmId)
{
    switch (algorithmId) {
    case 2:
        getRijndael();
        break;
    case 3:
        getBlowfish();
        break;
    case 4:
        getTwoFish();
        break;
    case 6:
        getBlowfish2();
        break;
    case 7:
        getDes();
        break;
    case 8:
        getRc2();
        break;
    case 9:
        getArc4();
        break;
    default:
        break;
    }
}

CryptoPtr::~CryptoPtr() { releaseAll(); }

void CryptoPtr::releaseAll()
{
    blockCipher_.reset();
    arc4_.reset();
    kind_ = Kind::none;
}

template <class Cipher> Cipher *CryptoPtr::blockOfKind(Kind kind)
{
    if (kind_ != kind) {
        releaseAll();
        blockCipher_.reset(new (std::nothrow) Cipher());
        if (!blockCipher_)
            return nullptr;
        kind_ = kind;
    }
    return static_cast<Cipher *>(blockCipher_.get());
}

RijndaelCipher *CryptoPtr::getRijndael() { return blockOfKind<RijndaelCipher>(Kind::rijndael); }
BlowfishCipher *CryptoPtr::getBlowfish() { return blockOfKind<BlowfishCipher>(Kind::blowfish); }
Blowfish2Cipher *CryptoPtr::getBlowfish2() { return blockOfKind<Blowfish2Cipher>(Kind::blowfish2); }
TwoFish *CryptoPtr::getTwoFish() { return blockOfKind<TwoFish>(Kind::twofish); }
ZuradidRc2 *CryptoPtr::getRc2() { return blockOfKind<ZuradidRc2>(Kind::rc2); }
ZuradidDes *CryptoPtr::getDes() { return blockOfKind<ZuradidDes>(Kind::des); }

ZuradidArc4 *CryptoPtr::getArc4()
{
    if (kind_ != Kind::arc4) {
        releaseAll();
        arc4_.reset(new (std::nothrow) ZuradidArc4());
        if (!arc4_)
            return nullptr;
        kind_ = Kind::arc4;
    }
    return arc4_.get();
}
