/*
 * Turns the component's settings into a keyed cipher object. blockCipherOf() picks the object from
 * the holder by algorithm id, and configureCipher() hands it the settings that apply to it;
 * noteCipherInUse() records which cipher is about to run. The settings are read at each call, so a
 * change takes effect when the cipher is next configured.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/core/LogBase.h"
#include "mail/crypto/Blowfish2Cipher.h"
#include "mail/crypto/BlowfishCipher.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/TwoFish.h"
#include "mail/crypto/ZuradidArc4.h"
#include "mail/crypto/ZuradidDes.h"
#include "mail/crypto/ZuradidRc2.h"

namespace {

// The two names follow different schemes: "blowfish" is id 6 in the log but id 3 as the current
// name.
struct CipherNames {
  int id;
  const char* logged;
  const char* current;
};

constexpr CipherNames cipherNames[] = {
    {2, "aes", "rijndael"},    {3, "blowfishOld", "blowfish"},
    {4, "twofish", "twofish"}, {6, "blowfish", "blowfish2"},
    {7, "des", "des"},         {8, "rc2", "rc2"},
    {9, "arc4", "arc4"},
};

const CipherNames* namesOf(int id) {
  for (const CipherNames& names : cipherNames) {
    if (names.id == id) return &names;
  }
  return nullptr;
}

}  // namespace

BlockModeCipher* ClsCrypt::blockCipherOf(CryptoPtr& holder, int algorithmId) {
  switch (algorithmId) {
    case 2:
      return holder.getRijndael();
    case 3:
      return holder.getBlowfish();
    case 4:
      return holder.getTwoFish();
    case 6:
      return holder.getBlowfish2();
    case 7:
      return holder.getDes();
    case 8:
      return holder.getRc2();
    default:
      return nullptr;
  }
}

bool ClsCrypt::configureCipher(CryptoPtr& holder) {
  // ARC4 is a stream cipher, so it takes only the key and its length in bytes, 128 / 8 = 16, and
  // leaves before mode, padding and IV.
  if (algorithmId_ == 9) {
    ZuradidArc4* arc4 = holder.getArc4();
    if (arc4 != nullptr) arc4->setKey(secretKey_, keyLength_ / 8);
    return arc4 != nullptr;
  }
  BlockModeCipher* cipher = blockCipherOf(holder, algorithmId_);
  // The cases below fetch the object by its own type without a null test and rely on this one.
  if (cipher == nullptr) return false;
  // Modes differ by cipher: AES, Twofish and RC2 distinguish only ECB from the rest, while
  // Blowfish and DES also take 2 for CFB.
  switch (algorithmId_) {
    case 2: {
      RijndaelCipher* aes = holder.getRijndael();
      aes->setKeyLength(keyLength_);
      aes->setSecretKey(secretKey_);
      cipherMode_ == 1 ? aes->setEcbMode() : aes->setCbcMode();
      break;
    }
    case 4: {
      TwoFish* twofish = holder.getTwoFish();
      twofish->setKeyLength(keyLength_);
      twofish->setSecretKey(secretKey_);
      cipherMode_ == 1 ? twofish->setEcbMode() : twofish->setCbcMode();
      break;
    }
    case 6: {
      Blowfish2Cipher* blowfish = holder.getBlowfish2();
      blowfish->setKeyLength(keyLength_);
      blowfish->setKey(secretKey_);
      if (cipherMode_ == 1)
        blowfish->setEcbMode();
      else if (cipherMode_ == 2)
        blowfish->setCfbMode();
      else
        blowfish->setCbcMode();
      break;
    }
    case 3: {
      BlowfishCipher* blowfish = holder.getBlowfish();
      blowfish->setKeyLength(keyLength_);
      blowfish->setKey(secretKey_);
      break;
    }
    case 7: {
      ZuradidDes* des = holder.getDes();
      des->setKey(secretKey_, keyLength_);
      des->setCipherMode(cipherMode_ == 1 || cipherMode_ == 2 ? cipherMode_ : 0);
      break;
    }
    case 8: {
      ZuradidRc2* rc2 = holder.getRc2();
      rc2->setKey(secretKey_, keyLength_ / 8, rc2EffectiveBits_);
      rc2->setEcbMode(cipherMode_ == 1);
      break;
    }
    default:
      break;
  }
  cipher->setPaddingScheme(paddingScheme_);
  // The older Blowfish has no IV; a short IV leaves the cipher's own in place.
  if (ivSet_ && algorithmId_ != 3) cipher->setIv(iv_);
  return true;
}

void ClsCrypt::noteCipherInUse(LogBase& log, bool logged, bool tripleDesName) {
  const CipherNames* names = namesOf(algorithmId_);
  if (names == nullptr) return;
  if (logged) {
    // With id 7, a keyLength_ of 192 is logged as 3des if the caller asks for that name, and 64 as
    // des.
    log.logData("algorithm", tripleDesName && algorithmId_ == 7 && keyLength_ > 64 ? "3des" : names->logged);
    log.logDataLong("keyLength", keyLength_);
  }
  currentAlgorithmName_.setString(names->current);
  // A subject left by an earlier public-key operation would not belong to this cipher run.
  certSubject_.clear();
}
