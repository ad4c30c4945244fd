/*
 * Negotiates an NTLM-authenticated CONNECT with an HTTP proxy in two requests on one connection.
 * The first request carries the Type 1 message, and the reply's Proxy-Authenticate header yields
 * the challenge. From that the Type 3 message is made for the second request, whose status decides
 * the result. Each step runs only if the one before it succeeded, and the socket is left connected
 * to the proxy when the tunnel is granted.
 */
#include "mail/net/ProxyConnectNtlm.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/OsServices.h"
#include "mail/core/XString.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/HttpProxyReply.h"
#include "mail/net/ProxyExchange.h"
#include "mail/net/ZuradidSocket.h"

namespace {

constexpr uint32_t largestSkippedBody = 1024 * 1024;
// Must stay in lower case, because it is searched for in a lower-cased copy of the reply. The
// blank at its end keeps a bare "NTLM" offer without a token from matching.
const char challengeHeader[] = "proxy-authenticate: ntlm ";

void setUpNtlm(ClsNtlm& ntlm, XString& username, XString& password, XString& domain) {
  ntlm.setUsername(username);
  ntlm.setPassword(password);
  ntlm.setDomain(domain);
  StringBuffer computer;
  getComputerName(computer);
  // Without a computer name the workstation is simply not set.
  if (computer.getSize() != 0) {
    XString workstation;
    workstation.setFromUtf8(computer.getString());
    ntlm.setWorkstation(workstation);
  }
}

// Stops right after the message, without a line end. sendRequest adds the line end and the blank
// line that closes the header to the real request only, so the logged text has neither.
void buildRequest(const StringBuffer& targetHost, int targetPort, const char* message, StringBuffer& out) {
  out.append("CONNECT ");
  out.append(targetHost.getString());
  out.appendChar(':');
  out.appendInt(targetPort);
  out.append(" HTTP/1.1\r\nConnection: Keep-Alive\r\nProxy-Connection: Keep-Alive\r\nHost: ");
  out.append(targetHost.getString());
  out.append("\r\nProxy-Authorization: NTLM ");
  out.append(message);
}

// The messages carry the user's name and the proof of the password, so the log shows the request without.
bool sendRequest(ProxyExchange& exchange, const StringBuffer& targetHost, int targetPort, StringBuffer& message,
                 LogBase& log) {
  StringBuffer logged;
  buildRequest(targetHost, targetPort, "(not logged)", logged);
  log.logData("ConnectRequest", logged.getString());
  StringBuffer request;
  buildRequest(targetHost, targetPort, message.getString(), request);
  request.append("\r\n\r\n");
  bool sent = exchange.send(request.getString());
  // The request and the caller's message are both wiped, whether or not the send succeeded. The
  // error is logged only afterwards.
  request.secureClear();
  message.secureClear();
  if (!sent) log.logError("Failed to send CONNECT request.");
  return sent;
}

// Changes ASCII letters one for one, so an offset found in the lower-cased copy is also valid in
// the original text.
std::string lowerCase(const char* text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return lower;
}

// The challenge stays on the same connection, so the body of the 407 that carries it must be read away.
bool skipContentBody(const StringBuffer& reply, ProxyExchange& exchange, LogBase& log) {
  std::string header = lowerCase(reply.getString());
  size_t at = header.find("\r\ncontent-length:");
  // A reply without this header counts as having no body.
  if (at == std::string::npos) return true;
  // 17 is the length of the search text including its line break. strtol skips the blank and stops
  // at the line end, so "Content-Length: 312" gives 312.
  long length = strtol(header.c_str() + at + 17, nullptr, 10);
  // Bounds the memory that a proxy's header can make this function allocate. A length of 1048576
  // is still accepted, 1048577 is not.
  if (length < 0 || uint32_t(length) > largestSkippedBody) {
    log.logError("The proxy's challenge has a body of an unusable length.");
    return false;
  }
  std::vector<uint8_t> body(size_t(length) + 1);
  return length == 0 || exchange.readExact(body.data(), uint32_t(length));
}

// The text behind "Proxy-Authenticate: NTLM " up to the end of its line; false when there is none.
bool findChallenge(const StringBuffer& reply, StringBuffer& challenge) {
  std::string text(reply.getString());
  size_t at = lowerCase(text.c_str()).find(challengeHeader);
  if (at == std::string::npos) return false;
  // The token is cut from the original text, as base64 depends on case. sizeof counts the
  // terminating NUL, hence the 1 taken off. If no line end follows, the rest of the reply is
  // taken.
  at += sizeof(challengeHeader) - 1;
  challenge.append(text.substr(at, text.find_first_of("\r\n", at) - at).c_str());
  challenge.trim2();
  return challenge.getSize() != 0;
}

bool readChallenge(ZuradidSocket& socket, ProxyExchange& exchange, uint32_t heartbeatMs, ProgressMonitor* progress,
                   LogBase& log, StringBuffer& challenge) {
  log.logInfo("Receiving NTLM TYPE2 message from proxy...");
  StringBuffer reply;
  if (!readHttpProxyReply(socket, heartbeatMs, progress, "Failed to read CONNECT NTLM TYPE1 response.", log, reply))
    return false;
  // The presence of a challenge decides here, not the status code; the whole reply is logged when
  // there is none.
  if (!findChallenge(reply, challenge)) {
    log.logError("Error response from CONNECT request. (2)");
    log.logData("ConnectResponse", reply.getString());
    return false;
  }
  log.logData("NtlmChallenge", challenge.getString());
  return reply.containsSubstringNoCase("Transfer-Encoding: Chunked") || skipContentBody(reply, exchange, log);
}

bool tunnelGranted(ZuradidSocket& socket, uint32_t heartbeatMs, ProgressMonitor* progress, LogBase& log) {
  StringBuffer reply;
  if (!readHttpProxyReply(socket, heartbeatMs, progress, "Failed to read CONNECT response.", log, reply)) return false;
  log.logData("Type3Response", reply.getString());
  int status = httpProxyStatus(reply, log);
  // Any 2xx status opens the tunnel. Another 407 at this point ends the attempt, as there is no
  // further round.
  if (status >= 200 && status <= 299) return true;
  log.logError("HTTP proxy refused the NTLM credentials.");
  log.logDataLong("statusCode", status);
  return false;
}

}  // namespace

