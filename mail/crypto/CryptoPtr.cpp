/*
 * Maps algorithm ids to cipher classes and keeps at most one cipher object alive between calls.
 * Block ciphers live behind one base-class pointer and ARC4 behind another, while kind_ records
 * which is filled. The getters return the held object when its kind matches; otherwise they
 * release it and create a new one.
 */
#include "mail/crypto/CryptoPtr.h"

#include "mail/crypto/Blowfish2Cipher.h"
#include "mail/crypto/BlowfishCipher.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/TwoFish.h"
#include "mail/crypto/ZuradidArc4.h"
#include "mail/crypto/ZuradidDes.h"
#include "mail/crypto/ZuradidRc2.h"

#include <new>

// Ids outside the list, such as 1, 5, 10 and 11, give none, so the constructor creates nothing for
// them.
CryptoPtr::Kind CryptoPtr::kindOf(int algorithmId) {
  switch (algorithmId) {
    case 2:
      return Kind::rijndael;
    case 3:
      return Kind::blowfish;
    case 4:
      return Kind::twofish;
    case 6:
      return Kind::blowfish2;
    case 7:
      return Kind::des;
    case 8:
      return Kind::rc2;
    case 9:
      return Kind::arc4;
    default:
      return Kind::none;
  }
}

CryptoPtr::CryptoPtr(int algorithmId) {
  switch (kindOf(algorithmId)) {
    case Kind::rijndael:
      getRijndael();
      break;
    case Kind::blowfish:
      getBlowfish();
      break;
    case Kind::twofish:
      getTwoFish();
      break;
    case Kind::blowfish2:
      getBlowfish2();
      break;
    case Kind::des:
      getDes();
      break;
    case Kind::rc2:
      getRc2();
      break;
    case Kind::arc4:
      getArc4();
      break;
    case Kind::none:
      break;
  }
}

CryptoPtr::~CryptoPtr() { releaseAll(); }

bool CryptoPtr::holdsAlgorithm(int algorithmId) const {
  Kind kind = kindOf(algorithmId);
  // Without the test for none, an id such as 5 would match an empty holder.
  return kind != Kind::none && kind == kind_;
}

// Pointers handed out by the getters dangle after this call, and also after a getter for another
// kind.
void CryptoPtr::releaseAll() {
  blockCipher_.reset();
  arc4_.reset();
  kind_ = Kind::none;
}

template <class Cipher>
Cipher* CryptoPtr::blockOfKind(Kind kind) {
  // kind_ is set only once the allocation has succeeded, so a failure leaves the holder empty and
  // the next call tries again.
  if (kind_ != kind) {
    releaseAll();
    blockCipher_.reset(new (std::nothrow) Cipher());
    if (!blockCipher_) return nullptr;
    kind_ = kind;
  }
  // The cast is correct only while each getter pairs its class with that class's own Kind.
  return static_cast<Cipher*>(blockCipher_.get());
}

RijndaelCipher* CryptoPtr::getRijndael() { return blockOfKind<RijndaelCipher>(Kind::rijndael); }
BlowfishCipher* CryptoPtr::getBlowfish() { return blockOfKind<BlowfishCipher>(Kind::blowfish); }
Blowfish2Cipher* CryptoPtr::getBlowfish2() { return blockOfKind<Blowfish2Cipher>(Kind::blowfish2); }
TwoFish* CryptoPtr::getTwoFish() { return blockOfKind<TwoFish>(Kind::twofish); }
ZuradidRc2* CryptoPtr::getRc2() { return blockOfKind<ZuradidRc2>(Kind::rc2); }
ZuradidDes* CryptoPtr::getDes() { return blockOfKind<ZuradidDes>(Kind::des); }

ZuradidArc4* CryptoPtr::getArc4() {
  if (kind_ != Kind::arc4) {
    releaseAll();
    arc4_.reset(new (std::nothrow) ZuradidArc4());
    if (!arc4_) return nullptr;
    kind_ = Kind::arc4;
  }
  return arc4_.get();
}
