/*
 * Opens a connection to a target through a SOCKS5 proxy. The destination is checked first, then
 * the proxy is connected and three steps run in strict order: agree on a login method, with a
 * login if the server picks one, send the connect request, and read the reply. The helpers only
 * log and return false; Socks5Connect alone closes the connection when a step fails. Each reply is
 * read to its exact length, so that the next read starts at the right byte.
 */
#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/ProxyExchange.h"
#include "mail/net/SocksConnect.h"

namespace {

constexpr uint8_t socks5Version = 5;
constexpr uint8_t noAuthentication = 0;
constexpr uint8_t usernamePassword = 2;
constexpr uint8_t loginVersion = 1;
constexpr uint8_t ipv4Type = 1;
constexpr uint8_t domainType = 3;
constexpr uint8_t ipv6Type = 4;
// Lengths travel in a single byte, so names, user names and passwords can't be longer than this.
constexpr int largestField = 255;

// What the request names as the destination: four address bytes or a domain name.
struct Destination {
  // When true, address is sent; otherwise name is. name is filled in both cases.
  bool isIpv4 = false;
  uint8_t address[4] = {};
  StringBuffer name;
};

// An empty text would pass this test, so readDestination turns one away beforehand.
bool onlyDigitsAndDots(const StringBuffer& text) {
  return strspn(text.getString(), "0123456789.") == size_t(text.getSize());
}

bool readDestination(const StringBuffer& targetHost, LogBase& log, Destination& destination) {
  destination.name.append(targetHost.getString());
  destination.name.trim2();
  if (destination.name.getSize() == 0) {
    log.logError("No target hostname for SOCKS5 connection.");
    return false;
  }
  if (destination.name.getSize() > largestField) {
    log.logError("SOCKS5 target hostname is longer than 255 bytes.");
    return false;
  }
  // A host name goes out as it is and the proxy resolves it, so no DNS lookup happens here.
  if (!onlyDigitsAndDots(destination.name)) return true;
  // Text made only of digits and dots is committed to being an address: "1.2.3" is an error and is
  // not sent as a name.
  destination.isIpv4 = true;
  if (!scanIpv4Bytes(destination.name.getString(), destination.address)) {
    log.logError("Invalid SOCKS5 destination IP address");
    log.logData("ipAddress3", destination.name.getString());
    return false;
  }
  return true;
}

// Writes one length byte and then the text. The caller must have checked the size against
// largestField, since 256 would wrap to a length of 0.
void appendField(DataBuffer& out, const StringBuffer& field) {
  out.appendChar(uint8_t(field.getSize()));
  out.appendBytes(field.getString(), uint32_t(field.getSize()));
}

// Runs only after the server has picked the user name and password method. The checks come before
// anything is sent, so a refused login puts nothing on the wire.
bool sendLogin(ProxyExchange& exchange, const StringBuffer& username, const StringBuffer& password, LogBase& log) {
  if (username.getSize() == 0) {
    log.logError("SOCKS5 username is empty.");
    return false;
  }
  if (password.getSize() == 0) {
    log.logError("SOCKS5 password is empty.");
    return false;
  }
  if (username.getSize() > largestField || password.getSize() > largestField) {
    log.logError("SOCKS5 username or password is longer than 255 bytes.");
    return false;
  }
  DataBuffer login;
  login.appendChar(loginVersion);
  appendField(login, username);
  appendField(login, password);
  bool sent = exchange.send(login);
  // Wiped before the result is looked at, so the buffer doesn't keep the password whether or not
  // the send worked.
  login.secureClear();
  if (!sent) {
    log.logError("Failed to send username/password to SOCKS5 server.");
    return false;
  }
  uint8_t reply[2];
  if (!exchange.readExact(reply, sizeof reply)) {
    log.logError("Failed to receive username/password reply from SOCKS5 server.");
    return false;
  }
  // Zero is the only status that means the login was accepted.
  if (reply[1] != 0) {
    log.logError("SOCKS5 server rejected username/password");
    log.logData("username", username.getString());
    return false;
  }
  return true;
}

bool negotiateMethod(ProxyExchange& exchange, const StringBuffer& username, const StringBuffer& password,
                     LogBase& log) {
  // Version, number of methods, then the methods themselves; the second byte must match how many
  // follow it.
  static const uint8_t withLogin[] = {socks5Version, 2, noAuthentication, usernamePassword};
  static const uint8_t withoutLogin[] = {socks5Version, 1, noAuthentication};
  DataBuffer greeting;
  // The login method is offered only when both parts are present, as sendLogin refuses an empty
  // one.
  if (username.getSize() != 0 && password.getSize() != 0) {
    greeting.appendBytes(withLogin, sizeof withLogin);
  } else {
    log.logInfo("No SOCKS5 username and/or password, requesting No-Authentication...");
    greeting.appendBytes(withoutLogin, sizeof withoutLogin);
  }
  if (!exchange.send(greeting)) {
    log.logError("Failed to send version identifier to SOCKS5 server.");
    return false;
  }
  uint8_t reply[2];
  if (!exchange.readExact(reply, sizeof reply)) {
    log.logError("Failed to receive method-select reply from SOCKS5 server.");
    return false;
  }
  // The server may choose this even when a login was offered, and then the user name and password
  // are never sent.
  if (reply[1] == noAuthentication) {
    log.logInfo("SOCKS5 server is allowing no authentication.");
    return true;
  }
  // If the server picks this without having been offered it, sendLogin fails on the empty user
  // name or password.
  if (reply[1] == usernamePassword) {
    log.logInfo("SOCKS5 server selected username/password authentication.");
    return sendLogin(exchange, username, password, log);
  }
  log.logError("No acceptable SOCKS5 methods");
  log.logDataLong("method", reply[1]);
  return false;
}

bool sendRequest(ProxyExchange& exchange, const Destination& destination, int targetPort, LogBase& log) {
  // Version, the connect command and a reserved zero byte.
  static const uint8_t head[] = {socks5Version, 1, 0};
  DataBuffer request;
  request.appendBytes(head, sizeof head);
  if (destination.isIpv4) {
    request.appendChar(ipv4Type);
    request.appendBytes(destination.address, 4);
  } else {
    request.appendChar(domainType);
    appendField(request, destination.name);
  }
  // High byte first, after either form of address: 993 is sent as 3, 225.
  request.appendChar(uint8_t(targetPort >> 8));
  request.appendChar(uint8_t(targetPort));
  if (!exchange.send(request)) {
    log.logError("Failed to send connection request to SOCKS5 server.");
    return false;
  }
  return true;
}

// The address itself is not used, but it must be consumed because the port follows it. Its length
// depends on the type: 4 bytes for IPv4, 16 for IPv6, and for a domain name the number given by a
// leading byte. An unknown type has no known length, so the reply can't be followed further.
bool readBoundAddress(ProxyExchange& exchange, uint8_t addressType, LogBase& log) {
  // Large enough for the longest domain name that a one-byte length can announce.
  uint8_t bound[largestField];
  if (addressType == domainType) {
    uint8_t length = 0;
    if (!exchange.readExact(&length, 1)) {
      log.logError("Failed to receive domain name length from SOCKS5 server.");
      return false;
    }
    log.logDataLong("domainNameLen", length);
    if (!exchange.readExact(bound, length)) {
      log.logError("Failed to receive domain name from SOCKS5 server.");
      return false;
    }
    return true;
  }
  if (addressType == ipv4Type) {
    if (!exchange.readExact(bound, 4)) {
      log.logError("Failed to receive IPv4 address from SOCKS5 server.");
      return false;
    }
    return true;
  }
  if (addressType == ipv6Type) {
    if (!exchange.readExact(bound, 16)) {
      log.logError("Failed to receive IPv6 address from SOCKS5 server.");
      return false;
    }
    return true;
  }
  log.logError("Invalid response from SOCKS5 server");
  return false;
}

// Reads the four fixed bytes first, because the last of them tells how long the address after them
// is. The port's two bytes end the reply, and whatever follows them comes from the target.
bool readReply(ProxyExchange& exchange, LogBase& log) {
  uint8_t reply[4];
  if (!exchange.readExact(reply, sizeof reply)) {
    log.logError("Failed to receive response from SOCKS5 server..");
    return false;
  }
  // The rest of a refusal is left unread, which is harmless because Socks5Connect closes the
  // connection.
  if (reply[1] != 0) {
    log.logError("SOCKS5 server rejected connection request");
    log.logDataLong("status", reply[1]);
    return false;
  }
  if (!readBoundAddress(exchange, reply[3], log)) return false;
  uint8_t port[2];
  if (!exchange.readExact(port, sizeof port)) {
    log.logError("Failed to receive port reply from SOCKS5 server.");
    return false;
  }
  return true;
}

bool negotiate(ProxyExchange& exchange, const Destination& destination, int targetPort, const StringBuffer& username,
               const StringBuffer& password, LogBase& log) {
  // The chain stops at the first failure, so no request is sent unless a method was agreed and any
  // login accepted.
  return negotiateMethod(exchange, username, password, log) && sendRequest(exchange, destination, targetPort, log) &&
         readReply(exchange, log);
}

}  // namespace

