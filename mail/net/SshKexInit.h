#pragma once

#include <cstdint>

class DataBuffer;
class LogBase;
class SshTranscript;

// The algorithms one key exchange settled on, as the transport's codes.
struct SshAlgorithms {
  int keyExchange = 0;
  int hostKey = 0;
  int cipherClientToServer = 0;
  int cipherServerToClient = 0;
  int macClientToServer = 0;
  int macServerToClient = 0;
  int compressionClientToServer = 0;
  int compressionServerToClient = 0;
};

// Our KEXINIT (RFC 4253 section 7.1) and the choice, slot by slot, of the first of our algorithms that
// the server's KEXINIT also names. Only what this side can run is offered: no "none" MAC and none of
// the broken groups, ciphers or host key kinds.
class SshKexInit {
 public:
  static constexpr int group14Sha1 = 14;
  static constexpr int groupExchangeSha1 = 160;
  static constexpr int groupExchangeSha256 = 256;
  static constexpr int rsaHostKey = 1;

  static constexpr int zlibCompression = 1;

  // With allowZlib, "zlib" is offered before "none" and taken when the server offers it.
  static void build(const uint8_t cookie[16], bool allowZlib, DataBuffer& payload);
  // The server's lists go to the transcript as they are read.
  static bool negotiate(const DataBuffer& serverPayload, bool allowZlib, SshAlgorithms& chosen,
                        SshTranscript& transcript, LogBase& log);
};