bool ProxyConnectNtlm(const StringBuffer& proxyHost, int proxyPort, const StringBuffer& targetHost, int targetPort,
                      const char* clientBindIp, XString& username, XString& password, XString& domain,
                      ZuradidSocket& socket, uint32_t heartbeatMs, uint32_t connectTimeoutMs, bool& connectFlag,
                      int& failReason, ProgressMonitor* progress, LogBase& log) {
  LogContextScope context(log, "ProxyConnectNtlm", true);
  ClsNtlm ntlm;
  setUpNtlm(ntlm, username, password, domain);
  ProxyExchange exchange(socket, heartbeatMs, connectTimeoutMs, log, progress);
  // NTLM authenticates a connection rather than a single request, so the handshake starts on a
  // fresh one and both requests have to use it.
  exchange.close();
  // failReason is set only here. When a later step fails it still holds the code of the successful
  // connect.
  if (!exchange.connect(proxyHost.getString(), proxyPort, clientBindIp, connectFlag, failReason)) {
    log.logError("Failed to connect to HTTP proxy server.");
    return false;
  }
  StringBuffer message;
  if (!ntlm.genType1(message, log)) return false;
  log.logInfo("Sending CONNECT with NTLM Type1 message to proxy...");
  StringBuffer challenge;
  if (!sendRequest(exchange, targetHost, targetPort, message, log) ||
      !readChallenge(socket, exchange, heartbeatMs, progress, log, challenge))
    return false;
  // The message buffer wiped by the first send is used again for the Type 3 text.
  if (!ntlm.genType3(challenge.getString(), message, log)) {
    log.logError("Failed to generate NTLM Type 3 message.");
    return false;
  }
  log.logInfo("Sending CONNECT with NTLM Type3 message to proxy...");
  // The reply is awaited only if the request went out.
  return sendRequest(exchange, targetHost, targetPort, message, log) &&
         tunnelGranted(socket, heartbeatMs, progress, log);
}
