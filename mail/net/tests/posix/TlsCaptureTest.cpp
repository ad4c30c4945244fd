/*
 * Runs tshark on loopback while SChannelZuradid connects to an openssl server, then has tshark
 * read the capture file back and checks the versions, host name and suites of the ClientHello. The
 * capture has to be running before the client connects, or the hello would be missed. It is
 * stopped only once the hello has been read from its file or the tries have run out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/tests/posix/BackgroundProcess.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

// What tshark reads from a capture of the client's connection, on loopback only.
TEST(TlsCapture, TheClientHelloShowsTheHostNameAndOffersOnlyEcdheSuitesOfTls12) {
  ASSERT_FALSE(tlsTestCertDir().empty());
  OpensslServer server;
  ASSERT_TRUE(server.start("-rev -naccept 1 -cert server.pem -key server.key"));
  std::string port = std::to_string(server.port());
  std::string file = std::string(TEST_OUTPUT_DIR) + "/tls-hello.pcapng";
  BackgroundProcess capture;
  ASSERT_TRUE(
      capture.start(TEST_OUTPUT_DIR, "tshark -i lo -f \"tcp port " + port + "\" -w " + file, "Capture started"));

  SChannelZuradid channel;
  channel.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
  RecordingLog log;
  bool connectFlag = false;
  ASSERT_TRUE(channel.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false));
  channel.close(true, 0, 5000, log, nullptr);
  server.stop();

  std::string read = "tshark -r " + file + " -d tcp.port==" + port + ",tls -T fields -E separator=: ";
  std::string helloFields = read +
                            "-Y tls.handshake.type==1 -e tls.record.version -e tls.handshake.version "
                            "-e tls.handshake.extensions_server_name -e tls.handshake.ciphersuite 2>/dev/null";
  // The capture reaches its file a little after the packets pass.
  std::string fields;
  // At most 100 tries, 100 ms apart; an empty answer means that the hello is not in the file yet.
  for (int wait = 0; wait < 100 && fields.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fields = commandOutput(helloFields);
  }
  capture.stop();
  // The record is marked 0x0301, TLS 1.0, while the hello inside offers 0x0303, TLS 1.2.
  EXPECT_EQ(fields, "0x0301:0x0303:localhost:0xc02f,0xc030\n");
  std::string versions = commandOutput(read + "-e tls.record.version 2>/dev/null");
  EXPECT_EQ(versions.find("0x0300"), std::string::npos) << versions;
}

}  // namespace
