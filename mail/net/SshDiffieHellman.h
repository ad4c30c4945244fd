#pragma once

#include <tommath.h>

#include "mail/net/SshBignum.h"

class LogBase;

// The client's side of one Diffie-Hellman exchange (RFC 4253 section 8), in the 2048-bit MODP group of
// RFC 3526 or in a group the server sends (RFC 4419): a private exponent from the system's random
// source, our public value e and the shared K.
class SshDiffieHellman {
 public:
  SshDiffieHellman();
  ~SshDiffieHellman();
  SshDiffieHellman(const SshDiffieHellman&) = delete;
  SshDiffieHellman& operator=(const SshDiffieHellman&) = delete;

  // The weakest group a server may send.
  static constexpr int smallestGroupBits = 2048;
  static constexpr int largestGroupBits = 8192;

  bool setGroup14();
  // A server's group: p of 2048 to 8192 bits and 1 < g < p - 1.
  bool setGroup(const SshBignum& p, const SshBignum& g, LogBase& log);
  // A fresh exponent of the given bit count and e = g^x mod p.
  bool generate(int bits, LogBase& log);
  // K = f^x mod p; false for an f outside 1 < f < p - 1, which would force a guessable K.
  bool computeK(const SshBignum& f, LogBase& log);
  const SshBignum& getE() const { return e_; }
  const SshBignum& getK() const { return k_; }
  const SshBignum& getP() const { return pNumber_; }
  const SshBignum& getG() const { return gNumber_; }

 private:
  bool ready_ = false;
  mp_int p_;
  mp_int g_;
  mp_int x_;
  SshBignum pNumber_;
  SshBignum gNumber_;
  SshBignum e_;
  SshBignum k_;
};
