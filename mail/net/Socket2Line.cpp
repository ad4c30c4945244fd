#include <cstring>

#include "mail/core/LogNull.h"
#include "mail/net/Socket2.h"

namespace {

constexpr uint32_t lineReadChunk = 2048;

int findDelimiter(const StringBuffer& text, const char* delimiter, int from) {
  const char* found = std::strstr(text.getString() + from, delimiter);
  return found == nullptr ? -1 : int(found - text.getString());
}

}  // namespace

bool Socket2::cutLineAt(const char* delimiter, int searchFrom, StringBuffer& out) {
  int position = findDelimiter(out, delimiter, searchFrom);
  if (position < 0) return false;
  int end = position + int(std::strlen(delimiter));
  pending_.appendBytes(out.getString() + end, uint32_t(out.getSize() - end));
  out.shorten(out.getSize() - end);
  return true;
}

bool Socket2::receiveLine(const char* delimiter, StringBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                          ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                          bool& connectionClosed) {
  out.clear();
  timedOut = aborted = fatalError = connectionClosed = false;
  int delimiterLength = int(std::strlen(delimiter));
  out.appendDataBuffer(pending_);
  pending_.clear();
  if (cutLineAt(delimiter, 0, out)) return true;
  LogNull quiet;
  DataBuffer received;
  while (isConnected(quiet)) {
    int searchFrom = out.getSize() > delimiterLength ? out.getSize() - delimiterLength : 0;
    received.clear();
    bool ok = ReceiveBytes(received, lineReadChunk, heartbeatMs, idleMs, log, progress, timedOut, aborted, fatalError,
                           connectionClosed);
    // A NUL would end the text early for every reader of the line.
    received.replaceChar(0, ' ');
    out.appendDataBuffer(received);
    if (aborted || fatalError) return false;
    if (cutLineAt(delimiter, searchFrom, out)) return true;
    if (!ok) return false;
  }
  return false;
}
