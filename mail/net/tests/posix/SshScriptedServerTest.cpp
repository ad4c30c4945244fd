/*
 * Runs the SSH client against a Python server that plays a named scenario. A session starts the
 * server with a new host key, connects, exchanges keys, logs in and opens a channel; the test then
 * sends a pattern and checks the echo, the status and the log. The count given to open goes to the
 * script as its argument, and in the transfers it equals the number of bytes the client sends.
 * Tests that expect a refusal also check whether the socket is gone, since some errors end the
 * connection and others leave it usable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"
#include "mail/net/tests/posix/SshTestSession.h"

namespace {

// paramiko as a server that plays one scenario on one direct-tcpip channel.
class ScriptedServer {
 public:
  // The host key is made anew on each start, so the fingerprint has to come from this run's public
  // key. If making the key or reading the fingerprint fails, the daemon is not started and the
  // result is false.
  bool start(const char* scenario, size_t count) {
    port_ = LoopbackPeer::unusedPort();
    std::string key = daemon_.folder() + "/host_rsa";
    if (std::system(("ssh-keygen -q -m PEM -t rsa -b 2048 -N '' -f " + key).c_str()) != 0) return false;
    fingerprint_ = keyFingerprint(key + ".pub");
    return !fingerprint_.empty() &&
           daemon_.start({"/usr/bin/python3", std::string(TEST_SOURCE_DIR) + "/tests/posix/ssh_scripted_server.py",
                          std::to_string(port_), key, scenario, std::to_string(count)},
                         port_);
  }

  int port() const { return port_; }
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  LoopbackDaemon daemon_;
  int port_ = 0;
  std::string fingerprint_;
};

// One client session against a freshly started scripted server, up to an open channel.
struct ScriptedSession {
  // Declared first and so destroyed last: the server outlives the transport that talks to it.
  ScriptedServer server;
  SshTransport transport;
  SshChannel channel;
  RecordingLog log;

  // The steps depend on one another and stop at the first failure. A test that expects a refusal
  // therefore needs the log to tell which step refused.
  bool open(const char* scenario, size_t count) {
    // Switched on before connecting, so the transcript covers the handshake as well.
    transport.transcript().setOn(true);
    // Compression is allowed in just these two scenarios; the others run uncompressed, which the
    // transfer test confirms through the log.
    transport.setAllowZlib(std::string(scenario) == "zlib" || std::string(scenario) == "inflate");
    return server.start(scenario, count) && openTransport(transport, server.port(), log) &&
           transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log) && logIn(transport, log) &&
           openDirectChannel(transport, channel, 4000, log);
  }

  // One channel read that must end without data; the status says why.
  SshReadStatus readNothing(uint32_t totalTimeoutMs) {
    DataBuffer data;
    bool eof = false;
    bool closed = false;
    SshReadStatus status;
    // The 10000 is the idle limit in milliseconds. A total limit below it, such as 1000, can end
    // the read even while messages keep coming.
    EXPECT_FALSE(transport.readChannelData(channel, totalTimeoutMs, 10000, data, eof, closed, status, nullptr, log));
    EXPECT_EQ(data.getSize(), 0u);
    return status;
  }
};

TEST(SshScriptedServerTest, ServerEventsDuringATransferLeaveTheDataWhole) {
  struct Case {
    const char* scenario;
    size_t count;
    uint32_t largestPiece;  // what the caller allows
    std::string trailer;    // what the server appends to the echo
    size_t keyExchanges;
  };
  // Worked through for the pieces: 32767 - 64 = 32703, and three of those make 98109, which leaves
  // 1891 of 100000. For 500 the result of 436 is raised to 960, so 2000 splits into 960, 960 and
  // 80. In the window row 100000 bytes exceed the 32768 allowed at once, so sending has to wait
  // for the server to widen the window. The rekey row counts two exchanges, the one at login and
  // one during the transfer.
  const Case cases[] = {
      {"rekey", 50000, 65536, "", 2},
      // Compressed both ways; the echo of a repetitive text compresses well and must inflate whole.
      {"zlib", 300000, 65536, "", 1},
      {"keepalive", 3000, 65536, ";global=failure;channel=failure", 1},
      // The server's window and largest packet allow 32768 bytes, less than the caller.
      {"window", 100000, 65536, ";largest=32768", 1},
      // A piece leaves 64 bytes of the caller's size for the framing, and is never below 960 bytes.
      {"pieces", 100000, 32767, ";pieces=32703,32703,32703,1891", 1},
      {"pieces", 2000, 500, ";pieces=960,960,80", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    ScriptedSession session;
    ASSERT_TRUE(session.open(c.scenario, c.count));
    const std::string sent = patternText(c.count);
    ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                  uint32_t(sent.size()), c.largestPiece, nullptr, session.log));
    // The trailer is the server's own account of what it saw, so comparing it checks the client's
    // answers and piece sizes and not just the echo.
    std::string expected = sent + c.trailer;
    std::string received = readChannel(session.transport, session.channel, session.log, expected.size());
    EXPECT_EQ(received.size(), expected.size()) << "log:\n" << session.log.joined();
    // Comparing inside EXPECT_TRUE makes a failure print the first differing offset instead of
    // both long texts. The mismatch call takes both ends, so a short result is handled too.
    EXPECT_TRUE(received == expected)
        << "differs from byte "
        << std::mismatch(received.begin(), received.end(), expected.begin(), expected.end()).first - received.begin();
    size_t exchanges = 0;
    // The entry must match in full, so only completed exchanges are counted.
    for (const std::string& entry : session.log.entries) exchanges += entry == "info SSH Key Exchange Success." ? 1 : 0;
    EXPECT_EQ(exchanges, c.keyExchanges);
    EXPECT_EQ(session.log.has("info Compression: zlib"), std::string(c.scenario) == "zlib");
    std::string transcript = session.transport.transcript().text().getString();
    bool keepAlive = std::string(c.scenario) == "keepalive";
    // "TRAN<" marks a message received and "TRAN>" one sent. As the lines must be adjacent, the
    // refusal has to follow the request directly. Comparing with keepAlive also demands that other
    // scenarios show no such exchange.
    EXPECT_EQ(transcript.find("TRAN< GLOBAL_REQUEST\r\nTRAN> SSH2_MSG_REQUEST_FAILURE\r\n") != std::string::npos,
              keepAlive)
        << transcript;
    // A channel keep-alive is answered with two messages, an IGNORE and then the failure; 7 is the
    // client's number for the channel.
    EXPECT_EQ(transcript.find("TRAN* Request Type: keepalive@openssh.com\r\nTRAN* Channel: 7\r\nTRAN> "
                              "IGNORE\r\nTRAN> CHANNEL_FAILURE\r\n") != std::string::npos,
              keepAlive)
        << transcript;
    // That the close can still be sent shows that the connection came through the transfer.
    EXPECT_TRUE(session.transport.channelSendClose(session.channel, nullptr, session.log));
  }
}

TEST(SshScriptedServerTest, DisconnectEndsTheWaitWithTheServersReason) {
  ScriptedSession session;
  ASSERT_TRUE(session.open("disconnect", 0));
  EXPECT_TRUE(session.readNothing(0).disconnected);
  EXPECT_TRUE(session.log.has("data DisconnectReason=scripted goodbye"));
  EXPECT_NE(std::string(session.transport.transcript().text().getString())
                .find("TRAN< DISCONNECT\r\nTRAN* Reason: scripted goodbye\r\n"),
            std::string::npos);
  // A disconnect message makes the client drop its socket as well, not just end the wait.
  EXPECT_TRUE(session.transport.getSocket().hasNoSocket());
}

TEST(SshScriptedServerTest, EachWaitEndsOnItsOwnMessagesAndQueuesTheRest) {
  ScriptedSession session;
  const std::string sent = patternText(5000);
  ASSERT_TRUE(session.open("stderr", sent.size()));
  DataBuffer request;
  packByte(98, request);
  // A message names the channel by the receiver's number, so this is the server's number and not
  // the client's.
  packUint32(session.channel.serverChannelNum, request);
  packString("env", request);
  // True asks for a reply; without it the server would send none and the wait below would run out.
  packBool(true, request);
  packString("LANG", request);
  packString("C", request);
  ASSERT_TRUE(session.transport.sendMessage("CHANNEL_REQUEST", request, nullptr, session.log, false));
  DataBuffer reply;
  SshReadStatus status;
  ASSERT_TRUE(session.transport.readMessage(SshTransport::channelRequestReply, 10000, 0, &session.channel, reply,
                                            status, nullptr, session.log));
  // 100 is the failure reply. The wait still succeeds, because a refusal is an answer too.
  EXPECT_EQ(SshReader::messageType(reply), 100u);

  // The server echoes, then writes to its error stream: a wait for extended data passes the echo by.
  ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                uint32_t(sent.size()), 32768, nullptr, session.log));
  DataBuffer extended;
  ASSERT_TRUE(session.transport.readMessage(SshTransport::extendedData, 10000, 0, &session.channel, extended, status,
                                            nullptr, session.log));
  EXPECT_EQ(SshReader::messageType(extended), 95u);
  std::string text(reinterpret_cast<const char*>(extended.getData()), extended.getSize());
  EXPECT_NE(text.find("no such file"), std::string::npos) << text;
  // The echo was passed by during the wait for extended data, so all 5000 bytes must now come out
  // of the queue or the socket, in order.
  EXPECT_EQ(readChannel(session.transport, session.channel, session.log, sent.size()), sent);
}

TEST(SshScriptedServerTest, TotalTimeOutEndsAWaitThatNeverIdles) {
  ScriptedSession session;
  ASSERT_TRUE(session.open("chatter", 10));
  ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>("0123456789"), 10,
                                                32768, nullptr, session.log));
  // The server's chatter keeps the 10-second idle limit from being reached, so the total of 1000
  // ms is what ends the read.
  SshReadStatus status = session.readNothing(1000);
  EXPECT_TRUE(status.timedOut);
  EXPECT_FALSE(status.disconnected);
  EXPECT_TRUE(session.log.has("error ReadTimeoutMs exceeded."));
  // A wait that ran out leaves the connection usable.
  EXPECT_TRUE(session.transport.channelSendClose(session.channel, nullptr, session.log));
}

// The server sends an IGNORE of zeros, which compresses a thousandfold, before its echo.
TEST(SshScriptedServerTest, CompressedPayloadsInflateNoFurtherThanAnUncompressedPacket) {
  struct Case {
    size_t ignoredBytes;  // the payload is 5 bytes more
    bool accepted;
  };
  // An IGNORE payload is one type byte, a four-byte length and the ignored bytes. With
  // largestPayloadLength - 5 ignored bytes it meets the limit exactly; one byte more is refused.
  // The last row goes far past the limit while its compressed packet stays small.
  const Case cases[] = {{SshTransport::largestPayloadLength - 5, true},
                        {SshTransport::largestPayloadLength - 4, false},
                        {1000000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ignoredBytes);
    ScriptedSession session;
    ASSERT_TRUE(session.open("inflate", c.ignoredBytes));
    const std::string sent = patternText(c.ignoredBytes);
    ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                  uint32_t(sent.size()), 32768, nullptr, session.log));
    // When the inflation fails the connection is gone before the echo, so this text comes back
    // incomplete and the comparison below expects that.
    std::string received = readChannel(session.transport, session.channel, session.log, sent.size());
    EXPECT_EQ(received == sent, c.accepted);
    EXPECT_EQ(session.log.has("error Failed to inflate an SSH payload."), !c.accepted);
    EXPECT_EQ(session.transport.getSocket().hasNoSocket(), !c.accepted);
  }
}

// The MAC keys E and F are the first 16 bytes of what a 20-byte key would be on both sides, or on neither.
TEST(SshScriptedServerTest, AServerKeyingHmacSha1WithSixteenBytesIsMetOnlyWithTheQuirkOn) {
  for (bool quirk : {true, false}) {
    SCOPED_TRACE(quirk ? "quirk on" : "quirk off");
    ScriptedSession session;
    // The setting must precede open, because the key exchange derives the MAC keys.
    session.transport.setHmacKeyQuirk(quirk);
    // With the quirk off the client keeps 20-byte keys, the two sides compute different MACs and
    // the session cannot open. With it on, the keys are cut by 20 - 16 = 4 bytes, as the log entry
    // says.
    EXPECT_EQ(session.open("shortmac", 16), quirk) << session.log.joined();
    EXPECT_EQ(session.log.has("info Shortened HMAC key by 4 bytes for buggy server."), quirk);
    EXPECT_EQ(session.log.has("long HMAC_keylen=16"), quirk);
  }
}

TEST(SshScriptedServerTest, ChannelConfirmedWithALargestPacketOfZeroIsRefused) {
  ScriptedSession session;
  // The refusal comes at the last step of open, when the server's confirmation is read.
  EXPECT_FALSE(session.open("zeropacket", 0));
  EXPECT_TRUE(session.log.has("error The server confirmed the channel with a largest packet of 0 bytes."))
      << session.log.joined();
}

// Sending never loops on empty pieces, whatever the channel record says.
TEST(SshScriptedServerTest, DataIsNeverSentInPiecesOfZeroBytes) {
  ScriptedSession session;
  ASSERT_TRUE(session.open("pieces", 10));
  // Set by hand after a normal open, since a server's zero would already be refused there. This
  // reaches the sender's own check.
  session.channel.serverMaxPacket = 0;
  // The counter moves with each packet sent, so an unchanged value shows that the failed call put
  // nothing on the wire.
  uint32_t sentBefore = session.transport.getOutgoingSequence();
  EXPECT_FALSE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>("0123456789"), 10,
                                                 32768, nullptr, session.log));
  EXPECT_TRUE(session.log.has("error The channel allows no data piece of even one byte."));
  EXPECT_EQ(session.transport.getOutgoingSequence(), sentBefore);
}

TEST(SshScriptedServerTest, MessagesForChannelsThatAreNotOpenAreDropped) {
  ScriptedSession session;
  const std::string sent = patternText(20000);
  ASSERT_TRUE(session.open("strays", sent.size()));
  ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                uint32_t(sent.size()), 32768, nullptr, session.log));
  EXPECT_EQ(readChannel(session.transport, session.channel, session.log, sent.size()), sent) << session.log.joined();
  // The stray messages must not be kept: nobody would ever read them, and they would use up the
  // capped queue.
  EXPECT_EQ(session.transport.getQueuedCount(), 0u);
}

// The server sends its data in two-byte messages while the client waits for a request reply, so every
// one is queued: within the cap they all come through, past it the connection goes.
TEST(SshScriptedServerTest, TheMessageQueueIsCapped) {
  struct Case {
    size_t messages;
    bool accepted;
  };
  // The two rows sit on either side of the cap: exactly maxQueuedMessages may wait, and one more
  // makes the client drop the connection.
  const Case cases[] = {{SshTransport::maxQueuedMessages, true}, {SshTransport::maxQueuedMessages + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages);
    ScriptedSession session;
    // Two bytes for each message, so the number of data messages the server sends equals
    // c.messages.
    const std::string sent = patternText(c.messages * 2);
    ASSERT_TRUE(session.open("trickle", sent.size()));
    ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                  uint32_t(sent.size()), 32768, nullptr, session.log));
    DataBuffer reply;
    SshReadStatus status;
    // The reply lies behind the data, so the wait has to queue each data message before it can
    // end.
    bool replied = session.transport.readMessage(SshTransport::channelRequestReply, 10000, 0, &session.channel, reply,
                                                 status, nullptr, session.log);
    EXPECT_EQ(replied, c.accepted);
    EXPECT_EQ(session.log.has("error Too many SSH messages are waiting in the queue."), !c.accepted);
    EXPECT_EQ(session.transport.getSocket().hasNoSocket(), !c.accepted);
    if (c.accepted) {
      // Reading after the wait shows that a full queue gives its messages back complete and in
      // order.
      EXPECT_EQ(readChannel(session.transport, session.channel, session.log, sent.size()), sent);
    }
  }
}

// The script ends its side after the echo and closes once our EOF came.
TEST(SshScriptedServerTest, CloseChannelEndsTheChannelOnBothSides) {
  ScriptedSession session;
  const std::string sent = patternText(3000);
  ASSERT_TRUE(session.open("pieces", sent.size()));
  ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>(sent.data()),
                                                uint32_t(sent.size()), 32768, nullptr, session.log));
  // This scenario appends its list of piece sizes to the echo, and a read may return part of it,
  // so only the first sent.size() bytes are compared.
  EXPECT_EQ(readChannel(session.transport, session.channel, session.log, sent.size()).substr(0, sent.size()), sent);
  // Starts as true, so the check below passes only if closeChannel sets it to false.
  bool disconnected = true;
  EXPECT_TRUE(session.transport.closeChannel(session.channel, disconnected, nullptr, session.log))
      << session.log.joined();
  EXPECT_FALSE(disconnected);
  EXPECT_TRUE(session.channel.closeSent);
  EXPECT_TRUE(session.channel.closeReceived);
  EXPECT_TRUE(session.log.has("info Sent SSH Channel EOF"));
  // The channel must send its close just once, even though the server closes too.
  EXPECT_FALSE(session.log.has("error Sending CHANNEL_CLOSE again?"));
}

// The scripted server says nothing until the client's bytes came.
TEST(SshScriptedServerTest, TheIdleTimeoutBoundsEachWaitOfTheTransport) {
  ScriptedSession session;
  ASSERT_TRUE(session.open("pieces", 10));
  session.transport.setIdleTimeout(200);
  bool fatalError = false;
  bool aborted = false;
  bool timedOut = false;
  // Nothing has been sent yet, so the server is silent and the wait can end only by its time-out.
  EXPECT_FALSE(session.transport.waitForData(0, 200, nullptr, fatalError, aborted, timedOut, session.log));
  EXPECT_TRUE(timedOut);
  // An idle time-out of 0 in the call keeps the one set on the transport.
  DataBuffer data;
  bool eof = false;
  bool closed = false;
  SshReadStatus status;
  EXPECT_FALSE(
      session.transport.readChannelData(session.channel, 0, 0, data, eof, closed, status, nullptr, session.log));
  EXPECT_TRUE(status.timedOut);
  ASSERT_TRUE(session.transport.channelSendData(session.channel, reinterpret_cast<const uint8_t*>("0123456789"), 10,
                                                32768, nullptr, session.log));
  // Waiting takes no bytes away: the read that follows still gets the echo from its first byte.
  // The longer time-out in the call gives the server time beyond the 200 ms set on the transport.
  EXPECT_TRUE(session.transport.waitForData(0, 10000, nullptr, fatalError, aborted, timedOut, session.log));
  EXPECT_EQ(readChannel(session.transport, session.channel, session.log, 10).substr(0, 10), "0123456789");
}

}  // namespace
