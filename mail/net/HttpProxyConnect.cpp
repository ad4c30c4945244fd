/*
 * Asks an HTTP proxy for a tunnel to the target host and sorts out the authentication the proxy
 * demands. The settings are copied into a ProxyLogin, which lives across all attempts. Each
 * attempt connects, sends a CONNECT request, reads the reply and lets judgeReply choose the next
 * step. That step is success, failure, a second attempt with Basic credentials, or a handover to
 * ProxyConnectNtlm. judgeReply steers the second attempt by changing authMethod in the shared
 * login, which sendRequest reads again.
 */
#include "mail/net/HttpProxyConnect.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/XString.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/HttpProxyReply.h"
#include "mail/net/ProxyConnectNtlm.h"
#include "mail/net/ProxyExchange.h"
#include "mail/net/ZuradidSocket.h"

namespace {

constexpr int proxyAuthenticationRequired = 407;

struct ProxyLogin {
  StringBuffer host;
  int port = 0;
  XString authMethod;
  XString username;
  XString password;
  XString domain;
};

void readSettings(ClsHttpProxyClient& settings, ProxyLogin& login) {
  XString host;
  settings.getHttpProxyHostname(host);
  login.host.append(host.getAnsi());
  login.port = settings.getHttpProxyPort();
  settings.getHttpProxyAuthMethod(login.authMethod);
  login.authMethod.trim2();
  settings.getHttpProxyUsername(login.username);
  settings.getHttpProxyPassword(login.password);
  settings.getHttpProxyDomain(login.domain);
}

void logSettings(ProxyLogin& login, LogBase& log) {
  log.logData("proxyHostname", login.host.getString());
  log.logDataLong("proxyPort", login.port);
  if (login.authMethod.getSizeUtf8() != 0) log.logData("proxyAuthMethod", login.authMethod.getUtf8());
  if (login.username.getSizeUtf8() != 0) log.logData("proxyUsername", login.username.getUtf8());
}

// A host that carries spaces or control characters would add lines of its own to the request.
bool isPlainHost(const StringBuffer& host) {
  for (int i = 0; i < host.getSize(); ++i) {
    // Without the unsigned cast, a byte of 0x80 or above would be negative where char is signed,
    // and a host with UTF-8 letters would be refused as a control character.
    unsigned char c = static_cast<unsigned char>(host.getString()[i]);
    if (c <= ' ' || c == 0x7f) return false;
  }
  return host.getSize() != 0;
}

void basicCredentials(ProxyLogin& login, StringBuffer& out) {
  StringBuffer pair;
  pair.append(login.username.getUtf8());
  pair.appendChar(':');
  pair.append(login.password.getUtf8());
  // The Basic scheme wants user, colon and password in Base64 on a single line, so "a:b" is sent
  // as "YTpi".
  ContentCoding::encodeBase64NoCrLf(pair.getString(), pair.getSize(), out);
  // The pair holds the password in plain text, so it is cleared as soon as it is encoded.
  pair.secureClear();
}

// The request up to its last header; credentials, when given, go in a Basic header.
void buildRequest(const StringBuffer& targetHost, int targetPort, const char* credentials, StringBuffer& out) {
  out.append("CONNECT ");
  out.append(targetHost.getString());
  out.appendChar(':');
  out.appendInt(targetPort);
  out.append(" HTTP/1.1\r\nConnection: Keep-Alive\r\nProxy-Connection: Keep-Alive\r\n");
  if (credentials != nullptr) {
    out.append("Proxy-Authorization: Basic ");
    out.append(credentials);
    out.append("\r\n");
  }
  // The Host line is left without its line end; sendRequest adds that together with the blank line
  // that closes the header.
  out.append("Host: ");
  out.append(targetHost.getString());
}

bool sendRequest(ProxyExchange& exchange, const StringBuffer& targetHost, int targetPort, ProxyLogin& login,
                 LogBase& log) {
  // Both the method and a user name are needed. With any other method the request goes out without
  // credentials, and the proxy's reply decides what follows.
  bool withBasic = login.authMethod.equalsIgnoreCaseUtf8("Basic") && login.username.getSizeUtf8() != 0;
  StringBuffer credentials;
  if (withBasic) basicCredentials(login, credentials);
  StringBuffer logged;
  // The request is built twice so that the log gets a copy with a placeholder where the
  // credentials would stand.
  buildRequest(targetHost, targetPort, withBasic ? "(not logged)" : nullptr, logged);
  log.logData("ConnectRequest", logged.getString());
  StringBuffer request;
  buildRequest(targetHost, targetPort, withBasic ? credentials.getString() : nullptr, request);
  request.append("\r\n\r\n");
  bool sent = exchange.send(request.getString());
  // Both buffers contain the encoded password, and they are cleared whether or not sending worked.
  request.secureClear();
  credentials.secureClear();
  if (!sent) log.logError("Failed to send CONNECT request.");
  return sent;
}

void logAuthenticateHeader(const StringBuffer& reply, LogBase& log) {
  StringBuffer header;
  header.append(reply.getString());
  // Only the header block is logged; a body behind the blank line is cut off.
  header.chopAtFirstSubstring("\r\n\r\n", false);
  header.trimInsideSpaces();
  log.logData("header", header.getString());
}

// The caller's next step after a reply: tunnel and failed end the loop, retryWithBasic closes the
// connection and starts another attempt, and ntlm passes the socket on.
enum class Outcome { tunnel, failed, retryWithBasic, ntlm };

Outcome judgeReply(const StringBuffer& reply, ProxyLogin& login, int attempt, LogBase& log) {
  int status = httpProxyStatus(reply, log);
  if (status >= 200 && status <= 299) return Outcome::tunnel;
  // A reply without a readable status gives 0 and so ends here as a failure.
  if (status != proxyAuthenticationRequired) {
    log.logError("HTTP proxy refused the CONNECT request.");
    log.logDataLong("statusCode", status);
    return Outcome::failed;
  }
  logAuthenticateHeader(reply, log);
  // NTLM is chosen when it is configured, and also when the proxy's 407 reply does not offer Basic
  // in this form.
  if (login.authMethod.equalsIgnoreCaseUtf8("NTLM") || !reply.containsSubstringNoCase("Proxy-Authenticate: Basic"))
    return Outcome::ntlm;
  // This test bounds the loop: a first 407 that offers Basic earns one more attempt, and a second
  // one fails.
  if (attempt > 1) {
    log.logError("HTTP proxy refused the Basic credentials.");
    return Outcome::failed;
  }
  // This change makes sendRequest add the credentials on the next attempt, even if another method
  // or none was configured.
  login.authMethod.setFromUtf8("Basic");
  log.logInfo("Re-sending with Basic Authorization header...");
  return Outcome::retryWithBasic;
}

}  // namespace