bool Socks5Connect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                   uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                   ProgressMonitor* progress, int& failReason, ClsSocksClient& settings) {
  StringBuffer socksHost;
  StringBuffer username;
  StringBuffer password;
  settings.getSocksHostname(socksHost);
  settings.getSocksUsername(username);
  settings.getSocksPassword(password);
  int socksPort = settings.get_SocksPort();
  if (socksPort == 0 || socksHost.getSize() == 0) {
    log.logError("No SOCKS5 hostname and/or port");
    return false;
  }
  ProxyExchange::reportTarget(progress, "Socks5Connect", socksHost, targetPort);
  LogContextScope context(log, "SOCKS5", true);
  log.logData("socksHostname", socksHost.getString());
  log.logDataLong("socksPort", socksPort);
  log.logData("socksUsername", username.getString());

  Destination destination;
  // A bad destination is found before connecting; ok then keeps both branches below from running.
  bool ok = readDestination(targetHost, log, destination);
  ProxyExchange exchange(socket, heartbeatMs, connectTimeoutMs, log, progress);
  // A failed connect takes this branch and a failed negotiation the next one, so close is called
  // only on a connection that was made.
  if (ok && !exchange.connect(socksHost.getString(), socksPort, clientBindIp, connectFlag, failReason)) {
    log.logError("Failed to connect to SOCKS5 server.");
    log.logData("socksHostname", socksHost.getString());
    log.logDataLong("socksPort", socksPort);
    ok = false;
  } else if (ok && !negotiate(exchange, destination, targetPort, username, password, log)) {
    exchange.close();
    ok = false;
  }
  // Failed steps above set ok instead of returning, so this wipe is reached after them as well.
  password.secureClear();
  return ok;
}
