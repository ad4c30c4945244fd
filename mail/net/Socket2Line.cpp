/*
 * Reads delimited lines and counted blocks from one connection, with pending_ as the shared store
 * for bytes that arrived beyond what a read asked for. Both readers drain pending_ first, then
 * call ReceiveBytes, and put any surplus back, so the next read starts where the last one ended. A
 * line over the size limit ends the connection.
 */
#include <algorithm>
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/net/Socket2.h"

namespace {

constexpr uint32_t lineReadChunk = 2048;
constexpr uint32_t countReadChunk = 32768;

int findDelimiter(const StringBuffer& text, const char* delimiter, int from) {
  const char* found = std::strstr(text.getString() + from, delimiter);
  return found == nullptr ? -1 : int(found - text.getString());
}

// Where the first delimiter in the bytes ends, or 0 when they hold none.
uint32_t endOfFirstDelimiter(const DataBuffer& bytes, const char* delimiter) {
  const uint8_t* begin = bytes.getData();
  const uint8_t* end = begin + bytes.getSize();
  size_t length = std::strlen(delimiter);
  const uint8_t* found = std::search(begin, end, delimiter, delimiter + length);
  return found == end ? 0 : uint32_t(found - begin + length);
}

}  // namespace

// receiveLine has taken everything out of pending_ before it calls this, so the tail appended here
// is next in stream order. With CRLF as the delimiter, "OK", CRLF, "NEX" leaves "OK" and its CRLF
// in out and "NEX" in pending_.
bool Socket2::cutLineAt(const char* delimiter, int searchFrom, StringBuffer& out) {
  int position = findDelimiter(out, delimiter, searchFrom);
  if (position < 0) return false;
  int end = position + int(std::strlen(delimiter));
  pending_.appendBytes(out.getString() + end, uint32_t(out.getSize() - end));
  out.shorten(out.getSize() - end);
  return true;
}

// The rest of the line may still be on its way, and a later read would start in the middle of it,
// so the connection is closed. The result is false in every case, which lets receiveLine return it
// directly.
bool Socket2::refuseLongLine(StringBuffer& out, bool& fatalError, LogBase& log) {
  log.logError("The line from the server is too long.");
  log.logDataLong("maxLineBytes", maxLineBytes);
  fatalError = true;
  out.clear();
  LogNull quiet;
  closeConnection(false, 0, quiet);
  return false;
}

bool Socket2::receiveLine(const char* delimiter, StringBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                          ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                          bool& connectionClosed) {
  out.clear();
  timedOut = aborted = fatalError = connectionClosed = false;
  int delimiterLength = int(std::strlen(delimiter));
  // Lines that arrived together are served from pending without moving the rest each time.
  uint32_t lineEnd = endOfFirstDelimiter(pending_, delimiter);
  uint32_t taken = lineEnd != 0 ? lineEnd : pending_.getSize();
  out.appendN(reinterpret_cast<const char*>(pending_.getData()), int(taken));
  pending_.removeFromStart(taken);
  if (out.getSize() > maxLineBytes) return refuseLongLine(out, fatalError, log);
  if (lineEnd != 0) return true;
  LogNull quiet;
  DataBuffer received;
  while (isConnected(quiet)) {
    // A delimiter can be split between two reads, so the search backs up by its length: with 10
    // bytes held and a 2-byte delimiter it starts at 8 and finds a pair at 9 and 10.
    int searchFrom = out.getSize() > delimiterLength ? out.getSize() - delimiterLength : 0;
    received.clear();
    bool ok = ReceiveBytes(received, lineReadChunk, heartbeatMs, idleMs, log, progress, timedOut, aborted, fatalError,
                           connectionClosed);
    // A NUL would end the text early for every reader of the line.
    received.replaceChar(0, ' ');
    out.appendDataBuffer(received);
    if (aborted || fatalError) return false;
    bool found = cutLineAt(delimiter, searchFrom, out);
    // Tested after the cut, so bytes behind the delimiter don't count towards the limit.
    if (out.getSize() > maxLineBytes) return refuseLongLine(out, fatalError, log);
    // A complete line counts even when the read that finished it returned false.
    if (found) return true;
    if (!ok) return false;
  }
  return false;
}

// Appends to out without clearing it, unlike receiveLine. A count of 0 succeeds without a read.
bool Socket2::receiveCount(uint32_t count, DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                           ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                           bool& connectionClosed) {
  timedOut = aborted = fatalError = connectionClosed = false;
  uint32_t fromPending = std::min(count, pending_.getSize());
  out.appendRange(pending_, 0, fromPending);
  pending_.removeFromStart(fromPending);
  uint32_t wanted = count - fromPending;
  LogNull quiet;
  DataBuffer received;
  while (wanted > 0 && isConnected(quiet)) {
    received.clear();
    // For a count of 40000 with 100 bytes pending, 39900 are wanted: the first read asks for 32768
    // and, if that is filled, the second for 7132.
    bool ok = ReceiveBytes(received, std::min(wanted, countReadChunk), heartbeatMs, idleMs, log, progress, timedOut,
                           aborted, fatalError, connectionClosed);
    // A TLS record may bring more than the literal; the rest belongs to the next read.
    uint32_t used = std::min(wanted, received.getSize());
    out.appendRange(received, 0, used);
    pending_.appendRange(received, used, received.getSize() - used);
    wanted -= used;
    if (aborted || fatalError) return false;
    // Leaves the verdict to the final test, so a failed read that still delivered the last wanted
    // bytes is a success.
    if (!ok) break;
  }
  return wanted == 0;
}
