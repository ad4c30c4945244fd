/*
 * Carries the IMAP conversation over one connection: it connects, optionally switches to TLS,
 * sends commands and collects their replies. runCommand sends a command in pieces, waits for the
 * server's go-ahead between them, then reads up to the line that starts with the command's tag.
 * Every reply line comes through readResponseLine, which joins literals to their line and enforces
 * the limits on size and line count. When sending or reading fails, the connection is closed, so
 * the session cannot go on from an unknown position in the stream.
 */
#include "mail/net/Imap.h"

#include <algorithm>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/ImapCommand.h"
#include "mail/net/ImapResultSet.h"

namespace {

// A size held at this cap can still take one more step of ten times plus nine without overflowing
// int64_t.
constexpr int64_t largestAnnouncement = 999999999999999;

// The size of the literal a response line announces at its end ("{123}\r\n"), or -1 when it announces
// none. Sizes past largestAnnouncement stop counting there: they are refused all the same.
int64_t announcedLiteral(const StringBuffer& line) {
  if (!line.endsWith("}\r\n")) return -1;
  const char* text = line.getString();
  // In "* 1 FETCH {12}\r\n", 16 characters long, close is 13 and open walks back from 12 to the
  // brace at 10, so the digits between them give 12.
  int close = line.getSize() - 3;
  int open = close - 1;
  while (open >= 0 && text[open] >= '0' && text[open] <= '9') --open;
  // Empty braces, or anything other than digits between them, mean that no literal is announced.
  if (open < 0 || open == close - 1 || text[open] != '{') return -1;
  int64_t size = 0;
  for (int i = open + 1; i < close; ++i) size = std::min(size * 10 + (text[i] - '0'), largestAnnouncement);
  return size;
}

}  // namespace

Imap::Imap() {
  // The read limit is in milliseconds but the connect limit is in seconds, which is why connect
  // multiplies the latter by 1000.
  connection_.setReadTimeoutMs(60000);
  connection_.setConnectTimeoutSec(60);
}

Imap::~Imap() = default;

// Counts the tag up like a four-digit number with letters for digits, starting at the right:
// "aaaz" becomes "aaba", and "zzzz" wraps round to "aaaa".
void Imap::nextTag(StringBuffer& out) {
  for (int i = 3; i >= 0; --i) {
    if (tag_[i] != 'z') {
      ++tag_[i];
      break;
    }
    tag_[i] = 'a';
  }
  out.setString(tag_);
}

bool Imap::connect(const char* host, int port, StringBuffer& greeting, ClsSocksClient* socks,
                   ClsHttpProxyClient* httpProxy, LogBase& log, ProgressMonitor* monitor) {
  if (port == 0) port = 143;
  log.logData("hostname", host);
  log.logDataLong("port", port);
  StringBuffer note("Connecting to IMAP server at ");
  note.append(host);
  note.append(":");
  note.appendInt(port);
  logInfo(note.getString());
  // Cleared first, so a failed attempt does not leave the state of an earlier session behind.
  tlsActive_ = false;
  bool connectFlag = false;
  int failReason = 0;
  if (!connection_.socketConnect(host, port, ssl_, heartbeatMs_, connection_.getConnectTimeoutSec() * 1000, log,
                                 connectFlag, monitor, failReason, socks, httpProxy)) {
    logError("Connect Failed.");
    log.logDataLong("failReason", failReason);
    return false;
  }
  tlsActive_ = ssl_;
  logResponse();
  connection_.logConnectionType(log);
  // The server speaks first in IMAP, so its greeting has to be read before any command is sent.
  if (!getResponseLine(greeting, log, monitor)) {
    log.logError("Failed to get greeting.");
    logError("Connect Failed (3)");
    return false;
  }
  logRaw(greeting.getString());
  if (greeting.beginsWith("* BYE")) {
    // The server is there but will not serve this session.
    log.logError("The IMAP server refused the session in its greeting.");
    closeQuietly();
    return false;
  }
  // When STARTTLS is asked for, the connection counts as made only if the switch succeeds.
  return !startTls_ || startTls(log, monitor);
}

