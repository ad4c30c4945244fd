/*
 * Runs the waits for particular SSH messages. readMessage pulls packets one by one and
 * handleMessage decides each one's fate: handled on the spot, such as key exchange, window updates
 * and server requests, delivered to the caller, or queued for a different wait. Channel messages
 * are matched by the client's channel number, and those for channels not listed in openChannels_
 * are dropped instead of queued. The queue is bounded in messages and bytes, and overfilling it
 * ends the connection. readMessage does not look into the queue itself.
 */
#include <algorithm>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"

namespace {

// The values are the message numbers on the wire. A number not listed here takes the default
// branch of handleMessage: it is delivered to an anyMessage wait, queued if it names an open
// channel, and otherwise dropped.
enum MessageType : uint32_t {
  disconnectType = 1,
  ignoreType = 2,
  unimplementedType = 3,
  debugType = 4,
  serviceAcceptType = 6,
  kexInitType = 20,
  userauthFailureType = 51,
  userauthSuccessType = 52,
  userauthBannerType = 53,
  userauthPkOkType = 60,
  globalRequestType = 80,
  requestFailureType = 82,
  openConfirmationType = 91,
  openFailureType = 92,
  windowAdjustType = 93,
  dataType = 94,
  extendedDataType = 95,
  eofType = 96,
  closeType = 97,
  channelRequestType = 98,
  channelSuccessType = 99,
  channelFailureType = 100,
};

// Without a channel nothing is ours, so a wait that has none leaves channel messages to the queue,
// unless it accepts any message.
bool isOurs(const DataBuffer& payload, const SshChannel* channel) {
  uint32_t recipient = 0;
  return channel != nullptr && SshReader::recipientChannel(payload, recipient) &&
         recipient == channel->clientChannelNum;
}

const char* const keepAliveRequest = "keepalive@openssh.com";

bool endsDataWait(int condition) {
  return condition == SshTransport::channelData || condition == SshTransport::anyMessage;
}

// Extended data, EOF and CLOSE also end a wait for plain data. The reverse does not hold: plain
// data arriving during an extendedData wait is queued.
bool endsChannelEventWait(int condition) { return endsDataWait(condition) || condition == SshTransport::extendedData; }

bool endsUserAuthWait(int condition) {
  return condition == SshTransport::userAuthReply || condition == SshTransport::userAuthKeyReply ||
         condition == SshTransport::anyMessage;
}

}  // namespace

// Stores a copy, because the message belongs to the caller's read loop and is gone after that
// round. False means that the limits were hit and the connection has been closed.
bool SshTransport::queuePayload(const DataBuffer& payload, LogBase& log) {
  // Tested before adding, so the queue never grows past either limit. The connection is given up
  // here rather than a message silently lost to the wait that needs it.
  if (queue_.size() >= maxQueuedMessages || queuedBytes_ + payload.getSize() > maxQueuedBytes) {
    log.logError("Too many SSH messages are waiting in the queue.");
    log.logDataLong("queuedMessages", int32_t(queue_.size()));
    loseConnection(log);
    return false;
  }
  transcript_.note("", "queuing payload...");
  std::unique_ptr<DataBuffer> copy(new DataBuffer);
  copy->append(payload);
  queuedBytes_ += payload.getSize();
  queue_.push_back(std::move(copy));
  return true;
}

// Returns true for a dropped message as well, since one without a recipient or for a channel no
// longer open is no reason to end the current wait.
bool SshTransport::queueChannelMessage(const DataBuffer& payload, LogBase& log) {
  uint32_t recipient = 0;
  if (!SshReader::recipientChannel(payload, recipient) || !isOpenChannel(recipient)) return true;
  return queuePayload(payload, log);
}

// Hands ownership to the caller and moves the iterator on to the following entry, so a loop must
// not advance it again after this call. The iterator must point at an entry, not at the end.
// queuedBytes_ is reduced here to match what queuePayload added.
std::unique_ptr<DataBuffer> SshTransport::dequeue(std::vector<std::unique_ptr<DataBuffer>>::iterator& it) {
  std::unique_ptr<DataBuffer> payload = std::move(*it);
  queuedBytes_ -= payload->getSize();
  it = queue_.erase(it);
  return payload;
}

