/*
 * Runs channels on top of the transport's packets: opens them, moves data both ways under flow
 * control and ends them. Opening comes first, because it fills in the server's channel number and
 * limits that later messages use. Sending spends serverWindowLeft and waits for an adjust once it
 * is 0, while receiving spends localWindowLeft and refills it. Messages that arrived during
 * another wait sit in queue_, so the waits for data and for window look there before they read the
 * socket. A channel is finished when CLOSE has gone both ways, which closeSent and closeReceived
 * record.
 */
#include <algorithm>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"

namespace {

constexpr uint8_t disconnectType = 1;
constexpr uint8_t openType = 90;
constexpr uint8_t openConfirmationType = 91;
constexpr uint8_t windowAdjustType = 93;
constexpr uint8_t dataType = 94;
constexpr uint8_t eofType = 96;
constexpr uint8_t closeType = 97;
// Once our window has fallen to this many bytes or fewer, takeChannelData tops it up.
constexpr uint32_t windowRefillMark = 32768;
constexpr uint32_t windowWaitMs = 30000;
constexpr uint32_t byApplication = 11;

// The most data one CHANNEL_DATA may carry: the caller's piece less room for the packet's framing,
// never more than the server's window or largest packet.
uint32_t nextPieceSize(const SshChannel& channel, uint32_t largestPiece, uint32_t left) {
  // A piece of 32768 becomes 32704. Anything below 1024, even 0, gives 960, so the subtraction
  // cannot wrap around.
  uint32_t piece = largestPiece < 1024 ? 960 : largestPiece - 64;
  return std::min({piece, left, channel.serverWindowLeft, channel.serverMaxPacket});
}

}  // namespace

// Sends CHANNEL_OPEN and waits for the answer. A confirmation fills in the server's side of the
// channel; a refusal fills failCode and failText. When it fails before a refusal is read, failCode
// is still 0 and failText empty, and the status or the log tells more.
bool SshTransport::openChannel(SshChannel& channel, uint32_t& failCode, StringBuffer& failText, SshReadStatus& status,
                               ProgressMonitor* progress, LogBase& log) {
  failCode = 0;
  failText.clear();
  DataBuffer open;
  packByte(openType, open);
  packString(channel.channelType.getString(), open);
  packUint32(channel.clientChannelNum, open);
  packUint32(channel.initialWindow, open);
  packUint32(channel.maxPacket, open);
  // This channel type carries four more fields, which must follow the common ones in this order:
  // target host and port, then originator address and port.
  if (channel.channelType.equals("direct-tcpip")) {
    StringBuffer originator;
    int originatorPort = 0;
    socket_.getSockName(originator, originatorPort, log);
    packString(channel.targetHost.getString(), open);
    packUint32(uint32_t(channel.targetPort), open);
    packString(originator.getString(), open);
    packUint32(uint32_t(originatorPort), open);
  }
  if (!sendMessage("CHANNEL_OPEN", open, progress, log, false)) {
    log.logError("Error sending open channel request");
    return false;
  }
  DataBuffer reply;
  if (!readMessage(channelOpenReply, 0, 0, &channel, reply, status, progress, log)) return false;
  SshReader reader(reply, log);
  uint8_t type = 0;
  uint32_t recipient = 0;
  reader.readByte(type);
  reader.readUint32(recipient);
  if (type == openConfirmationType) {
    if (!reader.readUint32(channel.serverChannelNum) || !reader.readUint32(channel.serverInitialWindow) ||
        !reader.readUint32(channel.serverMaxPacket)) {
      log.logError("Error parsing channel open response");
      return false;
    }
    // A largest packet of 0 would let no data through ever: the channel is of no use.
    if (channel.serverMaxPacket == 0) {
      log.logError("The server confirmed the channel with a largest packet of 0 bytes.");
      return false;
    }
    // A window of 0 means no data until the server adjusts it, never a window without a limit.
    channel.serverWindowLeft = channel.serverInitialWindow;
    // The list holds our own number, since that is what the server puts in the recipient field.
    // Messages for a channel that is not listed are dropped instead of queued.
    openChannels_.push_back(channel.clientChannelNum);
    return true;
  }
  if (!reader.readUint32(failCode) || !reader.readString(failText)) log.logError("Error parsing channel open failure");
  log.logError("The server refused to open the channel.");
  log.logDataLong("failCode", int32_t(failCode));
  log.logData("failText", failText.getString());
  return false;
}

// Makes sure at least one byte may be sent. Adjusts already in the queue are applied first,
// because they will not come from the socket again and waiting for them there could end in a
// time-out.
bool SshTransport::waitForWindow(SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  SshReadStatus status;
  DataBuffer ignored;
  applyQueuedWindowAdjusts(channel, log);
  // The window itself is tested, not the arrival of a message, so an adjust that leaves it at 0
  // leads to another wait. Each read may idle for 30 seconds, with no limit on the total.
  while (channel.serverWindowLeft == 0) {
    if (channel.closeReceived || channel.eofReceived || connectionLost_ ||
        !readMessage(windowAdjust, windowWaitMs, 0, &channel, ignored, status, progress, log)) {
      log.logError("Failed to read WINDOW_ADJUST..");
      return false;
    }
  }
  return true;
}

