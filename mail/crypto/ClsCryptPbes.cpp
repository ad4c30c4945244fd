/*
 * Runs password-based encryption or decryption over the whole input in one call. Algorithm id 10
 * selects PBES1 and any other id PBES2, and a null result means failure.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/core/LogBase.h"
#include "mail/crypto/CryptAlgorithmNames.h"
#include "mail/crypto/Pbes.h"

std::unique_ptr<DataBuffer> ClsCrypt::runPbes(Direction direction, const DataBuffer& input, LogBase& log) {
  bool pbes1 = algorithmId_ == 10;
  const char* cipherName = pbesAlgorithm_.getUtf8();
  log.logData("algorithm", pbes1 ? "pbes1" : "pbes2");
  log.logData("pbesAlgorithm", cipherName);
  currentAlgorithmName_.setString(pbes1 ? "pbes1" : "pbes2");

  DataBuffer password;
  // The terminating zero is needed because the password is passed on as a plain character pointer,
  // without a length.
  if (!password_.getConverted(charset_, password) || !password.appendChar(0)) {
    log.logError("The password cannot be written in the component's charset");
    log.logData("charset", charset_.getName());
    password.secureClear();
    return nullptr;
  }
  StringBuffer hashName;
  hashNameById(hashId_, hashName);
  const char* passwordText = reinterpret_cast<const char*>(password.getData());

  // A failed allocation gives null here instead of throwing, so control still reaches the wipe of
  // the password below.
  std::unique_ptr<DataBuffer> output(new (std::nothrow) DataBuffer());
  bool ok = output != nullptr;
  if (ok && direction == Direction::encrypt) {
    ok = pbes1
             ? pbes1Encrypt(passwordText, hashName.getString(), cipherName, salt_, iterationCount_, input, *output, log)
             : pbes2Encrypt(passwordText, hashName.getString(), cipherName, keyLength_, rc2EffectiveBits_, salt_,
                            iterationCount_, iv_, input, *output, log);
  } else if (ok) {
    // Must pass the same settings as the encrypting branch. PBES1 gets no key length, RC2 bits or
    // IV; PBES2 takes all three from the component.
    ok = pbes1
             ? pbes1Decrypt(passwordText, hashName.getString(), cipherName, salt_, iterationCount_, input, *output, log)
             : pbes2Decrypt(passwordText, hashName.getString(), cipherName, keyLength_, rc2EffectiveBits_, salt_,
                            iterationCount_, iv_, input, *output, log);
  }
  password.secureClear();
  if (!ok) return nullptr;
  return output;
}