bool SshTransport::isOpenChannel(uint32_t clientChannelNum) const {
  return std::find(openChannels_.begin(), openChannels_.end(), clientChannelNum) != openChannels_.end();
}

// A channel stays listed until CLOSE has gone both ways; until then its late messages are still
// queued.
void SshTransport::forgetIfFinished(const SshChannel& channel) {
  if (!channel.closeReceived || !channel.closeSent) return;
  openChannels_.erase(std::remove(openChannels_.begin(), openChannels_.end(), channel.clientChannelNum),
                      openChannels_.end());
}

// Returns true with the message in payload. On false, status tells why; a refused service request
// also returns false, but with the server's answer in payload and none of the status flags set.
bool SshTransport::readMessage(int condition, uint32_t idleTimeoutMs, uint32_t totalTimeoutMs, SshChannel* channel,
                               DataBuffer& payload, SshReadStatus& status, ProgressMonitor* progress, LogBase& log) {
  status = SshReadStatus();
  uint32_t started = mkGetTickCount();
  for (;;) {
    // The overall limit is checked before each packet, and 0 turns it off. It complements the idle
    // time-out, which a server sending unrelated messages would keep from running out.
    if (totalTimeoutMs != 0 && mkGetTickCount() - started > totalTimeoutMs) {
      log.logError("ReadTimeoutMs exceeded.");
      log.logDataLong("ReadTimeoutMs", int32_t(totalTimeoutMs));
      status.timedOut = true;
      return false;
    }
    // A fresh buffer for each round, as readPacket appends to what it is given.
    DataBuffer message;
    if (!readPacket(message, idleTimeoutMs, progress, log, false)) {
      status.disconnected = connectionLost_;
      status.timedOut = readTimedOut_;
      status.aborted = readAborted_;
      status.fatal = readFatal_;
      // Time-outs and aborts are reported through status alone, being ordinary ends of a wait.
      if (!readTimedOut_ && !readAborted_) log.logError("Failed to read packet from SSH server.");
      return false;
    }
    PumpStep step = handleMessage(condition, channel, message, status, progress, log);
    if (step == PumpStep::fail) return false;
    if (step == PumpStep::deliver || step == PumpStep::refuse) {
      payload.clear();
      payload.append(message);
      return step != PumpStep::refuse;
    }
    // Reached only after a message that did not end the wait, so a steady flow of such messages
    // cannot hold off an abort.
    if (progress != nullptr && progress->isAborted()) {
      status.aborted = true;
      return false;
    }
  }
}

