#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidDeflate.h"
#include "mail/net/SshDiffieHellman.h"
#include "mail/net/SshKexInit.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshTranscript.h"
#include "mail/net/ZuradidSocket.h"

class LogBase;
class SshChannel;
class SshHostKey;
struct SshReadStatus;
class ProgressMonitor;

// One SSH-2 transport (RFC 4253) over its own socket: binary packets with padding, cipher and MAC in
// each direction and the sequence numbers the MACs cover.
class SshTransport {
 public:
  // The longest packet length accepted from the peer; RFC 4253 section 6.1 asks for at least 35000.
  static constexpr uint32_t largestPacketLength = 35000;
  // The most an uncompressed packet of that length carries (less the padding length byte and the
  // smallest padding); a compressed payload may not inflate beyond it.
  static constexpr uint32_t largestPayloadLength = largestPacketLength - 5;
  // Messages that arrive for another wait are queued; a server that makes the queue pass either cap
  // loses the connection instead of filling memory.
  static constexpr size_t maxQueuedMessages = 4096;
  static constexpr uint32_t maxQueuedBytes = 1 << 20;

  SshTransport() = default;
  SshTransport(const SshTransport&) = delete;
  SshTransport& operator=(const SshTransport&) = delete;

  ZuradidSocket& getSocket() { return socket_; }
  void setHeartbeatMs(uint32_t ms) { heartbeatMs_ = ms; }
  // How long one read of the socket may wait for the server; 0 means six hours.
  void setIdleTimeout(uint32_t ms) { socket_.setMaxReadIdleMs(int(ms)); }
  void setConnectTimeoutMs(int ms) { socket_.setConnectTimeoutMs(ms); }
  bool waitForData(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError, bool& aborted,
                   bool& timedOut, LogBase& log);
  // Offer and accept "zlib" compression at the next key exchange.
  void setAllowZlib(bool allow) { allowZlib_ = allow; }
  // Key HMAC-SHA1 with 16 bytes instead of 20 from the next key exchange on, for a server that does so.
  void setHmacKeyQuirk(bool on) { hmacKeyQuirk_ = on; }
  // Off until switched on; message names and notes only.
  SshTranscript& transcript() { return transcript_; }
  SshPacketProtection& outgoing() { return outgoing_; }
  SshPacketProtection& incoming() { return incoming_; }

  bool sendMessage(const char* name, const DataBuffer& payload, ProgressMonitor* progress, LogBase& log, bool verbose);
  // An idle time-out of 0 keeps the socket's own.
  bool readPacket(DataBuffer& payload, uint32_t idleTimeoutMs, ProgressMonitor* progress, LogBase& log, bool verbose);

  // The identification lines (RFC 4253 section 4.2) without their CR LF; they enter the exchange hash.
  void setVersions(const char* client, const char* server);
  // A key exchange started by us: the server's host key must have the expected fingerprint ("SHA256:"
  // and unpadded Base64, as OpenSSH shows it); with none expected the key is taken only when the caller
  // explicitly accepts an unknown key. The first exchange fixes the session identifier.
  bool keyExchange(const char* expectedFingerprint, bool acceptUnknownHostKey, ProgressMonitor* progress, LogBase& log);
  // What a wait for server messages waits for.
  enum ReturnCondition {
    serviceAccept = 1,
    channelData = 3,   // data, extended data, EOF or CLOSE of the channel
    extendedData = 4,  // extended data, EOF or CLOSE of the channel
    channelOpenReply = 5,
    channelRequestReply = 6,
    userAuthReply = 7,
    userAuthKeyReply = 8,
    windowAdjust = 9,
    anyMessage = 99,
  };
  // The message pump: reads until a message meets the condition (delivered into payload), answering
  // keep-alives, global requests and server-started key exchanges, and queueing messages for other
  // waits. False when the wait ended without one; the status says why. Each read may idle for the
  // idle time-out; the total time-out (0: none) bounds the whole wait, however chatty the server.
  bool readMessage(int condition, uint32_t idleTimeoutMs, uint32_t totalTimeoutMs, SshChannel* channel,
                   DataBuffer& payload, SshReadStatus& status, ProgressMonitor* progress, LogBase& log);

