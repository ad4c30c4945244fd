#pragma once

#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/ZuradidArc4.h"

#include <memory>

class Blowfish2Cipher;
class BlowfishCipher;
class RijndaelCipher;
class TwoFish;
class ZuradidDes;
class ZuradidRc2;

// Holds the one cipher object of an encryption component, of whatever kind,
// from chunk to chunk. A getter hands out the object of its kind, replacing an
// object of another kind with a new one in its default state; null only when
// memory runs out.
class CryptoPtr {
 public:
  CryptoPtr() = default;
  // Creates the object for algorithm ids 2, 3, 4, 6, 7, 8 and 9 at once.
  explicit CryptoPtr(int algorithmId);
  virtual ~CryptoPtr();
  CryptoPtr(const CryptoPtr&) = delete;
  CryptoPtr& operator=(const CryptoPtr&) = delete;

  RijndaelCipher* getRijndael();
  BlowfishCipher* getBlowfish();
  Blowfish2Cipher* getBlowfish2();
  TwoFish* getTwoFish();
  ZuradidRc2* getRc2();
  ZuradidArc4* getArc4();
  ZuradidDes* getDes();

  // Whether the object held is the one algorithm id 2, 3, 4, 6, 7, 8 or 9 runs on.
  bool holdsAlgorithm(int algorithmId) const;

  void releaseAll();

 private:
  enum class Kind { none, rijndael, blowfish, blowfish2, twofish, rc2, arc4, des };

  static Kind kindOf(int algorithmId);

  template <class Cipher>
  Cipher* blockOfKind(Kind kind);

  Kind kind_ = Kind::none;
  std::unique_ptr<BlockModeCipher> blockCipher_;
  std::unique_ptr<ZuradidArc4> arc4_;
};
