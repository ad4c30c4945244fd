/*
 * Connects a TLS client engine to a scripted peer in one thread and builds the plaintext records
 * that the peer sends. SetUp() makes the connection, and the tests then hand endpoint, params and
 * log to the engine's calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsEndpoint.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"

// A TLS engine whose endpoint is connected to a scripted loopback peer.
class TlsLoopbackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    bool connectFlag = false;
    ASSERT_TRUE(endpoint.getSocket().connect("127.0.0.1", peer.port(), 0, 0, log, connectFlag, nullptr));
    // The system completes a connection to a listening port before it is accepted, so connect()
    // can return first and no second thread is needed.
    ASSERT_TRUE(peer.accept());
    endpoint.setMaxReadIdleMs(5000);
  }

  // One plaintext record of TLS 1.0.
  static std::string record(int type, const std::string& fragment) {
    // The length is two bytes, high byte first: a fragment of 300 bytes gives 1 and 44.
    std::string bytes = {char(type), 3, 1, char(fragment.size() >> 8), char(fragment.size() & 0xFF)};
    return bytes + fragment;
  }

  static std::string handshakeMessage(int type, const std::string& body) {
    // The top byte of the three-byte length is fixed at 0, so a body must stay below 65536 bytes.
    std::string bytes = {char(type), 0, char(body.size() >> 8), char(body.size() & 0xFF)};
    return bytes + body;
  }

  static std::string text(const DataBuffer& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
  }

  LoopbackPeer peer;
  TlsEndpoint endpoint;
  TlsProtocol client;
  SocketReadParams params;
  RecordingLog log;
};