// Cuts the bytes into pieces and sends each as its own message, waiting whenever the window is
// used up. With 100000 bytes, a largest piece of 32768 and enough room at the server, it sends
// three pieces of 32704 and one of 1888. After a failure, earlier pieces may already have gone
// out.
bool SshTransport::channelSendData(SshChannel& channel, const uint8_t* bytes, uint32_t count, uint32_t largestPiece,
                                   ProgressMonitor* progress, LogBase& log) {
  for (uint32_t sent = 0; sent < count;) {
    if (channel.serverWindowLeft == 0 && !waitForWindow(channel, progress, log)) return false;
    uint32_t piece = nextPieceSize(channel, largestPiece, count - sent);
    // The window and the rest are above 0 here, so only a largest packet of 0 leads to this.
    // Without the check the loop would send empty messages forever.
    if (piece == 0) {
      log.logError("The channel allows no data piece of even one byte.");
      return false;
    }
    DataBuffer data;
    packByte(dataType, data);
    packUint32(channel.serverChannelNum, data);
    packBinaryString(bytes + sent, piece, data);
    if (!sendMessage("CHANNEL_DATA", data, progress, log, false)) {
      log.logError("Error sending data");
      return false;
    }
    // Only the data bytes count against the window, not the framing. The piece was capped by the
    // window, so this cannot go below 0.
    channel.serverWindowLeft -= piece;
    sent += piece;
  }
  return true;
}

// Gives the server back what it has used, so that the window is full again. With an initial window
// of 131072 and 30000 left, the amount is 101072.
bool SshTransport::sendWindowAdjust(SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  uint32_t amount = channel.initialWindow - channel.localWindowLeft;
  channel.localWindowLeft = channel.initialWindow;
  DataBuffer adjust;
  packByte(windowAdjustType, adjust);
  packUint32(channel.serverChannelNum, adjust);
  packUint32(amount, adjust);
  if (!sendMessage("WINDOW_ADJUST", adjust, progress, log, false)) {
    log.logError("Error sending window-adjust request");
    return false;
  }
  return true;
}

// Takes out the adjusts meant for this channel and leaves the other messages in their order. Only
// the branch that keeps a message increments the iterator; after a removal the loop relies on
// dequeue to move it on.
void SshTransport::applyQueuedWindowAdjusts(SshChannel& channel, LogBase& log) {
  for (auto it = queue_.begin(); it != queue_.end();) {
    uint32_t recipient = 0;
    bool adjustsOurs = SshReader::messageType(**it) == windowAdjustType &&
                       SshReader::recipientChannel(**it, recipient) && recipient == channel.clientChannelNum;
    if (!adjustsOurs) {
      ++it;
      continue;
    }
    std::unique_ptr<DataBuffer> adjust = dequeue(it);
    handleWindowAdjust(*adjust, &channel, log);
  }
}

// Extended data and window adjusts do not count. The test must stay the same as the one in
// takeQueued, or a caller would be told of a message that the read then does not find.
bool SshTransport::hasQueuedFor(const SshChannel& channel) const {
  for (const std::unique_ptr<DataBuffer>& payload : queue_) {
    uint32_t recipient = 0;
    uint32_t type = SshReader::messageType(*payload);
    if (SshReader::recipientChannel(*payload, recipient) && recipient == channel.clientChannelNum &&
        (type == dataType || type == eofType || type == closeType))
      return true;
  }
  return false;
}

// Takes the oldest match, so data queued ahead of an EOF or CLOSE is delivered before the end is
// seen.
bool SshTransport::takeQueued(const SshChannel& channel, DataBuffer& payload) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    uint32_t recipient = 0;
    uint32_t type = SshReader::messageType(**it);
    if (SshReader::recipientChannel(**it, recipient) && recipient == channel.clientChannelNum &&
        (type == dataType || type == eofType || type == closeType)) {
      payload.append(*dequeue(it));
      return true;
    }
  }
  return false;
}

// Appends the data of one CHANNEL_DATA message and charges it to our window. If the refill cannot
// be sent the result is false, although the data has already been appended.
bool SshTransport::takeChannelData(SshChannel& channel, const DataBuffer& payload, DataBuffer& data,
                                   ProgressMonitor* progress, LogBase& log) {
  SshReader reader(payload, log);
  uint8_t type = 0;
  uint32_t recipient = 0;
  DataBuffer received;
  if (!reader.readByte(type) || !reader.readUint32(recipient) || !reader.readBinaryString(received)) {
    log.logError("Failed to parse data payload");
    return false;
  }
  // A server that sends past the window it was given breaks the flow control it agreed to.
  if (received.getSize() > channel.localWindowLeft) {
    log.logError("The server sent more channel data than the window allows.");
    return false;
  }
  data.append(received);
  channel.localWindowLeft -= received.getSize();
  // The refill starts at the mark itself: with 32769 bytes left nothing is sent, with 32768 the
  // window is filled up.
  return channel.localWindowLeft > windowRefillMark || sendWindowAdjust(channel, progress, log);
}

