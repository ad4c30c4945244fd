/*
 * Exercises the TLS record layer: sealing and opening records, cutting handshake messages out of
 * them and refusing bad ones. The fixture tests drive the client over the loopback socket, setting
 * keys and the handshakeComplete flag by hand in place of a real handshake. The TLS 1.2 tests at
 * the end call protect() and unprotect() directly, without a connection. Both ends get the same
 * key bytes, and the sequence number must match as well, or a record does not open.
 */
#include <cstring>
#include <memory>

#include "mail/core/LogNull.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/crypto/Hmac.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsRawRecord.h"
#include "mail/net/tests/TlsLoopbackFixture.h"

namespace {

// HMAC-SHA1 gets a 20-byte key here, AES-128 a 16-byte key and IV. handMadeFragment() uses the
// same three strings, so its records open under installAes().
const std::string macSecret(20, 'M');
const std::string aesKey(16, 'K');
const std::string aesIv(16, 'V');

void installAes(TlsSecurityParams& params) {
  // The last argument is the minor version, here 1 for TLS 1.0. Under it a record carries no IV of
  // its own.
  params.install(*TlsCipherSuite::find(0x002F), reinterpret_cast<const uint8_t*>(macSecret.data()),
                 reinterpret_cast<const uint8_t*>(aesKey.data()), reinterpret_cast<const uint8_t*>(aesIv.data()), 1);
}

// The fragment of an AES record whose plaintext is data, MAC and padding as given, sequence number 0.
std::string handMadeFragment(const std::string& data, bool goodMac, const std::string& padding) {
  // The MAC covers sequence number, type, version, length and data. The high byte of the length is
  // fixed at 0, so data must be shorter than 256 bytes.
  std::string macInput = std::string(8, '\0') + std::string{23, 3, 1, 0, char(data.size())} + data;
  uint8_t mac[20];
  Hmac::hmacSha1(macSecret.data(), macSecret.size(), macInput.data(), macInput.size(), mac);
  // One flipped bit spoils the MAC while padding and length stay right.
  if (!goodMac) mac[3] ^= 0x40;
  DataBuffer plain;
  plain.appendBytes(data.data(), uint32_t(data.size()));
  plain.appendBytes(mac, 20);
  // Data, MAC and padding together must fill whole 16-byte blocks, which is up to the caller: 12 +
  // 20 + 16 = 48, or 11 + 20 + 1 = 32.
  plain.appendBytes(padding.data(), uint32_t(padding.size()));
  ClsCrypt crypt;
  crypt.setCryptAlgorithm("aes");
  crypt.setKeyLength(128);
  crypt.setSecretKeyBytes(aesKey.data(), aesKey.size());
  // This is the first record under its keys, so in TLS 1.0 its IV is the one from the key block.
  crypt.setIVBytes(aesIv.data(), aesIv.size());
  crypt.setLastChunk(false);
  LogNull quiet;
  std::unique_ptr<DataBuffer> cipherText = crypt.encryptData(plain, nullptr, quiet, false);
  // A failed encryption, seen as a null pointer, gives an empty fragment.
  return cipherText ? std::string(reinterpret_cast<const char*>(cipherText->getData()), cipherText->getSize())
                    : std::string();
}

using TlsRecordTest = TlsLoopbackFixture;

TEST_F(TlsRecordTest, FortyThousandBytesGoOutAsThreeRecordsInSequence) {
  // Keys go straight into the write state, so no handshake is needed before sending.
  installAes(*client.currentWrite);
  std::string data;
  for (int i = 0; i < 40000; ++i) data += char(i * 31);
  ASSERT_TRUE(client.sendApplicationData(reinterpret_cast<const uint8_t*>(data.data()), 40000, endpoint, params, log));
  // One reader opens all three records, because in TLS 1.0 the last cipher block of a record is
  // the IV of the next.
  TlsSecurityParams reader;
  installAes(reader);
  uint8_t sequence[8] = {};
  std::string joined;
  // A record holds at most 16384 bytes of plaintext, and 40000 = 2 * 16384 + 7232.
  for (uint32_t expected : {16384u, 16384u, 7232u}) {
    std::string header = peer.receive(5);
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(header.substr(0, 3), std::string("\x17\x03\x01"));
    // This counts the sealed bytes, so it is larger than the plaintext by the MAC and the padding.
    uint32_t length = uint32_t(uint8_t(header[3])) << 8 | uint8_t(header[4]);
    DataBuffer fragment, plain;
    std::string body = peer.receive(int(length));
    fragment.appendBytes(body.data(), uint32_t(body.size()));
    // The MAC covers the sequence number, so a record out of order would fail here.
    ASSERT_TRUE(reader.unprotect(sequence, 23, 3, 1, fragment, plain, log));
    EXPECT_EQ(plain.getSize(), expected);
    joined += text(plain);
    sequence[7]++;
  }
  EXPECT_EQ(joined, data);
}

TEST_F(TlsRecordTest, BadPaddingAndBadMacFailAlike) {
  const struct {
    const char* name;
    std::string data;
    bool goodMac;
    // Each padding byte, the last included, holds the number of padding bytes before the last:
    // sixteen bytes of 0x0F, or thirty-two of 0x1F. The final case ends in 0x7F, which claims 127
    // more bytes in a record of only 32.
    std::string padding;
    bool accepted;
  } cases[] = {
      {"sound record", std::string(12, 'd'), true, std::string(16, '\x0F'), true},
      {"sound record, longest padding", std::string(12, 'd'), true, std::string(32, '\x1F'), true},
      {"one padding byte wrong", std::string(12, 'd'), true, std::string(7, '\x0F') + "\x0E" + std::string(8, '\x0F'),
       false},
      {"MAC wrong", std::string(12, 'd'), false, std::string(16, '\x0F'), false},
      {"padding longer than the record", std::string(11, 'd'), true, std::string(1, '\x7F'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // handMadeFragment() computes its MAC for sequence number 0, so the client has to start over
    // for each case; otherwise the second sound record would fail.
    client.reset();
    // reset() clears this flag, and without it application data is refused before its MAC counts.
    client.handshakeComplete = true;
    installAes(*client.currentRead);
    RecordingLog caseLog;
    peer.sendAll(record(23, handMadeFragment(c.data, c.goodMac, c.padding)));
    DataBuffer out;
    EXPECT_EQ(client.readApplicationData(endpoint, params, out, caseLog, false), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(text(out), c.data);
    } else {
      // Wrong padding and a wrong MAC must give the same error, as a difference would tell a
      // sender of forged records which check had failed.
      EXPECT_TRUE(caseLog.has("error Bad record MAC."));
      EXPECT_EQ(out.getSize(), 0u);
    }
  }
}

TEST_F(TlsRecordTest, MalformedChangeCipherSpecAndAlertRecordsFail) {
  const struct {
    int type;
    // A ChangeCipherSpec is one byte and an alert two, so the first two fragments are each one
    // byte too long. Type 24 is refused whatever its content.
    std::string fragment;
    const char* error;
  } cases[] = {
      {20, std::string("\x01\x01", 2), "Unexpected messages size when processing ChangeCipherSpec."},
      {21, std::string("\x01\x00\x00", 3), "Unexpected messages size when processing Alert."},
      {24, std::string("x"), "Invalid TLS record type."},
  };
  for (const auto& c : cases) {
    peer.sendAll(record(c.type, c.fragment));
    // -1 marks a failure; a good call returns the number of whole handshake messages, as the test
    // of joined and split records shows.
    EXPECT_EQ(client.readIncomingRecords(endpoint, params, log, false), -1);
    EXPECT_TRUE(log.has(std::string("error ") + c.error));
  }
}

TEST_F(TlsRecordTest, AWarningAlertLetsReadingGoOnAndCloseNotifyEndsIt) {
  client.handshakeComplete = true;
  // Level 1 makes the alert a warning, so a single read passes over it and returns the data of the
  // next record.
  peer.sendAll(record(21, std::string("\x01\x30", 2)) + record(23, "after the warning"));
  DataBuffer out;
  ASSERT_TRUE(client.readApplicationData(endpoint, params, out, log, false));
  EXPECT_EQ(text(out), "after the warning");
  // Code 0 is close_notify. The read fails because no more data can come, and the flag tells this
  // orderly end from an error.
  peer.sendAll(record(21, std::string("\x01\x00", 2)));
  DataBuffer nothing;
  EXPECT_FALSE(client.readApplicationData(endpoint, params, nothing, log, false));
  EXPECT_TRUE(client.isCloseNotifyReceived());
}

TEST_F(TlsRecordTest, HandshakeMessagesAreCutFromJoinedAndSplitRecords) {
  std::string done = handshakeMessage(14, "");
  peer.sendAll(record(22, done + done));
  // One record with two messages counts as 2: the result is the number of messages, not of
  // records.
  EXPECT_EQ(client.readIncomingRecords(endpoint, params, log, false), 2);
  EXPECT_EQ(client.messageQueue.size(), 2u);
  // The queue keeps its messages until they are taken out, so it is emptied before the next count.
  client.messageQueue.clear();
  std::string finished = handshakeMessage(20, std::string(12, 'f'));
  // The cut after 7 bytes leaves the 4-byte header and 3 of the 12 body bytes in the first record.
  // The client has to hold these back until the rest arrives.
  peer.sendAll(record(22, finished.substr(0, 7)) + record(22, finished.substr(7)));
  // One call reads both records, as the first alone completes no message.
  EXPECT_EQ(client.readIncomingRecords(endpoint, params, log, false), 1);
  ASSERT_EQ(client.messageQueue.size(), 1u);
  EXPECT_EQ(client.messageQueue.front()->messageType, 20);
  // Once the message is whole, nothing of it may remain in the carry, or it would be put before
  // the next record.
  EXPECT_EQ(client.handshakeCarry.getSize(), 0u);
}

TEST_F(TlsRecordTest, ApplicationDataBeforeTheHandshakeCompletesIsRefused) {
  peer.sendAll(record(23, "too early"));
  EXPECT_EQ(client.readIncomingRecords(endpoint, params, log, false), -1);
  EXPECT_TRUE(log.has("error Received application data before the handshake completed."));
  // The refused bytes must not stay behind, where a later read would return them as data.
  EXPECT_EQ(client.appData.getSize(), 0u);
}

TEST_F(TlsRecordTest, ARenegotiationRequestIsDeclinedAndReadingGoesOn) {
  client.handshakeComplete = true;
  // Type 0 with an empty body is a HelloRequest, by which a server asks for a new handshake.
  peer.sendAll(record(22, handshakeMessage(0, "")) + record(23, "still here"));
  DataBuffer out;
  ASSERT_TRUE(client.readApplicationData(endpoint, params, out, log, false));
  EXPECT_EQ(text(out), "still here");
  // The client answers with a warning alert (level 1), code 0x64 (100), no_renegotiation. It can
  // be read as plain bytes because no write keys are installed.
  EXPECT_EQ(peer.receive(7), std::string("\x15\x03\x01\x00\x02\x01\x64", 7));
  // Any other handshake message after the handshake is refused.
  peer.sendAll(record(22, handshakeMessage(2, std::string(38, 'x'))));
  DataBuffer more;
  EXPECT_FALSE(client.readApplicationData(endpoint, params, more, log, false));
}

TEST_F(TlsRecordTest, AnSsl2HelloIsNotAccepted) {
  // A complete SSL 2.0 hello: 0x80 0x2E gives a length of 46, which is 9 fixed bytes, 0x15 (21) of
  // cipher specs and 0x10 (16) of challenge, the last two being the 37 filler bytes. The first
  // byte, 0x80, is not a TLS record type.
  peer.sendAll(std::string("\x80\x2e\x01\x03\x01\x00\x15\x00\x00\x00\x10", 11) + std::string(37, 'x'));
  EXPECT_EQ(client.readIncomingRecords(endpoint, params, log, false), -1);
  EXPECT_TRUE(log.has("error Not an SSL 3.0 or TLS record; SSL 2.0 is not accepted."));
}

TEST_F(TlsRecordTest, ResetDropsEveryBufferedByte) {
  client.handshakeComplete = true;
  // Fills each buffer by hand as a broken-off connection could leave it. Anything that survived
  // reset() would be mixed into the next connection.
  client.appData.appendStr("left from the last connection");
  client.handshakeCarry.appendStr("\x14\x00");
  client.transcript.appendStr("old");
  client.handshakeMessages.appendStr("ClientHello");
  client.reset();
  // Sizes cannot be negative, so a sum of 0 proves that all four buffers are empty.
  EXPECT_EQ(client.appData.getSize() + client.handshakeCarry.getSize() + client.transcript.getSize() +
                client.handshakeMessages.getSize(),
            0u);
  EXPECT_FALSE(client.isHandshakeComplete());
  EXPECT_FALSE(client.currentRead->isActive());
}

}  // namespace

namespace {

std::string bytesText(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

// Unprotects the fragment given as a string.
bool unprotectText(TlsSecurityParams& params, const uint8_t* sequence, int contentType, const std::string& fragment,
                   DataBuffer& plain, LogBase& log) {
  DataBuffer buffer;
  buffer.appendBytes(fragment.data(), uint32_t(fragment.size()));
  // The version is fixed at 3.3, so this helper serves only the TLS 1.2 tests.
  return params.unprotect(sequence, contentType, 3, 3, buffer, plain, log);
}

// A sender and a receiver of the same suite and direction of the key block, for TLS 1.2.
struct Tls12Pair {
  explicit Tls12Pair(uint16_t code) {
    // The result of find() is dereferenced unchecked, so the code must be one the suite table
    // holds.
    const TlsCipherSuite& suite = *TlsCipherSuite::find(code);
    // install() gets bare pointers without lengths, so these strings must be at least as long as
    // the suite needs. 32, 32 and 16 bytes cover both suites used below.
    std::string secret(32, 'M'), key(32, 'K'), iv(16, 'V');
    for (TlsSecurityParams* params : {&sender, &receiver})
      params->install(suite, reinterpret_cast<const uint8_t*>(secret.data()),
                      reinterpret_cast<const uint8_t*>(key.data()), reinterpret_cast<const uint8_t*>(iv.data()), 3);
  }
  TlsSecurityParams sender;
  TlsSecurityParams receiver;
};

TEST(Tls12Record, GcmRecordsCarryTheirSequenceAndOpenOnlyUnchanged) {
  Tls12Pair pair(0xC02F);
  LogNull log;
  const uint8_t sequence[8] = {0, 0, 0, 0, 0, 0, 1, 2};
  std::string data = "A1 LOGIN user secret\r\n";
  DataBuffer fragment;
  ASSERT_TRUE(pair.sender.protect(sequence, 23, 3, 3, reinterpret_cast<const uint8_t*>(data.data()),
                                  uint32_t(data.size()), fragment, log));
  std::string sealed = bytesText(fragment);
  // An 8-byte explicit nonce, the cipher text at the length of the data, and a 16-byte tag: 8 + 22
  // + 16 = 46.
  ASSERT_EQ(sealed.size(), 8 + data.size() + 16);
  // The explicit nonce is the sequence number, so it cannot repeat under one key while the
  // sequence number does not.
  EXPECT_EQ(sealed.substr(0, 8), std::string(reinterpret_cast<const char*>(sequence), 8));
  EXPECT_EQ(sealed.find("LOGIN"), std::string::npos);

  const uint8_t otherSequence[8] = {0, 0, 0, 0, 0, 0, 1, 3};
  std::string flippedNonce = sealed, flippedText = sealed, flippedTag = sealed;
  // The three changes hit different parts: offset 7 is the last nonce byte, offset 10 lies in the
  // cipher text that starts at 8, and the last byte belongs to the tag.
  flippedNonce[7] ^= 1;
  flippedText[10] ^= 1;
  flippedTag[sealed.size() - 1] ^= 1;
  const struct {
    const char* name;
    std::string fragment;
    const uint8_t* sequence;
    // The content type is not inside the sealed bytes but is authenticated with them, so opening a
    // record of type 23 as type 22 must fail.
    int contentType;
    bool opens;
  } cases[] = {
      {"unchanged", sealed, sequence, 23, true},
      {"another sequence number", sealed, otherSequence, 23, false},
      {"another content type", sealed, sequence, 22, false},
      {"a changed explicit nonce", flippedNonce, sequence, 23, false},
      {"a changed cipher text", flippedText, sequence, 23, false},
      {"a changed tag", flippedTag, sequence, 23, false},
      {"shorter than nonce and tag", sealed.substr(0, 23), sequence, 23, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataBuffer plain;
    EXPECT_EQ(unprotectText(pair.receiver, c.sequence, c.contentType, c.fragment, plain, log), c.opens);
    // After a refusal plain must be empty: no decrypted byte may come out before the tag has been
    // checked. The shortest case has 23 bytes, one less than nonce and tag need.
    EXPECT_EQ(bytesText(plain), c.opens ? data : std::string());
  }
}

TEST(Tls12Record, EachCbcRecordStartsWithItsOwnIv) {
  Tls12Pair pair(0x003C);
  LogNull log;
  const uint8_t sequence[8] = {};
  std::string data(40, 'd');
  DataBuffer first, second;
  ASSERT_TRUE(pair.sender.protect(sequence, 23, 3, 3, reinterpret_cast<const uint8_t*>(data.data()),
                                  uint32_t(data.size()), first, log));
  // Same data and same sequence number as the first record, so a difference between the two must
  // come from the IV.
  ASSERT_TRUE(pair.sender.protect(sequence, 23, 3, 3, reinterpret_cast<const uint8_t*>(data.data()),
                                  uint32_t(data.size()), second, log));
  // IV, then data, a 32-byte MAC and padding to whole blocks.
  EXPECT_EQ(first.getSize(), 16u + 80u);
  EXPECT_NE(bytesText(first).substr(0, 16), bytesText(second).substr(0, 16));
  DataBuffer plain;
  ASSERT_TRUE(pair.receiver.unprotect(sequence, 23, 3, 3, first, plain, log));
  EXPECT_EQ(bytesText(plain), data);
  // Emptied so that the next comparison sees the second record's text alone.
  plain.clear();
  ASSERT_TRUE(pair.receiver.unprotect(sequence, 23, 3, 3, second, plain, log));
  EXPECT_EQ(bytesText(plain), data);
  // The remaining 80 bytes are still whole blocks, so the length does not give the loss away. The
  // first cipher block is now taken for the IV, and the record must fail its checks.
  std::string noIv = bytesText(first).substr(16);
  EXPECT_FALSE(unprotectText(pair.receiver, sequence, 23, noIv, plain, log));
}

}  // namespace
