/*
 * Performs the client's steps around the SSH transport for the tests: connecting and swapping
 * identification lines, asking for the login service, logging in with the "none" method and
 * opening a tunnel channel. openTransport() comes first and hands both version lines to the
 * transport, which needs them for the key exchange that the test then runs itself. logIn() builds
 * on userAuthReply(), which in turn makes the service request, so a test that logs in need not
 * call serviceAccepted() before it.
 */
#include "mail/net/tests/posix/SshTestSession.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"

namespace {
const char* const clientVersion = "SSH-2.0-MailnetTest_1.0";
constexpr uint8_t serviceRequestType = 5;
constexpr uint8_t serviceAcceptType = 6;
constexpr uint8_t userauthRequestType = 50;
constexpr uint8_t userauthSuccessType = 52;
}  // namespace

std::string keyFingerprint(const std::string& publicKeyFile) {
  std::string listing = commandOutput("ssh-keygen -l -E sha256 -f " + publicKeyFile);
  size_t start = listing.find("SHA256:");
  // The fingerprint runs to the next space: in "2048 SHA256:abc host (RSA)" it starts at 5, the
  // space is at 15, and ten characters are taken. Without the marker the result is empty, which
  // SshServer::start() treats as failure.
  return start == std::string::npos ? "" : listing.substr(start, listing.find(' ', start) - start);
}

bool openTransport(SshTransport& transport, int port, RecordingLog& log) {
  bool connectFlag = false;
  ZuradidSocket& socket = transport.getSocket();
  if (!socket.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr)) return false;
  StringBuffer line;
  line.append(clientVersion);
  line.append("\r\n");
  DataBuffer serverLine;
  if (!socket.sendString(line, 4096, 0, log, nullptr) || !socket.readLine(serverLine, 0, log, nullptr)) return false;
  std::string server(reinterpret_cast<const char*>(serverLine.getData()), serverLine.getSize());
  // The exchange hash covers the version lines without their CR LF, so a line end left here would
  // make the two sides' hashes differ. For a line of nothing but line ends, npos + 1 wraps to 0
  // and all of it is erased.
  server.erase(server.find_last_not_of("\r\n") + 1);
  transport.setVersions(clientVersion, server.c_str());
  return server.compare(0, 8, "SSH-2.0-") == 0;
}

bool serviceAccepted(SshTransport& transport, RecordingLog& log) {
  DataBuffer request;
  packByte(serviceRequestType, request);
  packString("ssh-userauth", request);
  DataBuffer reply;
  SshReadStatus status;
  return transport.sendMessage("SERVICE_REQUEST", request, nullptr, log, false) &&
         transport.readMessage(SshTransport::serviceAccept, 10000, 0, nullptr, reply, status, nullptr, log) &&
         SshReader::messageType(reply) == serviceAcceptType;
}

uint32_t userAuthReply(SshTransport& transport, const char* user, RecordingLog& log) {
  DataBuffer request;
  packByte(userauthRequestType, request);
  packString(user, request);
  packString("ssh-connection", request);
  packString("none", request);
  DataBuffer reply;
  SshReadStatus status;
  // The steps are chained, so the login request goes out only once the service has been accepted.
  bool answered = serviceAccepted(transport, log) &&
                  transport.sendMessage("USERAUTH_REQUEST", request, nullptr, log, false) &&
                  transport.readMessage(SshTransport::userAuthReply, 10000, 0, nullptr, reply, status, nullptr, log);
  return answered ? SshReader::messageType(reply) : 0;
}

bool logIn(SshTransport& transport, RecordingLog& log) {
  return userAuthReply(transport, "tunnel", log) == userauthSuccessType;
}

bool openDirectChannel(SshTransport& transport, SshChannel& channel, int port, RecordingLog& log) {
  channel.channelType.setString("direct-tcpip");
  channel.clientChannelNum = 7;
  channel.targetHost.setString("127.0.0.1");
  channel.targetPort = port;
  uint32_t failCode = 0;
  StringBuffer failText;
  SshReadStatus status;
  return transport.openChannel(channel, failCode, failText, status, nullptr, log);
}

std::string patternText(size_t size) {
  std::string text(size, '\0');
  // The letters repeat every 23 bytes, which divides no power of two. A lost block of 32768 bytes
  // would shift the rest by 16 letters and so show up in a comparison.
  for (size_t i = 0; i < size; ++i) text[i] = char('a' + i % 23);
  return text;
}

std::string readChannel(SshTransport& transport, SshChannel& channel, RecordingLog& log, size_t count) {
  DataBuffer data;
  while (data.getSize() < count) {
    bool eof = false;
    bool closed = false;
    SshReadStatus status;
    // A failed read ends the loop but keeps what came before it, so the result can be shorter than
    // count. Callers compare the content or look at the channel's own flags.
    if (!transport.readChannelData(channel, 0, 10000, data, eof, closed, status, nullptr, log)) break;
  }
  return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
}