// Queued messages are older than anything still on the socket, so they go first to keep the byte
// stream in order. One call delivers at most one data message.
bool SshTransport::readChannelData(SshChannel& channel, uint32_t totalTimeoutMs, uint32_t idleTimeoutMs,
                                   DataBuffer& data, bool& eofSeen, bool& closeSeen, SshReadStatus& status,
                                   ProgressMonitor* progress, LogBase& log) {
  status = SshReadStatus();
  for (;;) {
    DataBuffer payload;
    bool queued = takeQueued(channel, payload);
    if (!queued && !readMessage(channelData, idleTimeoutMs, totalTimeoutMs, &channel, payload, status, progress, log))
      return false;
    uint32_t type = SshReader::messageType(payload);
    // Only an end taken from the queue is handled here. This has to come before the flags are
    // copied below, so that eofSeen and closeSeen include the message just taken.
    if (queued && (type == eofType || type == closeType) && !handleChannelEnd(uint8_t(type), channel, progress, log))
      return false;
    eofSeen = channel.eofReceived;
    closeSeen = channel.closeReceived;
    if (type == dataType) return takeChannelData(channel, payload, data, progress, log);
    if (type == eofType || type == closeType) return false;
    // Extended data (stderr of a command) has no place in a tunnel; it is passed over.
  }
}

// Ends only our direction: data from the server can still be read afterwards.
bool SshTransport::channelSendEof(SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  DataBuffer eof;
  packByte(eofType, eof);
  packUint32(channel.serverChannelNum, eof);
  if (!sendMessage("CHANNEL_EOF", eof, progress, log, false)) {
    log.logError("Error sending EOF");
    return false;
  }
  log.logInfo("Sent SSH Channel EOF");
  transcript_.note("svrChannel=", channel.serverChannelNum);
  return true;
}

bool SshTransport::channelSendClose(SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  if (channel.closeSent) {
    log.logError("Sending CHANNEL_CLOSE again?");
    log.logDataLong("channelNum", int32_t(channel.clientChannelNum));
  }
  DataBuffer close;
  packByte(closeType, close);
  packUint32(channel.serverChannelNum, close);
  if (!sendMessage("CHANNEL_CLOSE", close, progress, log, false)) {
    log.logError("Error sending CLOSE");
    return false;
  }
  // The flag must be set before forgetIfFinished, which decides from the channel's state whether
  // both sides have closed it.
  channel.closeSent = true;
  forgetIfFinished(channel);
  log.logInfo("Sent SSH Channel CLOSE");
  transcript_.note("svrChannel=", channel.serverChannelNum);
  return true;
}

// If our CLOSE has already gone, neither EOF nor CLOSE is sent again and only the wait remains.
// The disconnected flag is set on failure too, so a caller can tell a lost connection from a
// channel that would not close.
bool SshTransport::closeChannel(SshChannel& channel, bool& disconnected, ProgressMonitor* progress, LogBase& log) {
  bool closing =
      channel.closeSent || (channelSendEof(channel, progress, log) && channelSendClose(channel, progress, log));
  bool closed = closing && waitForClose(channel, progress, log);
  disconnected = connectionLost_;
  return closed;
}

bool SshTransport::waitForClose(SshChannel& channel, ProgressMonitor* progress, LogBase& log) {
  while (!channel.closeReceived) {
    if (connectionLost_) return false;
    // Remembering the EOF state tells progress from failure. The read that meets EOF returns false
    // but changes the flag, so the loop goes on to wait for CLOSE. A time-out changes nothing and
    // ends the wait.
    bool eofBefore = channel.eofReceived;
    DataBuffer ignored;
    bool eofSeen = false;
    bool closeSeen = false;
    SshReadStatus status;
    // A read ends without data at the server's EOF and CLOSE; any other ending is a failure.
    if (!readChannelData(channel, 0, 0, ignored, eofSeen, closeSeen, status, progress, log) && !channel.closeReceived &&
        channel.eofReceived == eofBefore)
      return false;
  }
  return true;
}

// Looks at the socket only; messages already read into the queue do not make it return, so
// hasQueuedFor has to be asked first.
bool SshTransport::waitForData(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError,
                               bool& aborted, bool& timedOut, LogBase& log) {
  return socket_.waitReadable(heartbeatMs, timeoutMs, progress, fatalError, aborted, timedOut, log);
}

// Tells the server that we are leaving, with a reason code, a text and its language tag. The
// socket is not closed here.
bool SshTransport::disconnect(ProgressMonitor* progress, LogBase& log) {
  DataBuffer message;
  packByte(disconnectType, message);
  packUint32(byApplication, message);
  packString("disconnect by application", message);
  packString("en", message);
  if (!sendMessage("DISCONNECT", message, progress, log, false)) {
    log.logError("Error sending disconnect");
    return false;
  }
  log.logInfo("Sent disconnect");
  return true;
}