bool Imap::startTls(LogBase& log, ProgressMonitor* monitor) {
  ImapResultSet result;
  bool answered = sendSimpleCommand("STARTTLS", result, log, monitor);
  StringBuffer joined;
  result.joinLines(joined);
  joined.trim2();
  log.logData("startTlsResponse", joined.getString());
  // A refusal closes the connection instead of carrying on unencrypted, since the caller asked for
  // TLS.
  if (!answered || !result.isOK(log)) {
    log.logError("The server did not accept STARTTLS.");
    closeQuietly();
    return false;
  }
  tlsActive_ = connection_.convertToTls(heartbeatMs_, uint32_t(connection_.getReadTimeoutMs()), log, monitor);
  if (!tlsActive_) closeQuietly();
  return tlsActive_;
}

void Imap::closeIfConnected(ProgressMonitor*) {
  logInfo("Disconnecting if already connected.");
  closeQuietly();
}

void Imap::disconnect(ProgressMonitor*) {
  logInfo("Disconnecting...");
  closeQuietly();
}

void Imap::closeQuietly() {
  // Closing often follows an error that is already logged, so messages from the close itself are
  // dropped.
  LogNull quiet;
  connection_.closeConnection(true, heartbeatMs_, quiet);
}

bool Imap::sendCommand(const uint8_t* bytes, uint32_t count, LogBase& log, ProgressMonitor* monitor) {
  uint32_t idleMs = uint32_t(connection_.getReadTimeoutMs());
  if (connection_.SendBytes2(bytes, count, chunkSize_, heartbeatMs_, idleMs, log, monitor)) return true;
  logError("Failed to send to IMAP server.");
  // Part of the command may already have gone out, so the connection is given up rather than
  // reused.
  closeQuietly();
  return false;
}

bool Imap::sendLine(const StringBuffer& line, LogBase& log, ProgressMonitor* monitor) {
  return sendCommand(reinterpret_cast<const uint8_t*>(line.getString()), uint32_t(line.getSize()), log, monitor);
}

void Imap::logReadOutcome(bool timedOut, bool aborted, bool fatalError, LogBase& log) {
  if (timedOut) log.logError("Timeout getting IMAP server response.");
  if (aborted) log.logError("Read from IMAP server aborted by app.");
  if (fatalError) log.logError("Failed to read response from IMAP server.");
}

bool Imap::getResponseLine(StringBuffer& line, LogBase& log, ProgressMonitor* monitor) {
  bool timedOut = false, aborted = false, fatalError = false, closed = false;
  uint32_t idleMs = uint32_t(connection_.getReadTimeoutMs());
  bool ok =
      connection_.receiveLine("\r\n", line, heartbeatMs_, idleMs, log, monitor, timedOut, aborted, fatalError, closed);
  logReadOutcome(timedOut, aborted, fatalError, log);
  if (ok && !timedOut && !aborted && !fatalError) {
    // One pass can leave a new match: "\r\r\r\n" first becomes "\r\r\n" and then "\r\n". The loop
    // runs until nothing is replaced.
    while (line.replaceAllOccurances("\r\r\n", "\r\n") != 0) {
    }
    return true;
  }
  logError("Failed to get command response on socket");
  closeQuietly();
  return false;
}

// Reads exactly size bytes and appends them to line. Line ends inside a literal are plain data, so
// getResponseLine could not be used for this.
bool Imap::readLiteral(uint32_t size, StringBuffer& line, LogBase& log, ProgressMonitor* monitor) {
  bool timedOut = false, aborted = false, fatalError = false, closed = false;
  uint32_t idleMs = uint32_t(connection_.getReadTimeoutMs());
  DataBuffer literal;
  bool ok = connection_.receiveCount(size, literal, heartbeatMs_, idleMs, log, monitor, timedOut, aborted, fatalError,
                                     closed);
  logReadOutcome(timedOut, aborted, fatalError, log);
  if (!ok || timedOut || aborted || fatalError) {
    log.logError("Failed to read a literal of the IMAP response.");
    logError("Failed to get command response on socket");
    closeQuietly();
    return false;
  }
  // The line is text for every reader after this one.
  literal.replaceChar(0, ' ');
  line.appendDataBuffer(literal);
  return true;
}

// Ends a response that breaks a limit. The unread rest would be taken for the answer to the next
// command, so the connection is closed; the result is false so that callers can return it
// directly.
bool Imap::refuseResponse(const char* reason, LogBase& log) {
  log.logError(reason);
  logError(reason);
  closeQuietly();
  return false;
}

