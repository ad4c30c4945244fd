/*
 * Opens a connection to a target through a SOCKS4 proxy. The target is first reduced to four IPv4
 * bytes, because the request has no place for a host name; then a ProxyExchange connects to the
 * proxy, sends the request and reads an eight-byte reply. On success the socket is left connected,
 * ready for traffic with the target. A failure after the proxy connection is made closes it again.
 */
#include <cstdio>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/XString.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/DnsLookup.h"
#include "mail/net/HostnameText.h"
#include "mail/net/ProxyExchange.h"
#include "mail/net/SocksConnect.h"

namespace {

constexpr uint8_t socks4Version = 4;
constexpr uint8_t connectCommand = 1;
constexpr uint8_t requestGranted = 90;

// Dotted addresses skip DNS; other names are resolved on this machine, not by the proxy. Both
// routes end in scanIpv4Bytes, so a resolver result is checked like typed text. The abort and
// timeout flags of the lookup stay here, and the caller learns only that it failed.
bool targetIpv4(const StringBuffer& targetHost, uint32_t heartbeatMs, uint32_t timeoutMs, LogBase& log,
                ProgressMonitor* progress, uint8_t address[4]) {
  StringBuffer host;
  host.append(targetHost.getString());
  host.trim2();
  XString ipText;
  if (isDottedIpv4(host.getString())) {
    ipText.setFromAnsi(host.getString());
  } else {
    bool aborted = false;
    bool timedOut = false;
    if (!resolveToIpv4Text(host.getString(), heartbeatMs, timeoutMs, log, progress, ipText, aborted, timedOut)) {
      log.logError("DNS lookup of target hostname failed. (for SOCKS4)");
      log.logData("hostname", host.getString());
      return false;
    }
  }
  if (!scanIpv4Bytes(ipText.getAnsi(), address)) {
    log.logError("Invalid SOCKS4 destination IP address");
    log.logData("ipAddr", ipText.getAnsi());
    return false;
  }
  return true;
}

void buildRequest(int targetPort, const uint8_t address[4], const StringBuffer& username, DataBuffer& request) {
  request.appendChar(socks4Version);
  request.appendChar(connectCommand);
  // The port goes high byte first: 993 is sent as 3, 225.
  request.appendChar(uint8_t(targetPort >> 8));
  request.appendChar(uint8_t(targetPort));
  request.appendBytes(address, 4);
  request.appendBytes(username.getString(), uint32_t(username.getSize()));
  // The user name has no length field, so this zero byte marks its end and is needed even when the
  // name is empty.
  request.appendChar(0);
}

}  // namespace

bool scanIpv4Bytes(const char* text, uint8_t bytes[4]) {
  int parts[4];
  char rest = 0;
  if (sscanf(text, "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &rest) != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (parts[i] < 0 || parts[i] > 255) return false;
    bytes[i] = uint8_t(parts[i]);
  }
  return true;
}

bool Socks4Connect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                   uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                   ProgressMonitor* progress, int& failReason, ClsSocksClient& settings) {
  StringBuffer socksHost;
  StringBuffer username;
  settings.getSocksHostname(socksHost);
  settings.getSocksUsername(username);
  int socksPort = settings.get_SocksPort();
  {
    LogContextScope context(log, "SOCKS4", true);
    log.logData("socksHostname", socksHost.getString());
    log.logDataLong("socksPort", socksPort);
    log.logData("socksUsername", username.getString());
  }
  ProxyExchange::reportTarget(progress, "Socks4Connect", socksHost, targetPort);
  if (socksPort == 0 || socksHost.getSize() == 0) {
    log.logError("No SOCKS4 hostname and/or port");
    return false;
  }
  uint8_t address[4];
  // Done before connecting, so a target that can't be resolved never costs a proxy connection.
  // Failures up to here leave connectFlag and failReason as the caller set them.
  if (!targetIpv4(targetHost, heartbeatMs, connectTimeoutMs, log, progress, address)) return false;

  ProxyExchange exchange(socket, heartbeatMs, connectTimeoutMs, log, progress);
  if (!exchange.connect(socksHost.getString(), socksPort, clientBindIp, connectFlag, failReason)) {
    log.logError("Failed to connect to SOCKS4 server.");
    log.logData("socksHostname", socksHost.getString());
    log.logDataLong("socksPort", socksPort);
    return false;
  }
  DataBuffer request;
  buildRequest(targetPort, address, username, request);
  if (!exchange.send(request)) {
    log.logError("Failed to send connect request to SOCKS4 server.");
    exchange.close();
    return false;
  }
  uint8_t reply[8];
  // The reply has a fixed size and is read whole, though only its second byte is used; bytes left
  // behind would be taken for the target's first data.
  if (!exchange.readExact(reply, sizeof reply)) {
    log.logError("Failed to receive reply to SOCKS4 connect request.");
    exchange.close();
    return false;
  }
  if (reply[1] != requestGranted) {
    log.logError("SOCKS4 connect request denied.");
    log.logDataLong("resultCode", reply[1]);
    exchange.close();
    return false;
  }
  return true;
}
