/*
 * Drives Socket2 against a scripted loopback server and checks how received bytes become lines,
 * across split reads, a closed peer and a switch to TLS. A test builds the peer first, connects to
 * its port and then pulls lines through LineReader, which keeps the log and the result flags.
 * Pauses in the scripts separate the sends, so that the client can meet a line in pieces.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/LogNull.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/Socket2.h"
#include "mail/net/tests/PassThroughTls.h"
#include "mail/net/tests/ScriptedPeer.h"

namespace {

using Peer = ScriptedPeer;

struct LineReader {
  explicit LineReader(Socket2& connection) : connection(connection) {}
  bool next(std::string& line) {
    StringBuffer text;
    bool ok = connection.receiveLine("\r\n", text, 0, 5000, log, nullptr, timedOut, aborted, fatalError, closed);
    // Built from the size rather than as a C string, so a NUL left in the line would show in the
    // comparison.
    line.assign(text.getString(), size_t(text.getSize()));
    return ok;
  }
  Socket2& connection;
  RecordingLog log;
  bool timedOut = false, aborted = false, fatalError = false, closed = false;
};

bool connectPlain(Socket2& connection, int port) {
  RecordingLog log;
  bool connectFlag = false;
  int failReason = -1;
  return connection.socketConnect("127.0.0.1", port, false, 0, 5000, log, connectFlag, nullptr, failReason, nullptr,
                                  nullptr);
}

TEST(Socket2Test, LinesAreCutFromWhateverTheReadsBring) {
  // The NUL case passes its length, 5, because a plain literal would end at the NUL and the script
  // would send just "a".
  struct Case {
    const char* name;
    std::vector<Peer::Step> script;
    std::vector<std::string> lines;
  } cases[] = {
      {"two lines in one read", {Peer::say("* OK one\r\n* OK two\r\n")}, {"* OK one\r\n", "* OK two\r\n"}},
      {"CR and LF split across reads",
       {Peer::say("a1 OK done\r"), Peer::pause(150), Peer::say("\nnext\r\n")},
       {"a1 OK done\r\n", "next\r\n"}},
      {"line split mid-text", {Peer::say("* OK hal"), Peer::pause(150), Peer::say("f\r\n")}, {"* OK half\r\n"}},
      {"NUL becomes a space", {Peer::say(std::string("a\0b\r\n", 5))}, {"a b\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer peer(c.script);
    Socket2 connection;
    ASSERT_TRUE(connectPlain(connection, peer.port()));
    LineReader reader(connection);
    for (const std::string& expected : c.lines) {
      std::string line;
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, expected);
    }
  }
}

TEST(Socket2Test, PendingLineIsServedAfterThePeerHasGone) {
  Peer peer({Peer::say("first\r\nsecond\r\n"), Peer::hangUp()});
  Socket2 connection;
  ASSERT_TRUE(connectPlain(connection, peer.port()));
  LineReader reader(connection);
  std::string line;
  ASSERT_TRUE(reader.next(line));
  // Joins the script thread, so the peer has closed before the second line is asked for.
  peer.received();
  EXPECT_TRUE(reader.next(line));
  EXPECT_EQ(line, "second\r\n");
  EXPECT_FALSE(reader.next(line));
  EXPECT_TRUE(reader.closed);
}

TEST(Socket2Test, BytesBufferedInTheClearAreDroppedWhenTlsStarts) {
  // The first send carries a complete extra line behind the reply, so it can already be buffered
  // when TLS starts. The pause holds back "protected" until after that read; the line read after
  // the handshake must be that one and not "injected".
  Peer peer({Peer::say("a1 OK begin TLS\r\ninjected\r\n"), Peer::pause(150), Peer::say("protected\r\n")});
  Socket2 connection;
  auto* tls = new PassThroughTls;
  // Ownership goes to the connection; the raw pointer is kept to read the handshake count while
  // the connection lives.
  connection.setTlsCarrier(std::unique_ptr<TlsCarrier>(tls));
  ASSERT_TRUE(connectPlain(connection, peer.port()));
  LineReader reader(connection);
  std::string line;
  ASSERT_TRUE(reader.next(line));
  ASSERT_TRUE(connection.convertToTls(0, 5000, reader.log, nullptr));
  EXPECT_EQ(tls->handshakes, 1);
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "protected\r\n");
}

TEST(Socket2Test, TlsConnectWithoutChannelFailsAndStaysMarkedTls) {
  Socket2 connection;
  connection.setTlsCarrier(nullptr);
  RecordingLog log;
  bool connectFlag = false;
  int failReason = 0;
  // No server is needed: the expected error is the missing channel, and the connection type must
  // still read as TLS after the failure.
  EXPECT_FALSE(connection.socketConnect("127.0.0.1", LoopbackPeer::unusedPort(), true, 0, 1000, log, connectFlag,
                                        nullptr, failReason, nullptr, nullptr));
  EXPECT_TRUE(log.has("error No TLS channel is available for this connection."));
  RecordingLog typeLog;
  connection.logConnectionType(typeLog);
  EXPECT_TRUE(typeLog.has("data ConnectionType=SSL/TLS"));
}

}  // namespace