// Reads one logical line: a text line, then for each literal announced at its end the literal's
// bytes and the text that follows. The literals stay embedded in line.
bool Imap::readResponseLine(const ImapResultSet& result, StringBuffer& line, LogBase& log, ProgressMonitor* monitor) {
  if (result.lineCount() >= maxResponseLines) return refuseResponse("The IMAP response has too many lines.", log);
  if (!getResponseLine(line, log, monitor)) return false;
  for (;;) {
    // Counts the lines already in the result plus this one, including literals joined to it so
    // far, so the limit holds for the whole response.
    uint64_t size = result.byteCount() + uint64_t(line.getSize());
    if (size > maxResponseBytes) return refuseResponse("The IMAP response is too large.", log);
    int64_t literal = announcedLiteral(line);
    if (literal < 0) return true;
    // The announced size is checked before a byte of the literal is read, so a huge number is
    // refused without allocating room for it.
    if (size + uint64_t(literal) > maxResponseBytes) {
      log.logDataInt64("literalSize", literal);
      return refuseResponse("The IMAP server announced a literal larger than a response may be.", log);
    }
    StringBuffer rest;
    if (!readLiteral(uint32_t(literal), line, log, monitor) || !getResponseLine(rest, log, monitor)) return false;
    // The rest may itself end in another announcement, so the loop looks at the joined line again.
    line.appendSb2(rest);
  }
}

bool Imap::getCompleteResponse(const char* tag, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor) {
  logResponse();
  StringBuffer tagged(tag);
  // The space keeps a longer word that merely begins with the tag from ending the response.
  tagged.append(" ");
  for (;;) {
    // Checked before each line, so an abort also takes effect during a long response that keeps
    // arriving.
    if (monitor != nullptr && monitor->abortCheck(heartbeatMs_)) {
      log.logError("Aborted when getting response lines from IMAP server.");
      logError("Aborted when getting response lines from IMAP server.");
      disconnect(monitor);
      return false;
    }
    StringBuffer* line = new StringBuffer();
    if (!readResponseLine(result, *line, log, monitor)) {
      // Until addLine takes the line over, it belongs to this function and has to be freed here.
      delete line;
      log.logError("Failed to get next response line from IMAP server.");
      logError("Failed to get next response line from IMAP server.");
      return false;
    }
    logRaw(line->getString());
    result.addLine(line);
    // The tagged line is stored like the others before the loop ends, so the result also holds the
    // server's final verdict.
    if (line->beginsWith(tagged.getString())) return true;
  }
}

// Waits for the go-ahead before the next piece of a command. True with continued set means send
// on; true without it means the server has already given its tagged answer. False means the read
// failed.
bool Imap::awaitContinuation(ImapResultSet& result, bool& continued, LogBase& log, ProgressMonitor* monitor) {
  StringBuffer tagged(result.getTag());
  tagged.append(" ");
  for (;;) {
    StringBuffer line;
    if (!readResponseLine(result, line, log, monitor)) return false;
    logRaw(line.getString());
    // The continuation line is kept in lastContinuation_ and not in the result, while other lines
    // that arrive before it are stored as part of the response.
    if (line.beginsWith("+")) {
      continued = true;
      lastContinuation_.setSb(line);
      return true;
    }
    // The result takes over a heap object, so it gets a copy of the local line.
    result.addLine(new StringBuffer(line));
    if (line.beginsWith(tagged.getString())) {
      continued = false;
      return true;
    }
  }
}

bool Imap::sendPieces(const ImapCommand& command, ImapResultSet& result, bool& answered, LogBase& log,
                      ProgressMonitor* monitor) {
  answered = false;
  const auto& pieces = command.pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    if (!sendCommand(reinterpret_cast<const uint8_t*>(piece.data()), uint32_t(piece.size()), log, monitor))
      return false;
    // No go-ahead is awaited after the last piece; what follows it is the response itself, which
    // runCommand reads.
    if (i + 1 == pieces.size()) break;
    bool continued = false;
    if (!awaitContinuation(result, continued, log, monitor)) return false;
    answered = !continued;
    // A tagged answer before the last piece ends the command early, and sending the rest would
    // make the server read it as new commands.
    if (answered) break;
  }
  return true;
}

bool Imap::runCommand(const ImapCommand& command, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor) {
  bool answered = false;
  if (!sendPieces(command, result, answered, log, monitor)) return false;
  // If the tagged line has already come, reading on would wait for an answer that is not due. True
  // means only that the server answered; whether it accepted the command is for the caller to
  // check in the result, as startTls does with isOK.
  return answered || getCompleteResponse(result.getTag().getString(), result, log, monitor);
}
