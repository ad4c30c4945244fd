/*
 * Checks sending and receiving on ZuradidSocket in two fixtures. The first uses a real loopback
 * connection, to show which bytes a reader takes, which it leaves and what a close by the peer
 * looks like. The second puts fakes behind the socket, so that time-outs of hours, send errors and
 * exact chunk sizes can be tested without waiting or a network. In both, SetUp must succeed before
 * a test can use the socket, and the tests compare returned bytes with the state the socket is
 * left in.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/NetFakes.h"

namespace {

// Passes the size explicitly, so zero bytes are kept and the buffer needs no terminator.
std::string text(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

// Connects before accepting, which works on one thread because the system finishes the handshake
// for the listener. A failed assertion in SetUp keeps the test body from running on an unconnected
// socket.
class ZuradidSocketLoopbackIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bool connectFlag = false;
    ASSERT_TRUE(socket.connect("127.0.0.1", peer.port(), 0, 0, log, connectFlag, nullptr));
    ASSERT_TRUE(peer.accept());
  }

  LoopbackPeer peer;
  ZuradidSocket socket;
  RecordingLog log;
};

TEST_F(ZuradidSocketLoopbackIoTest, LineReadersStopAtTheirEndAndLeaveTheRest) {
  struct Case {
    bool blankLine;
    std::string sent;
    std::string read;
  };
  const Case cases[] = {
      {false, "abc\r\nnext", "abc\r\n"},
      {false, "\r\nnext", "\r\n"},
      {false, "bare\nline\r\nnext", "bare\nline\r\n"},  // an LF alone does not end a line
      {true, "a\r\n\r\nbody", "a\r\n\r\n"},
      {true, "HTTP/1.1 200 OK\r\nVia: x\r\n\r\nbody", "HTTP/1.1 200 OK\r\nVia: x\r\n\r\n"},
      {true, "sloppy\n\nbody", "sloppy\n\n"},  // LF-only replies end as well
  };
  // All cases share one connection, so a byte too many or too few would spoil the next case.
  // Reading the exact remainder checks this: "a\r\n\r\nbody" has 9 bytes, the reader takes 5, and
  // ReadN must then deliver the 4 bytes of "body".
  for (const Case& c : cases) {
    peer.sendAll(c.sent);
    DataBuffer out;
    bool ok = c.blankLine ? socket.readUntilBlankLine(out, 0, log, nullptr) : socket.readLine(out, 0, log, nullptr);
    ASSERT_TRUE(ok) << c.sent;
    EXPECT_EQ(text(out), c.read);
    DataBuffer rest;
    SocketReadParams params;
    ASSERT_TRUE(socket.ReadN(uint32_t(c.sent.size() - c.read.size()), rest, params, log));
    EXPECT_EQ(text(rest), c.sent.substr(c.read.size()));
  }
}

// The call fails at the bound but leaves the bytes read so far in the buffer, exactly maxLineBytes
// of them.
TEST_F(ZuradidSocketLoopbackIoTest, EndlessLineIsCutOffAtTheBound) {
  peer.sendAll(std::string(ZuradidSocket::maxLineBytes + 100, 'a'));
  DataBuffer out;
  EXPECT_FALSE(socket.readLine(out, 0, log, nullptr));
  EXPECT_EQ(out.getSize(), ZuradidSocket::maxLineBytes);
  EXPECT_TRUE(log.has("error Line from the peer is too long."));
}

// Each line is only 22 bytes long, so the bound here applies to the whole block and not to a
// single line.
TEST_F(ZuradidSocketLoopbackIoTest, EndlessHeaderBlockIsCutOffAtTheBound) {
  std::string headers;
  while (headers.size() < ZuradidSocket::maxLineBytes + 100) headers += "X-Filler: 0123456789\r\n";
  peer.sendAll(headers);
  DataBuffer out;
  EXPECT_FALSE(socket.readUntilBlankLine(out, 0, log, nullptr));
  EXPECT_EQ(out.getSize(), ZuradidSocket::maxLineBytes);
}

TEST_F(ZuradidSocketLoopbackIoTest, SentBytesArriveAndPeerCloseIsReported) {
  std::string message(100000, 'm');
  ASSERT_TRUE(
      socket.sendBytes(reinterpret_cast<const uint8_t*>(message.data()), uint32_t(message.size()), 0, 0, log, nullptr));
  EXPECT_EQ(peer.receive(int(message.size())), message);
  peer.sendAll("bye");
  peer.closeAccepted();
  DataBuffer out;
  SocketReadParams params;
  // Ten bytes are asked for and three arrive before the close. The call fails, but the three stay
  // in the buffer, and the end is reported as a closed connection rather than a fatal error.
  EXPECT_FALSE(socket.ReadN(10, out, params, log));
  EXPECT_EQ(text(out), "bye");
  EXPECT_TRUE(params.connectionClosed);
  EXPECT_FALSE(params.fatalError);
  EXPECT_TRUE(socket.hasNoSocket());
  EXPECT_FALSE(socket.isConnected());
}

// Quiet is the normal end of this read, so it returns true and sets timedOut as well, and the
// connection stays usable. The real clock runs here, so the idle limit is also roughly how long
// the test waits.
TEST_F(ZuradidSocketLoopbackIoTest, ReadUntilIdleCollectsWhatCameBeforeTheQuiet) {
  socket.setMaxReadIdleMs(300);
  peer.sendAll("HTTP/1.0 200 Connection established\r\n\r\n");
  DataBuffer out;
  bool timedOut = false;
  EXPECT_TRUE(socket.readUntilIdle(out, log, nullptr, timedOut));
  EXPECT_EQ(text(out), "HTTP/1.0 200 Connection established\r\n\r\n");
  EXPECT_TRUE(timedOut);
  EXPECT_TRUE(socket.isConnected());
}

// A created socket is enough, as the fakes answer the sends and reads without a connection. The
// socket is declared after the installed services and so is destroyed before them, which lets its
// closing call still reach the fake.
class ZuradidSocketFakeIoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(socket.createSocket(log, false)); }

  AdvancingClock clock;
  ScopedService<SystemClock> clockInstalled{clock};
  FakeSockets sockets;
  ScopedService<SystemSockets> socketsInstalled{sockets};
  SocketStartup startup;
  ScopedService<SocketStartup> startupInstalled{startup};
  ZuradidSocket socket;
  RecordingLog log;
  const uint8_t bytes[4] = {'d', 'a', 't', 'a'};
};

// A peer that doesn't take data is not treated as a broken connection: the send fails after one
// wait of the full 500 ms, no send error is stored, the handle stays open and blocking mode is
// restored.
TEST_F(ZuradidSocketFakeIoTest, BlockedSendTimesOutAndKeepsTheSocket) {
  sockets.sendAnswer = SocketErrors::wouldBlock;
  sockets.writableAnswer = 0;
  socket.setMaxReadIdleMs(500);
  EXPECT_FALSE(socket.sendBytes(bytes, 4, 0, 0, log, nullptr));
  EXPECT_TRUE(log.has("error Socket send idle timeout"));
  EXPECT_TRUE(log.has("long idleTimeoutMs=500"));
  EXPECT_EQ(sockets.writeWaits, std::vector<uint32_t>{500});
  EXPECT_TRUE(sockets.closed.empty());
  EXPECT_FALSE(socket.hasNoSocket());
  EXPECT_EQ(socket.getLastSendError(), 0);
  EXPECT_FALSE(sockets.blockingModes.back());
}

// A reset, unlike a blocked send, costs the socket its handle. The next send therefore fails with
// an error of its own for the missing socket.
TEST_F(ZuradidSocketFakeIoTest, SendErrorClosesTheSocket) {
  sockets.sendAnswer = SocketErrors::connectionReset;
  EXPECT_FALSE(socket.sendBytes(bytes, 4, 0, 0, log, nullptr));
  EXPECT_EQ(socket.getLastSendError(), SocketErrors::connectionReset);
  EXPECT_TRUE(log.has("error Error sending on socket"));
  EXPECT_EQ(sockets.closed, sockets.opened);
  EXPECT_TRUE(socket.hasNoSocket());
  EXPECT_FALSE(socket.sendBytes(bytes, 4, 0, 0, log, nullptr));
  EXPECT_TRUE(log.has("error No socket exists for sending (2b)"));
}

TEST_F(ZuradidSocketFakeIoTest, SendGoesOutInChunks) {
  struct Case {
    uint32_t chunkSize;
    uint32_t count;
    std::vector<int> sends;
  };
  // A chunk size of 0 stands for 32767, so 40000 bytes go out as 32767 + 7233. A size of 10 is
  // raised to 1000, and 3000000 is lowered to 2000000, which leaves 1 byte for a second send.
  const Case cases[] = {
      {0, 40000, {32767, 7233}},
      {10, 2500, {1000, 1000, 500}},
      {3000000, 2000001, {2000000, 1}},
  };
  for (const Case& c : cases) {
    sockets.sends.clear();
    std::vector<uint8_t> data(c.count, 'x');
    EXPECT_TRUE(socket.sendBytes(data.data(), c.count, c.chunkSize, 0, log, nullptr));
    EXPECT_EQ(sockets.sends, c.sends) << c.chunkSize;
  }
}

// Six hours are 6 * 3600 * 1000 = 21600000 ms. The first wait takes half of that, 10800000, and
// the second takes the rest. The size goes in as the room in memory and comes back as the bytes
// received, here 0.
TEST_F(ZuradidSocketFakeIoTest, ZeroIdleTimeMeansSixHoursInHalvedFirstSlice) {
  socket.setMaxReadIdleMs(0);
  EXPECT_EQ(socket.getMaxReadIdleMs(), 21600000);
  sockets.readableAnswer = 0;
  uint8_t memory[8];
  uint32_t size = sizeof memory;
  SocketReadParams outcome;
  EXPECT_FALSE(socket.receiveBytes(memory, size, 0, log, nullptr, outcome));
  EXPECT_TRUE(outcome.timedOut);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(sockets.readWaits, (std::vector<uint32_t>{10800000, 10800000}));
  EXPECT_TRUE(log.has("long timeoutMs=21600000"));
}

TEST_F(ZuradidSocketFakeIoTest, ReceiveIntoBufferTakesAtMostWhatWasAskedFor) {
  struct Case {
    uint32_t maxBytes;
    std::string taken;
  };
  // A limit of 0 still takes one byte, and a limit of 100 returns with the four that are there
  // instead of waiting for more. The buffer is appended to, so each case looks only at what
  // follows the earlier length.
  const Case cases[] = {{0, "a"}, {3, "bcd"}, {100, "efgh"}};
  sockets.incoming = "abcdefgh";
  DataBuffer out;
  for (const Case& c : cases) {
    uint32_t before = out.getSize();
    SocketReadParams outcome;
    EXPECT_TRUE(socket.receiveIntoBuffer(out, c.maxBytes, 0, log, nullptr, outcome));
    EXPECT_EQ(text(out).substr(before), c.taken);
  }
  SocketReadParams outcome;
  EXPECT_FALSE(socket.receiveIntoBuffer(out, 10, 0, log, nullptr, outcome));
  EXPECT_TRUE(outcome.connectionClosed);
  EXPECT_TRUE(socket.hasNoSocket());
}

// The inner block ends the taker's life, and its destructor closes the one handle. The source gave
// its handle up, so it can no longer send.
TEST_F(ZuradidSocketFakeIoTest, TakenConnectionIsClosedOnceByItsNewOwner) {
  {
    ZuradidSocket taker;
    taker.takeConnection(socket);
    EXPECT_TRUE(socket.hasNoSocket());
    EXPECT_FALSE(taker.hasNoSocket());
    EXPECT_TRUE(sockets.closed.empty());
    EXPECT_TRUE(taker.sendBytes(bytes, 4, 0, 0, log, nullptr));
  }
  EXPECT_EQ(sockets.closed, sockets.opened);
  EXPECT_FALSE(socket.sendBytes(bytes, 4, 0, 0, log, nullptr));
}

// No wait is recorded either: a read of zero bytes that waited for data could hang on a silent
// peer.
TEST_F(ZuradidSocketFakeIoTest, ReadOfNothingReadsNothing) {
  sockets.incoming = "untouched";
  DataBuffer out;
  SocketReadParams params;
  EXPECT_TRUE(socket.ReadN(0, out, params, log));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_EQ(sockets.incoming, "untouched");
  EXPECT_TRUE(sockets.readWaits.empty());
}

}  // namespace