  // Channel operations (RFC 4254): opening, data within both windows, and the end of a channel.
  bool openChannel(SshChannel& channel, uint32_t& failCode, StringBuffer& failText, SshReadStatus& status,
                   ProgressMonitor* progress, LogBase& log);
  bool channelSendData(SshChannel& channel, const uint8_t* bytes, uint32_t count, uint32_t largestPiece,
                       ProgressMonitor* progress, LogBase& log);
  // Appends the next data of the channel; false at its end (eofSeen, closeSeen) or on failure.
  bool readChannelData(SshChannel& channel, uint32_t totalTimeoutMs, uint32_t idleTimeoutMs, DataBuffer& data,
                       bool& eofSeen, bool& closeSeen, SshReadStatus& status, ProgressMonitor* progress, LogBase& log);
  bool channelSendEof(SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  bool channelSendClose(SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  // EOF and CLOSE unless ours went already, then the server's CLOSE: the channel ends on both sides.
  bool closeChannel(SshChannel& channel, bool& disconnected, ProgressMonitor* progress, LogBase& log);
  // Reads the channel, throwing its data away, until the server's CLOSE; each read idles no longer than
  // the socket's idle time-out.
  bool waitForClose(SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  bool disconnect(ProgressMonitor* progress, LogBase& log);

  const DataBuffer& getSessionId() const { return sessionId_; }
  const StringBuffer& getHostKeyFingerprint() const { return hostKeyFingerprint_; }
  // The last USERAUTH_BANNER the server sent.
  const StringBuffer& getBanner() const { return banner_; }

  bool lastReadTimedOut() const { return readTimedOut_; }
  bool lastReadAborted() const { return readAborted_; }
  bool lastReadFatal() const { return readFatal_; }
  bool connectionLost() const { return connectionLost_; }
  uint32_t getOutgoingSequence() const { return outgoingSequence_; }
  uint32_t getPacketsRead() const { return packetsRead_; }
  size_t getQueuedCount() const { return queue_.size(); }
  // Whether data or an end of the channel waits in the queue, so that a wait on the socket would miss it.
  bool hasQueuedFor(const SshChannel& channel) const;

 private:
  void buildPacket(const DataBuffer& payload, DataBuffer& packet, LogBase& log, bool verbose);
  bool readAndDecrypt(uint32_t count, DataBuffer& plain, ProgressMonitor* progress, LogBase& log);
  bool readPacketBody(DataBuffer& packet, ProgressMonitor* progress, LogBase& log, bool verbose);
  bool checkMac(const DataBuffer& packet, uint32_t sequence, ProgressMonitor* progress, LogBase& log);
  void loseConnection(LogBase& log);
  bool compressPayload(const DataBuffer& payload, DataBuffer& out, LogBase& log);
  bool inflatePayload(const DataBuffer& compressed, DataBuffer& payload, LogBase& log);
  void installCompression();
  bool runKeyExchange(const DataBuffer* serverKexInit, ProgressMonitor* progress, LogBase& log);
  // What one message does to a wait: it goes on, ends with the message, or ends in failure (refuse:
  // with the message).
  enum class PumpStep { next, deliver, refuse, fail };
  PumpStep handleMessage(int condition, SshChannel* channel, const DataBuffer& message, SshReadStatus& status,
                         ProgressMonitor* progress, LogBase& log);
  bool queuePayload(const DataBuffer& payload, LogBase& log);
  // Messages for a channel that is not open are dropped rather than queued for no one.
  bool queueChannelMessage(const DataBuffer& payload, LogBase& log);
  std::unique_ptr<DataBuffer> dequeue(std::vector<std::unique_ptr<DataBuffer>>::iterator& it);
  bool isOpenChannel(uint32_t clientChannelNum) const;
  void forgetIfFinished(const SshChannel& channel);
  bool takeQueued(const SshChannel& channel, DataBuffer& payload);
  void applyQueuedWindowAdjusts(SshChannel& channel, LogBase& log);
  bool handleChannelEnd(uint8_t type, SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  bool handleWindowAdjust(const DataBuffer& payload, SshChannel* channel, LogBase& log);
  bool handleChannelRequest(const DataBuffer& payload, SshChannel* channel, ProgressMonitor* progress, LogBase& log);
  bool sendIgnore(ProgressMonitor* progress, LogBase& log);
  bool handleGlobalRequest(const DataBuffer& payload, ProgressMonitor* progress, LogBase& log);
  void handleDisconnect(const DataBuffer& payload, LogBase& log);
  bool handleBanner(const DataBuffer& payload, LogBase& log);
  bool waitForWindow(SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  bool sendWindowAdjust(SshChannel& channel, ProgressMonitor* progress, LogBase& log);
  bool takeChannelData(SshChannel& channel, const DataBuffer& payload, DataBuffer& data, ProgressMonitor* progress,
                       LogBase& log);
  bool readKexMessage(uint8_t type, DataBuffer& payload, ProgressMonitor* progress, LogBase& log);
  bool exchangeDiffieHellman(ProgressMonitor* progress, LogBase& log, SshHostKey& hostKey, DataBuffer& hostKeyBlob);
  bool checkHostKey(const SshHostKey& hostKey, const char* expectedFingerprint, bool acceptUnknownHostKey,
                    LogBase& log);
  bool chooseGroup(ProgressMonitor* progress, LogBase& log, uint8_t& initType, uint8_t& replyType);
  uint32_t groupExchangeBits() const;
  void exchangeDigest(const DataBuffer& input, DataBuffer& digest) const;
  void computeExchangeHash(const DataBuffer& hostKeyBlob, const SshBignum& f);
  bool deriveKey(char letter, uint32_t size, DataBuffer& key);
  bool installNewKeys(LogBase& log);

  ZuradidSocket socket_;
  SshTranscript transcript_;
  uint32_t heartbeatMs_ = 0;
  SshPacketProtection outgoing_;
  SshPacketProtection incoming_;
  uint32_t outgoingSequence_ = 0;
  uint32_t packetsSent_ = 0;
  uint32_t packetsRead_ = 0;
  bool readTimedOut_ = false;
  bool readAborted_ = false;
  bool readFatal_ = false;
  bool connectionLost_ = false;
  bool allowZlib_ = false;
  // A direction's stream, present while zlib is on for it; the first payload after the switch starts it.
  std::unique_ptr<ZuradidDeflate> outgoingZlib_;
  std::unique_ptr<ZuradidDeflate> incomingZlib_;
  bool startOutgoingCompression_ = false;
  bool startIncomingCompression_ = false;
  StringBuffer clientVersion_;
  StringBuffer serverVersion_;
  DataBuffer ourKexInit_;
  DataBuffer serverKexInit_;
  SshAlgorithms algorithms_;
  SshDiffieHellman diffieHellman_;
  uint32_t requestedGroupBits_ = 0;
  DataBuffer exchangeHash_;
  DataBuffer sessionId_;
  StringBuffer hostKeyFingerprint_;
  StringBuffer expectedFingerprint_;
  bool acceptUnknownHostKey_ = false;
  bool hmacKeyQuirk_ = false;
  std::vector<std::unique_ptr<DataBuffer>> queue_;
  uint32_t queuedBytes_ = 0;
  // Our numbers of the channels opened and not yet closed by both sides.
  std::vector<uint32_t> openChannels_;
  int disconnectReason_ = 0;
  StringBuffer disconnectText_;
  StringBuffer banner_;
};
