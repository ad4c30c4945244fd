/*
 * Parses and builds single TLS handshake messages from byte vectors, with no connection. The
 * parsers get a message body without its 4-byte header, while the output of build() starts with
 * type and length. Several tests take a good message and change one length or byte in it, so their
 * offsets depend on the layout of the bytes set up just before. Refusals show in the returned flag
 * and, in many cases, in the logged error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/TlsCertificateRequest.h"
#include "mail/net/TlsCertificates.h"
#include "mail/net/TlsClientHello.h"
#include "mail/net/TlsClientKeyExchange.h"
#include "mail/net/TlsFinished.h"
#include "mail/net/TlsServerHello.h"
#include "mail/net/TlsServerKeyExchange.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const DataBuffer& buffer) { return Bytes(buffer.getData(), buffer.getData() + buffer.getSize()); }

// Version 3.1, a 32-byte random, an empty session id, suite 0x002F, no compression, then the tail.
Bytes serverHelloBody(const Bytes& tail) {
  Bytes body = {3, 1};
  for (int i = 0; i < 32; ++i) body.push_back(uint8_t(i));
  // The session id length stands at offset 34, after 2 + 32 bytes. The suite is therefore at 35
  // and 36, which the logging test below overwrites.
  body.push_back(0);
  body.insert(body.end(), {0x00, 0x2F, 0x00});
  body.insert(body.end(), tail.begin(), tail.end());
  return body;
}

TEST(TlsMessages, ServerHelloLengthsAndExtensions) {
  Bytes plain = serverHelloBody({});
  // Dropping the compression byte leaves 37 bytes, one less than the shortest ServerHello that is
  // accepted.
  Bytes shortOne(plain.begin(), plain.end() - 1);
  const struct {
    const char* name;
    // The tail is a two-byte block length, then for each extension a two-byte type, a two-byte
    // length and its body: {0, 5, 0xFF, 0x01, 0, 1, 0} is a block of 5 with a one-byte
    // renegotiation_info. The block must fill the rest of the body exactly; a block of 9 with 5
    // bytes present is refused. Repeated and malformed extensions share the error of those never
    // offered.
    Bytes body;
    const char* error;  // null: accepted
  } cases[] = {
      {"38 bytes", plain, nullptr},
      {"37 bytes", shortOne, "ServerHello too short (4)."},
      {"39 bytes", serverHelloBody({0}), "ServerHello too long."},
      {"empty extension block", serverHelloBody({0, 0}), nullptr},
      {"renegotiation_info echoed", serverHelloBody({0, 5, 0xFF, 0x01, 0, 1, 0}), nullptr},
      {"server_name echoed", serverHelloBody({0, 4, 0, 0, 0, 0}), nullptr},
      {"extended_master_secret echoed", serverHelloBody({0, 4, 0, 23, 0, 0}), nullptr},
      {"point formats with uncompressed", serverHelloBody({0, 7, 0, 11, 0, 3, 2, 1, 0}), nullptr},
      {"point formats without uncompressed", serverHelloBody({0, 6, 0, 11, 0, 2, 1, 1}),
       "ServerHello has an extension the client did not offer."},
      {"point formats with a wrong inner length", serverHelloBody({0, 6, 0, 11, 0, 2, 2, 0}),
       "ServerHello has an extension the client did not offer."},
      {"extended_master_secret with a body", serverHelloBody({0, 5, 0, 23, 0, 1, 0}),
       "ServerHello has an extension the client did not offer."},
      {"extended_master_secret twice", serverHelloBody({0, 8, 0, 23, 0, 0, 0, 23, 0, 0}),
       "ServerHello has an extension the client did not offer."},
      {"supported_groups, which only clients send", serverHelloBody({0, 6, 0, 10, 0, 2, 0, 29}),
       "ServerHello has an extension the client did not offer."},
      {"an extension never offered", serverHelloBody({0, 4, 0, 0x23, 0, 0}),
       "ServerHello has an extension the client did not offer."},
      {"renegotiation_info with a past", serverHelloBody({0, 5, 0xFF, 0x01, 0, 1, 1}),
       "ServerHello has an extension the client did not offer."},
      {"extension block too short", serverHelloBody({0, 9, 0xFF, 0x01, 0, 1, 0}), "ServerHello too long."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TlsServerHello hello;
    RecordingLog log;
    bool ok = hello.parse(c.body.data(), uint32_t(c.body.size()), log);
    EXPECT_EQ(ok, c.error == nullptr);
    // An accepted hello must also have read its suite, whatever extensions follow it.
    if (c.error != nullptr)
      EXPECT_TRUE(log.has(std::string("error ") + c.error));
    else
      EXPECT_EQ(hello.suiteCode(), 0x002F);
  }
}

TEST(TlsMessages, ServerHelloLogsTheSuiteByNameThenByCode) {
  const struct {
    uint8_t first;
    uint8_t second;
    // The name as the parser logs it, line end included. A code without a name appears in hex
    // instead: 0x13 and 0x01 give 13,01.
    const char* name;
  } cases[] = {
      {0xC0, 0x2F, "ECDHE_RSA_WITH_AES_128_GCM_SHA256\r\n"},
      {0x00, 0x04, "RSA_WITH_RC4_128_MD5\r\n"},
      {0xC0, 0x11, "ECDHE_RSA_WITH_RC4_128_SHA \r\n"},
      {0x00, 0x88, "DHE_RSA_WITH_CAMELLIA_256_CBC_SHA\r\n"},
      {0x00, 0x00, "00,00\r\n"},
      {0x13, 0x01, "13,01\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes body = serverHelloBody({});
    // RC4 suites parse here although the handshake refuses them: parse() reads the code and leaves
    // the verdict to its caller.
    body[35] = c.first;
    body[36] = c.second;
    TlsServerHello hello;
    RecordingLog log;
    ASSERT_TRUE(hello.parse(body.data(), uint32_t(body.size()), log));
    char code[8];
    std::snprintf(code, sizeof(code), "%02x,%02x", c.first, c.second);
    std::vector<std::string> data = log.ofKind("data");
    std::vector<std::string> suites;
    for (const std::string& entry : data) {
      // The prefix is 12 characters long, so substr(12) leaves just the value; other data entries
      // are skipped.
      if (entry.compare(0, 12, "CipherSuite=") == 0) suites.push_back(entry.substr(12));
    }
    // Comparing whole lists fixes the order, name before code, and rules out a third entry.
    EXPECT_EQ(suites, (std::vector<std::string>{c.name, code}));
  }
}

TEST(TlsMessages, ClientKeyExchangeCarriesItsOwnLength) {
  TlsClientKeyExchange exchange;
  // Without ecPoint the key bytes follow a two-byte length of their own, so 128 bytes make a
  // message length of 130.
  exchange.exchangeKeys.appendCharN(0xAB, 128);
  DataBuffer out;
  ASSERT_TRUE(exchange.build(out));
  Bytes expected = {16, 0, 0, 130, 0, 128};
  expected.insert(expected.end(), 128, 0xAB);
  EXPECT_EQ(bytesOf(out), expected);

  TlsClientKeyExchange point;
  // A point has a one-byte length instead, so 32 bytes make a message length of 33.
  point.ecPoint = true;
  point.exchangeKeys.appendCharN(0xCD, 32);
  DataBuffer pointOut;
  ASSERT_TRUE(point.build(pointOut));
  Bytes pointExpected = {16, 0, 0, 33, 32};
  pointExpected.insert(pointExpected.end(), 32, 0xCD);
  EXPECT_EQ(bytesOf(pointOut), pointExpected);
}

TEST(TlsMessages, ServerKeyExchangeSplitsParamsFromSignature) {
  Bytes key(32, 0x42);
  // Curve type 3 (a named curve), group 29 and key length 32. These four bytes and the key are
  // what the signature covers, so signedParams must hold them unchanged and nothing after them.
  Bytes params = {3, 0, 29, 32};
  params.insert(params.end(), key.begin(), key.end());
  Bytes good = params;
  // Scheme 0x0804, a two-byte signature length of 3, then the signature.
  good.insert(good.end(), {0x08, 0x04, 0, 3, 's', 'i', 'g'});
  TlsServerKeyExchange exchange;
  RecordingLog log;
  ASSERT_TRUE(exchange.parse(good.data(), uint32_t(good.size()), log));
  EXPECT_EQ(exchange.namedGroup, 29u);
  EXPECT_EQ(bytesOf(exchange.publicKey), key);
  EXPECT_EQ(bytesOf(exchange.signedParams), params);
  EXPECT_EQ(exchange.signatureScheme, 0x0804u);
  EXPECT_EQ(bytesOf(exchange.signature), (Bytes{'s', 'i', 'g'}));

  Bytes explicitCurve = good;
  // Type 1 announces explicit curve parameters, which the parser does not take.
  explicitCurve[0] = 1;
  Bytes longSignature = good;
  // params fills 36 bytes and the scheme stands at 36 and 37, so offset 39 is the low byte of the
  // signature length. It now claims 4 bytes where 3 follow.
  longSignature[params.size() + 3] = 4;
  Bytes trailing = good;
  // The opposite case: the length still says 3 but 4 bytes follow. A signature has to end exactly
  // where the body ends.
  trailing.push_back(0);
  // The key claims 200 bytes and only 2 are present, so reading it would run past the body.
  Bytes keyPastEnd = {3, 0, 29, 200, 1, 2};
  const struct {
    const char* name;
    Bytes body;
    const char* error;
  } cases[] = {
      {"explicit curve", explicitCurve, "ServerKeyExchange does not name a curve."},
      {"key past the end", keyPastEnd, "ServerKeyExchange is truncated."},
      {"signature past the end", longSignature, "ServerKeyExchange signature has the wrong length."},
      {"bytes after the signature", trailing, "ServerKeyExchange signature has the wrong length."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TlsServerKeyExchange refused;
    RecordingLog caseLog;
    EXPECT_FALSE(refused.parse(c.body.data(), uint32_t(c.body.size()), caseLog));
    EXPECT_TRUE(caseLog.has(std::string("error ") + c.error));
  }
}

TEST(TlsMessages, ClientHelloCarriesTheHostNameAndNoStreamSuite) {
  TlsClientHello hello;
  hello.random.appendCharN(7, 32);
  const uint8_t suites[] = {0x00, 0x35, 0x00, 0x2F};
  // Two suites take 4 bytes, a count that the extension offset of 47 below relies on.
  hello.cipherSuites.appendBytes(suites, 4);
  hello.compressionMethods.appendChar(0);
  hello.serverName.setString("mx.example.test");
  DataBuffer out;
  RecordingLog log;
  ASSERT_TRUE(hello.build(out, log));
  Bytes bytes = bytesOf(out);
  // Only the lowest of the three length bytes is filled in, which holds while the hello has fewer
  // than 256 bytes after its header.
  Bytes head = {1, 0, 0, uint8_t(bytes.size() - 4), 3, 3};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), head);
  // Fixed part: 2 + 32 + 1 + 2 + 4 + 2, then the extensions' length.
  size_t extensions = 4 + 43;
  ASSERT_GT(bytes.size(), extensions + 2);
  // The block length must reach exactly to the end of the message, as nothing follows the
  // extensions.
  EXPECT_EQ(size_t(bytes[extensions] << 8 | bytes[extensions + 1]), bytes.size() - extensions - 2);
  // Extension length 20 = 18 + 2 and list length 18 = 15 + 3, around the 15 characters of the
  // name.
  Bytes serverName = {0, 0, 0, 20, 0, 18, 0, 0, 15};
  EXPECT_EQ(Bytes(bytes.begin() + long(extensions) + 2, bytes.begin() + long(extensions) + 11), serverName);
  EXPECT_EQ(std::string(bytes.begin() + long(extensions) + 11, bytes.begin() + long(extensions) + 26),
            "mx.example.test");
  Bytes renegotiation = {0xFF, 0x01, 0, 1, 0};
  // The extension closes the message. Its one-byte body of 0 is an empty value, as a first
  // handshake has no earlier one to refer to.
  EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), renegotiation);
}

TEST(TlsMessages, CertificateRequestKeepsFourTypesAndReadsItsAuthorities) {
  // Six types, then (from TLS 1.2 on) two signature schemes, then one authority: the DER name "CN=A".
  Bytes name = {0x30, 0x0C, 0x31, 0x0A, 0x30, 0x08, 0x06, 0x03, 0x55, 0x04, 0x03, 0x0C, 0x01, 'A'};
  Bytes types = {6, 1, 2, 3, 4, 5, 6};
  Bytes schemes = {0, 4, 0x08, 0x04, 0x04, 0x01};
  // The list length counts each name's own two length bytes, so a name of 14 bytes gives 16.
  Bytes authorities = {0, uint8_t(name.size() + 2), 0, uint8_t(name.size())};
  authorities.insert(authorities.end(), name.begin(), name.end());
  for (bool withSchemes : {false, true}) {
    SCOPED_TRACE(withSchemes);
    Bytes body = types;
    if (withSchemes) body.insert(body.end(), schemes.begin(), schemes.end());
    body.insert(body.end(), authorities.begin(), authorities.end());
    TlsCertificateRequest request;
    RecordingLog log;
    ASSERT_TRUE(request.parse(body.data(), uint32_t(body.size()), withSchemes, log));
    // Six types come in and the first four are kept. The parser must still step over all six, or
    // it would misread the fields after them.
    EXPECT_EQ(request.certTypeCount, 4);
    EXPECT_EQ(Bytes(request.certTypes, request.certTypes + 4), (Bytes{1, 2, 3, 4}));
    ASSERT_EQ(request.authorities.size(), 1u);
    EXPECT_EQ(bytesOf(*request.authorities[0]), name);

    Bytes broken = body;
    // Raises the list length from 16 to 17, one byte more than the body holds.
    broken[body.size() - authorities.size() + 1] = uint8_t(broken[body.size() - authorities.size() + 1] + 1);
    TlsCertificateRequest refused;
    EXPECT_FALSE(refused.parse(broken.data(), uint32_t(broken.size()), withSchemes, log));
    // Read as the other version, the schemes are taken for authorities or the authorities for schemes.
    TlsCertificateRequest otherVersion;
    // With schemes, their length of 4 is taken for the authorities' while 22 bytes follow.
    // Without, the 16 authority bytes pass for schemes and no authority list is left.
    EXPECT_FALSE(otherVersion.parse(body.data(), uint32_t(body.size()), !withSchemes, log));
  }
  Bytes oddSchemes = types;
  // A scheme takes two bytes, so a list of 3 cannot be whole. The empty authority list after it is
  // well formed, which leaves the odd length as the cause of the refusal.
  oddSchemes.insert(oddSchemes.end(), {0, 3, 0x08, 0x04, 0x04, 0, 0});
  TlsCertificateRequest refused;
  RecordingLog log;
  EXPECT_FALSE(refused.parse(oddSchemes.data(), uint32_t(oddSchemes.size()), true, log));
}

TEST(TlsMessages, FinishedAndCertificateLengthsAreChecked) {
  Bytes verify(37, 0x11);
  TlsFinished finished;
  RecordingLog log;
  EXPECT_FALSE(finished.parse(verify.data(), 37, log));
  EXPECT_TRUE(log.has("error Finished message is too long"));
  // The same object takes 12 bytes after refusing 37, so a failed parse does not spoil it.
  ASSERT_TRUE(finished.parse(verify.data(), 12, log));
  EXPECT_TRUE(finished.matches(verify.data(), 12));
  Bytes other = verify;
  // Byte 11 is the last of the 12, so the comparison has to reach the end to notice it.
  other[11] ^= 1;
  EXPECT_FALSE(finished.matches(other.data(), 12));
  // An equal prefix is not enough: the lengths must agree too.
  EXPECT_FALSE(finished.matches(verify.data(), 11));

  Bytes certificates = {0, 0, 6, 0, 0, 3, 0x30, 0x01, 0x00};
  TlsCertificates good;
  ASSERT_TRUE(good.parse(certificates.data(), uint32_t(certificates.size()), log));
  EXPECT_EQ(good.getCount(), 1);
  // The total now says 5 while 6 bytes follow.
  certificates[2] = 5;
  TlsCertificates wrongTotal;
  EXPECT_FALSE(wrongTotal.parse(certificates.data(), uint32_t(certificates.size()), log));
  EXPECT_TRUE(log.has("error Total certificate message length is incorrect."));
  Bytes none = {0, 0, 0};
  TlsCertificates empty;
  // An empty list parses with only a logged warning, so a caller that needs a certificate has to
  // look at the count as well as the result.
  EXPECT_TRUE(empty.parse(none.data(), 3, log));
  EXPECT_TRUE(log.has("info Warning, no certificates were received!"));
}

}  // namespace