// What one message does to the wait: handled and passed over, delivered, or queued for another wait
// when it carries a recipient.
SshTransport::PumpStep SshTransport::handleMessage(int condition, SshChannel* channel, const DataBuffer& message,
                                                   SshReadStatus& status, ProgressMonitor* progress, LogBase& log) {
  uint32_t type = SshReader::messageType(message);
  transcript_.received(type);
  bool ours = isOurs(message, channel);
  bool deliver = false;
  switch (type) {
    case dataType:
      deliver = ours && endsDataWait(condition);
      break;
    case extendedDataType:
      deliver = ours && endsChannelEventWait(condition);
      break;
    case eofType:
    case closeType:
      // The channel's flags are updated before delivery, so the caller already finds eofReceived
      // or closeReceived set. An end meant for another channel is queued with its flags untouched.
      if (ours && !handleChannelEnd(uint8_t(type), *channel, progress, log)) return PumpStep::fail;
      deliver = ours && endsChannelEventWait(condition);
      break;
    case openConfirmationType:
    case openFailureType:
      deliver = ours && condition == channelOpenReply;
      break;
    case windowAdjustType:
      if (!handleWindowAdjust(message, channel, log)) return PumpStep::fail;
      return condition == windowAdjust ? PumpStep::deliver : PumpStep::next;
    case channelSuccessType:
    case channelFailureType:
      // A reply on our channel that this wait did not ask for is dropped; one for another channel
      // goes on to the queue.
      if (ours) return condition == channelRequestReply ? PumpStep::deliver : PumpStep::next;
      break;
    case channelRequestType:
      return handleChannelRequest(message, channel, progress, log) ? PumpStep::next : PumpStep::fail;
    case globalRequestType:
      return handleGlobalRequest(message, progress, log) ? PumpStep::next : PumpStep::fail;
    case kexInitType:
      log.logInfo("Received key exchange init message");
      // The server may start a new key exchange at any time. It is run here with the server's
      // message as its first input, after which the same wait continues.
      return runKeyExchange(&message, progress, log) ? PumpStep::next : PumpStep::fail;
    case serviceAcceptType:
      if (condition == serviceAccept || condition == anyMessage) return PumpStep::deliver;
      log.logInfo("Received unexpected SERVICE_ACCEPT message.");
      return PumpStep::next;
    case userauthFailureType:
    case userauthSuccessType:
      if (endsUserAuthWait(condition)) return PumpStep::deliver;
      // The login result names no channel, so it is queued directly; queueChannelMessage would
      // drop it.
      return queuePayload(message, log) ? PumpStep::next : PumpStep::fail;
    case userauthPkOkType:
      if (endsUserAuthWait(condition)) return PumpStep::deliver;
      log.logError("Received unexpected SSH2_MSG_USERAUTH_PK_OK message");
      return PumpStep::next;
    case userauthBannerType:
      return handleBanner(message, log) ? PumpStep::next : PumpStep::fail;
    case disconnectType:
      handleDisconnect(message, log);
      status.disconnected = true;
      return PumpStep::fail;
    case ignoreType:
      return PumpStep::next;
    case debugType:
      log.logInfo("[SSH] Received DEBUG message");
      return PumpStep::next;
    case unimplementedType:
      log.logInfo("[SSH] Received UNIMPLEMENTED message");
      // A server without the service asked for answers its request this way.
      return condition == serviceAccept ? PumpStep::refuse : PumpStep::next;
    default:
      break;
  }
  if (deliver || condition == anyMessage) return PumpStep::deliver;
  return queueChannelMessage(message, log) ? PumpStep::next : PumpStep::fail;
}

// An EOF is only recorded, since our side may still send. A CLOSE is answered with our own unless
// that has already gone out.
bool SshTransport::handleChannelEnd(uint8_t type, SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  if (type == eofType) {
    channel.eofReceived = true;
    return true;
  }
  channel.closeReceived = true;
  bool closed = channel.closeSent || channelSendClose(channel, progress, log);
  // Comes after the answer because forgetIfFinished needs both close flags.
  forgetIfFinished(channel);
  return closed;
}

bool SshTransport::handleWindowAdjust(const DataBuffer& payload, SshChannel* channel, LogBase& log) {
  SshReader reader(payload, log);
  uint8_t type = 0;
  uint32_t recipient = 0;
  uint32_t amount = 0;
  if (!reader.readByte(type) || !reader.readUint32(recipient) || !reader.readUint32(amount)) {
    log.logError("Failed to parse WINDOW_ADJUST");
    return false;
  }
  // Only the waiting channel's counter is at hand here, so an adjustment for another channel is
  // kept for later.
  if (channel == nullptr || recipient != channel->clientChannelNum) return queueChannelMessage(payload, log);
  // RFC 4254 section 5.2 caps a window at 2^32 - 1 bytes.
  uint64_t window = uint64_t(channel->serverWindowLeft) + amount;
  // The sum is taken in 64 bits so that it cannot wrap: 0xffffff00 + 0x200 gives 0x100000100,
  // which is capped at 0xffffffff, where 32 bits would leave a window of 0x100.
  channel->serverWindowLeft = window > 0xffffffffu ? 0xffffffffu : uint32_t(window);
  return true;
}