bool HttpProxyConnect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                      uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                      ProgressMonitor* progress, int& failReason, ClsHttpProxyClient& settings) {
  ProxyLogin login;
  readSettings(settings, login);
  LogContextScope context(log, "HttpProxyConnect", true);
  logSettings(login, log);
  if (login.port == 0 || login.host.getSize() == 0) {
    log.logError("No HTTP proxy hostname and/or port");
    return false;
  }
  // The check comes before connecting, so a bad target name costs no connection to the proxy.
  if (!isPlainHost(targetHost)) {
    log.logError("Invalid target hostname for HTTP proxy.");
    return false;
  }
  ProxyExchange exchange(socket, heartbeatMs, connectTimeoutMs, log, progress);
  for (int attempt = 1;; ++attempt) {
    if (!exchange.connect(login.host.getString(), login.port, clientBindIp, connectFlag, failReason)) {
      log.logError("Failed to connect to HTTP proxy server.");
      return false;
    }
    // A fresh buffer for each attempt matters because readHttpProxyReply appends; an old 407 line
    // in front would be judged again.
    StringBuffer reply;
    if (!sendRequest(exchange, targetHost, targetPort, login, log) ||
        !readHttpProxyReply(socket, heartbeatMs, progress, "Failed to read CONNECT response.", log, reply)) {
      exchange.close();
      return false;
    }
    Outcome outcome = judgeReply(reply, login, attempt, log);
    if (outcome == Outcome::tunnel) return true;
    // The socket is passed on without being closed here, and the result of the NTLM exchange
    // becomes the result of this function.
    if (outcome == Outcome::ntlm)
      return ProxyConnectNtlm(login.host, login.port, targetHost, targetPort, clientBindIp, login.username,
                              login.password, login.domain, socket, heartbeatMs, connectTimeoutMs, connectFlag,
                              failReason, progress, log);
    // A retry starts on a new connection, so this one is closed for a failure and a retry alike.
    exchange.close();
    if (outcome == Outcome::failed) return false;
  }
}
