/*
 * Carries SSH payloads over the socket as binary packets. Sending compresses when a zlib stream is
 * set, pads, encrypts, appends a MAC computed from the unencrypted packet and writes it all in one
 * go. Reading decrypts one block to learn the length, fetches the rest, checks the MAC, strips the
 * padding and inflates. Each direction keeps its own sequence number, cipher state and zlib
 * stream, so packets have to be processed strictly in order. A read that breaks off inside a
 * packet therefore closes the socket.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshTransport.h"

namespace {

constexpr uint32_t sendPieceSize = 4096;
constexpr uint32_t lengthFieldSize = 4;
constexpr uint32_t smallestPadding = 4;
constexpr uint32_t smallestPacket = 16;
// The length field does not count its own 4 bytes, so the smallest packet of 16 bytes announces
// 12.
constexpr uint32_t smallestPacketLength = 12;

// Reads a big-endian number. The caller must make sure that four bytes exist from offset on, as
// there is no bounds check.
uint32_t readUint32At(const DataBuffer& bytes, uint32_t offset) {
  const uint8_t* p = bytes.getData() + offset;
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Gives the socket the read's own idle time-out for as long as the read lasts.
class IdleTimeoutScope {
 public:
  // An idle time-out of 0 means the read has none of its own, and the socket's setting is left
  // alone.
  IdleTimeoutScope(ZuradidSocket& socket, uint32_t idleTimeoutMs)
      : socket_(socket), saved_(socket.getMaxReadIdleMs()), changed_(idleTimeoutMs != 0) {
    if (changed_) socket_.setMaxReadIdleMs(int(idleTimeoutMs));
  }
  // Restoring here covers each early return of readPacket.
  ~IdleTimeoutScope() {
    if (changed_) socket_.setMaxReadIdleMs(saved_);
  }
  IdleTimeoutScope(const IdleTimeoutScope&) = delete;
  IdleTimeoutScope& operator=(const IdleTimeoutScope&) = delete;

 private:
  ZuradidSocket& socket_;
  int saved_;
  bool changed_;
};

}  // namespace

// Appends length, padding count, payload and random padding, sized so that the whole is a multiple
// of the cipher block. With a 10-byte payload and 16-byte blocks, unpadded is 15 and the padding
// 1; that is under the minimum of 4, so it becomes 17, the total 32 and the length field 28.
void SshTransport::buildPacket(const DataBuffer& payload, DataBuffer& packet, LogBase& log, bool verbose) {
  uint32_t block = outgoing_.blockSize();
  uint32_t unpadded = payload.getSize() + lengthFieldSize + 1;
  uint32_t padding = block - unpadded % block;
  if (padding < smallestPadding) padding += block;
  uint32_t total = unpadded + padding;
  if (total < smallestPacket) {
    padding += block;
    total += block;
  }
  if (verbose) {
    log.logDataLong("unpaddedLength", int32_t(unpadded));
    log.logDataLong("paddingLen", int32_t(padding));
    log.logDataLong("totalSize", int32_t(total));
  }
  packUint32(total - lengthFieldSize, packet);
  packByte(uint8_t(padding), packet);
  packet.append(payload);
  SecureRandom::appendBytes(padding, packet, log);
}

// Returns true once the socket has taken the whole packet. The payload starts with the message
// type byte; name serves only the log and the transcript.
bool SshTransport::sendMessage(const char* name, const DataBuffer& payload, ProgressMonitor* progress, LogBase& log,
                               bool verbose) {
  LogContextScope context(log, "sendMessage", verbose);
  if (verbose) log.logData("msgName", name);
  transcript_.sent(name);
  ++packetsSent_;
  DataBuffer compressed;
  if (outgoingZlib_ && !compressPayload(payload, compressed, log)) return false;
  DataBuffer packet;
  buildPacket(outgoingZlib_ ? compressed : payload, packet, log, verbose);
  DataBuffer wire;
  if (outgoing_.hasCipher() && !outgoing_.encrypt(packet, wire)) {
    log.logError("Size of encrypted data changed!");
    transcript_.note("", "Failed to encrypt.");
    ++outgoingSequence_;
    return false;
  }
  if (!outgoing_.hasCipher()) wire.append(packet);
  // The MAC covers the plaintext packet but travels after the ciphertext, so this has to follow
  // the encryption and precede the wiping of packet.
  outgoing_.computeMac(outgoingSequence_, packet, wire);
  packet.secureClear();
  // The number is never transmitted; both sides count packets on their own. It advances even if
  // the send below fails, so no number is used for two packets.
  ++outgoingSequence_;
  if (socket_.sendBytes(wire.getData(), wire.getSize(), sendPieceSize, heartbeatMs_, log, progress)) return true;
  transcript_.note("", "Failed to send.");
  return false;
}

void SshTransport::loseConnection(LogBase& log) {
  socket_.closeSocket(log);
  connectionLost_ = true;
}

// Appends to plain, so that the two calls made for one packet leave it contiguous. The three read
// flags are overwritten with the outcome of this read.
bool SshTransport::readAndDecrypt(uint32_t count, DataBuffer& plain, ProgressMonitor* progress, LogBase& log) {
  // Nothing remains to be read when the packet fits in its first block: with 16-byte blocks and a
  // length of 12, readPacketBody asks for 12 + 4 - 16 = 0 bytes.
  if (count == 0) return true;
  DataBuffer received;
  received.ensureBuffer(count);
  SocketReadParams outcome;
  uint32_t got = 0;
  bool ok = socket_.readExact(received.getData(), count, heartbeatMs_, log, progress, got, outcome);
  received.setDataSize(got);
  readTimedOut_ = outcome.timedOut;
  readAborted_ = outcome.aborted;
  readFatal_ = outcome.fatalError;
  if (!ok) {
    // A time-out or abort before any byte arrived leaves the stream in step, and the connection
    // stays usable. Once some bytes are consumed, the next read would start inside a block.
    if (got > 0 || outcome.connectionClosed || outcome.fatalError) loseConnection(log);
    if (outcome.aborted) log.logError("Aborted by application AbortCheck callback.");
    return false;
  }
  if (!incoming_.hasCipher()) {
    plain.append(received);
    return true;
  }
  if (!incoming_.decrypt(received, plain)) {
    log.logError("Size of decrypted packet changed!");
    return false;
  }
  return true;
}

bool SshTransport::readPacket(DataBuffer& payload, uint32_t idleTimeoutMs, ProgressMonitor* progress, LogBase& log,
                              bool verbose) {
  readTimedOut_ = readAborted_ = readFatal_ = false;
  IdleTimeoutScope idle(socket_, idleTimeoutMs);
  DataBuffer packet;
  // A wait that ran out before the first byte consumed nothing: the sequence number stays for the
  // packet that is still to come.
  if (!readPacketBody(packet, progress, log, verbose)) return false;
  uint32_t sequence = packetsRead_++;
  // The MAC is checked before the padding count is used to cut out the payload.
  if (!checkMac(packet, sequence, progress, log)) return false;
  uint32_t packetLength = readUint32At(packet, 0);
  uint32_t padding = packet.getData()[lengthFieldSize];
  // Keeps the subtraction below from wrapping and demands at least one payload byte. With a packet
  // length of 12, a padding of 10 leaves one byte, while 11 is refused.
  if (padding + 1 >= packetLength) {
    log.logError("Payload is empty");
    return false;
  }
  DataBuffer body;
  body.appendBytes(packet.getData() + lengthFieldSize + 1, packetLength - padding - 1);
  packet.secureClear();
  if (incomingZlib_) return inflatePayload(body, payload, log);
  payload.append(body);
  return true;
}

// One zlib stream per direction for the life of the keys; each payload ends flushed to a byte boundary
// (RFC 4253 section 6.2).
bool SshTransport::compressPayload(const DataBuffer& payload, DataBuffer& out, LogBase& log) {
  // The flag stays set if the stream could not be started. Anything beginCompress writes lands in
  // out ahead of the payload's own bytes.
  if (startOutgoingCompression_ && !outgoingZlib_->beginCompress(out, log)) return false;
  startOutgoingCompression_ = false;
  return outgoingZlib_->moreCompress(payload, out, log, nullptr);
}

bool SshTransport::inflatePayload(const DataBuffer& compressed, DataBuffer& payload, LogBase& log) {
  bool starting = startIncomingCompression_;
  startIncomingCompression_ = false;
  bool ok = starting ? incomingZlib_->zlibDecompress(compressed, payload, log)
                     : incomingZlib_->beginDecompress(compressed, payload, log);
  // Empty output counts as a failure because an SSH message has at least a type byte. The test
  // relies on payload being empty on entry.
  if (!ok || payload.getSize() == 0) {
    // The stream cannot go on after a payload that did not inflate, and neither can the connection.
    log.logError("Failed to inflate an SSH payload.");
    loseConnection(log);
    return false;
  }
  return true;
}

// Leaves the decrypted packet in packet, from its length field to the end of the padding, with the
// MAC still unread on the socket.
bool SshTransport::readPacketBody(DataBuffer& packet, ProgressMonitor* progress, LogBase& log, bool verbose) {
  uint32_t block = incoming_.blockSize();
  if (!readAndDecrypt(block, packet, progress, log)) {
    if (!readTimedOut_) log.logError("Failed to read data on SSH connection.");
    return false;
  }
  uint32_t packetLength = readUint32At(packet, 0);
  if (verbose) log.logDataLong("packetLen", int32_t(packetLength));
  if (packetLength < smallestPacketLength) {
    log.logError("Packet smaller than minimum size.");
    log.logDataLong("packetLen", int32_t(packetLength));
    return false;
  }
  // A length beyond the bound or off the block grid is a broken stream or a peer probing the cipher.
  if (packetLength > largestPacketLength || (packetLength + lengthFieldSize) % block != 0) {
    log.logError("Invalid SSH packet length.");
    log.logDataLong("packetLen", int32_t(packetLength));
    loseConnection(log);
    return false;
  }
  // The first block is already in packet. With 16-byte blocks and a length of 28, the packet spans
  // 32 bytes and 16 are left to read. The checks above make the span a non-zero multiple of the
  // block, so this cannot go below zero.
  if (!readAndDecrypt(packetLength + lengthFieldSize - block, packet, progress, log)) {
    // The first block is decrypted already: the stream cannot resume in the middle of a packet.
    log.logError("Failed to read more data on SSH connection.");
    loseConnection(log);
    return false;
  }
  return true;
}

// A MAC length of 0 means that no MAC is in use, and the packet passes unchecked. Otherwise the
// MAC is read directly from the socket, without decryption, and compared with one computed from
// the plaintext and the sequence number.
bool SshTransport::checkMac(const DataBuffer& packet, uint32_t sequence, ProgressMonitor* progress, LogBase& log) {
  uint32_t length = incoming_.macLength();
  if (length == 0) return true;
  DataBuffer received;
  received.ensureBuffer(length);
  SocketReadParams outcome;
  uint32_t got = 0;
  if (!socket_.readExact(received.getData(), length, heartbeatMs_, log, progress, got, outcome)) {
    loseConnection(log);
    log.logError(incoming_.getMac() == SshPacketProtection::hmacSha1 ? "Failed to read HMAC_SHA1"
                                                                     : "Failed to read HMAC_MD5");
    return false;
  }
  DataBuffer expected;
  incoming_.computeMac(sequence, packet, expected);
  // The comparison takes the same time wherever the first difference lies, so timing does not
  // reveal how many bytes matched.
  if (!ConstantTime::bytesEqual(received.getData(), expected.getData(), length)) {
    log.logError("The packet's MAC does not match; the connection is not to be trusted.");
    loseConnection(log);
    return false;
  }
  return true;
}
