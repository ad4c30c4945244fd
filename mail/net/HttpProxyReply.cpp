/*
 * Reads a proxy's answer to CONNECT into one text buffer and picks the status number out of its
 * first line. The text is appended to reply, and httpProxyStatus looks at the start of the buffer,
 * so callers pass an empty one.
 */
#include "mail/net/HttpProxyReply.h"

#include <cstdlib>
#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/net/ChunkedProxyResponse.h"
#include "mail/net/ZuradidSocket.h"

bool readHttpProxyReply(ZuradidSocket& socket, uint32_t heartbeatMs, ProgressMonitor* progress, const char* failureText,
                        LogBase& log, StringBuffer& reply) {
  DataBuffer header;
  if (!socket.readUntilBlankLine(header, heartbeatMs, log, progress)) {
    log.logError(failureText);
    log.logDataLong("numBytesReceived", int32_t(header.getSize()));
    return false;
  }
  reply.appendDataBuffer(header);
  StringBuffer trimmed;
  // The log gets a trimmed copy, because reply itself must keep its blank line for later readers.
  trimmed.append(reply.getString());
  trimmed.trim2();
  log.logData("ConnectResponseHeader", trimmed.getString());
  // Without this header the function returns at once and reads nothing past the blank line.
  if (!reply.containsSubstringNoCase("Transfer-Encoding: Chunked")) return true;
  log.logInfo("Reading chunked HTTP proxy response...");
  DataBuffer body;
  if (!readChunkedProxyResponse(socket, heartbeatMs, progress, log, body)) {
    log.logError("Failed to read chunked response.");
    return false;
  }
  reply.appendDataBuffer(body);
  log.logInfo("Finished receiving chunked response.");
  return true;
}

int httpProxyStatus(const StringBuffer& reply, LogBase& log) {
  StringBuffer firstLine;
  firstLine.append(reply.getString());
  firstLine.chopAtChar('\r');
  log.logData("firstLine", firstLine.getString());
  const char* space = strchr(firstLine.getString(), ' ');
  // For "HTTP/1.1 407 Denied" the number is read from behind the first space, and atoi stops at
  // the next one, giving 407.
  return space != nullptr ? atoi(space + 1) : 0;
}