bool SshTransport::handleChannelRequest(const DataBuffer& payload, SshChannel* channel, ProgressMonitor* progress,
                                        LogBase& log) {
  log.logInfo("Received CHANNEL REQUEST message");
  SshReader reader(payload, log);
  uint8_t type = 0;
  uint32_t recipient = 0;
  StringBuffer request;
  bool wantReply = false;
  if (!reader.readByte(type) || !reader.readUint32(recipient) || !reader.readString(request) ||
      !reader.readBool(wantReply)) {
    log.logError("Failed to parse CHANNEL_REQUEST");
    return false;
  }
  log.logData("requestType", request.getString());
  transcript_.note("Request Type: ", request.getString());
  transcript_.note("Channel: ", recipient);
  bool ours = channel != nullptr && recipient == channel->clientChannelNum;
  if (request.equals("exit-status") && ours) {
    uint32_t exitStatus = 0;
    // If the number is missing, exitStatusReceived stays false and exitStatus becomes 0, so the
    // flag has to be consulted before the status.
    channel->exitStatusReceived = reader.readUint32(exitStatus);
    channel->exitStatus = int(exitStatus);
    return true;
  }
  // A request for another channel is passed over without an answer, even if one was wanted.
  if (!ours || !wantReply) return true;
  // A keep-alive also gets an IGNORE, traffic that shows the server we are there whatever it makes of the
  // failure; any request we do not serve is answered with a failure (RFC 4254 5.4).
  if (request.containsSubstringNoCase(keepAliveRequest) && !sendIgnore(progress, log)) return false;
  DataBuffer reply;
  packByte(channelFailureType, reply);
  // The reply carries the server's number for the channel, whereas incoming messages carry the
  // client's.
  packUint32(channel->serverChannelNum, reply);
  if (!sendMessage("CHANNEL_FAILURE", reply, progress, log, false)) {
    log.logError("Error sending CHANNEL_FAILURE message");
    return false;
  }
  return true;
}

// No global request is served: each one that wants a reply gets a failure, which names no channel,
// and the others are only logged.
bool SshTransport::handleGlobalRequest(const DataBuffer& payload, ProgressMonitor* progress, LogBase& log) {
  log.logInfo("[SSH] Received GLOBAL_REQUEST");
  SshReader reader(payload, log);
  uint8_t type = 0;
  StringBuffer name;
  bool wantReply = false;
  if (!reader.readByte(type) || !reader.readString(name) || !reader.readBool(wantReply)) {
    log.logError("Error parsing global request");
    return false;
  }
  log.logData("GlobalRequestName", name.getString());
  if (!wantReply) return true;
  DataBuffer reply;
  packByte(requestFailureType, reply);
  if (!sendMessage("SSH2_MSG_REQUEST_FAILURE", reply, progress, log, false)) {
    log.logError("Error sending SSH2_MSG_REQUEST_FAILURE message to server");
    return false;
  }
  return true;
}

// Closes the connection even when the message cannot be parsed. disconnectReason_ changes only if
// the reason and the text were both read.
void SshTransport::handleDisconnect(const DataBuffer& payload, LogBase& log) {
  log.logInfo("Received DISCONNECT message");
  SshReader reader(payload, log);
  uint8_t type = 0;
  uint32_t reason = 0;
  disconnectText_.clear();
  if (reader.readByte(type) && reader.readUint32(reason) && reader.readString(disconnectText_)) {
    disconnectReason_ = int(reason);
    log.logData("DisconnectReason", disconnectText_.getString());
    transcript_.note("Reason: ", disconnectText_.getString());
  } else {
    log.logError("Error parsing disconnect");
  }
  loseConnection(log);
}

// Keeps the latest banner in banner_ and reads the language tag only to check the format. A
// malformed banner ends the wait with a failure.
bool SshTransport::handleBanner(const DataBuffer& payload, LogBase& log) {
  log.logInfo("[SSH] Received USERAUTH_BANNER");
  SshReader reader(payload, log);
  uint8_t type = 0;
  StringBuffer language;
  banner_.clear();
  if (!reader.readByte(type) || !reader.readString(banner_) || !reader.readString(language)) {
    log.logError("Error parsing banner message");
    return false;
  }
  return true;
}

// Sends an IGNORE with an empty data string, a message the receiver has to discard.
bool SshTransport::sendIgnore(ProgressMonitor* progress, LogBase& log) {
  DataBuffer ignore;
  packByte(ignoreType, ignore);
  packString("", ignore);
  if (sendMessage("IGNORE", ignore, progress, log, false)) return true;
  log.logError("Error sending IGNORE message");
  return false;
}
