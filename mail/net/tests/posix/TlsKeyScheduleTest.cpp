/*
 * Checks the TLS key derivation against the openssl command line, which works out the expected
 * bytes from the same inputs. The first two tests call the PRF functions alone. The others fill a
 * TlsProtocol by hand, without a connection, and have it derive record keys, Finished data or a
 * master secret. Secrets, randoms and handshake text are fixed, so a failure repeats with the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/crypto/HashId.h"
#include "mail/net/TlsPrf.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

// Seven is odd, so no byte value repeats within 256 bytes and a shifted range cannot match by
// chance. Seed 3 gives 3, 10, 17 and so on.
std::string pattern(size_t length, int seed) {
  std::string bytes;
  for (size_t i = 0; i < length; ++i) bytes += char((seed + i * 7) & 0xFF);
  return bytes;
}

std::string text(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

// The PRF runs over label and seed as one string, so openssl is given them joined. Of 47 bytes
// each half is 24 long and the 24th belongs to both; of a single byte, both halves are that byte.
TEST(TlsKeySchedule, PrfMatchesOpensslForEvenAndOddSecrets) {
  // An odd secret shares its middle byte between the halves; a 48-byte one splits cleanly.
  for (size_t secretLength : {47u, 48u, 1u}) {
    SCOPED_TRACE(secretLength);
    std::string secret = pattern(secretLength, 3);
    std::string seed = pattern(64, 9);
    DataBuffer ours;
    // 104 is a multiple of neither 16 nor 20, so the last MD5 block and the last SHA-1 block are
    // both cut short.
    ASSERT_TRUE(tlsPrf10(reinterpret_cast<const uint8_t*>(secret.data()), uint32_t(secret.size()), "key expansion",
                         reinterpret_cast<const uint8_t*>(seed.data()), uint32_t(seed.size()), 104, ours));
    EXPECT_EQ(text(ours), opensslTls1Prf(secret, "key expansion" + seed, 104));
  }
}

TEST(TlsKeySchedule, Tls12PrfMatchesOpensslForEachHash) {
  const struct {
    int hashId;
    const char* digest;
  } cases[] = {{hashIdSha256, "SHA256"}, {hashIdSha384, "SHA384"}};
  std::string secret = pattern(48, 5);
  std::string seed = pattern(64, 11);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digest);
    DataBuffer ours;
    // 100 bytes take four SHA-256 blocks of 32 or three SHA-384 blocks of 48, with the last one
    // cut in both cases.
    ASSERT_TRUE(tlsPrf12(c.hashId, reinterpret_cast<const uint8_t*>(secret.data()), uint32_t(secret.size()),
                         "key expansion", reinterpret_cast<const uint8_t*>(seed.data()), uint32_t(seed.size()), 100,
                         ours));
    EXPECT_EQ(text(ours), opensslTls1Prf(secret, "key expansion" + seed, 100, c.digest));
  }
}

// Holds a TlsProtocol with the inputs of key derivation: the randoms of both hellos and a 48-byte
// master secret. They are plain letters because appendStr is given a C string, which a zero byte
// would end. Tests of TLS 1.2 set minorVersion to 3 themselves.
class TlsKeyBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    protocol.clientHello.reset(new TlsClientHello());
    protocol.serverHello.reset(new TlsServerHello());
    protocol.clientHello->random.appendStr(clientRandom.c_str());
    protocol.serverHello->random.appendStr(serverRandom.c_str());
    protocol.masterSecret.appendStr(master.c_str());
  }

  std::string clientRandom = std::string(32, 'c');
  std::string serverRandom = std::string(32, 's');
  std::string master = std::string(48, 'm');
  TlsProtocol protocol;
  RecordingLog log;
};

// The client cuts the block in the order write MAC secret, read MAC secret, write key, read key,
// write IV, read IV. For suite 0x35 the MAC secrets start at 0 and 20, the keys at 40 and 72 and
// the IVs at 104 and 120, so 136 bytes are used.
TEST_F(TlsKeyBlockTest, EachSuiteTakesItsKeysFromTheirPlacesInTheKeyBlock) {
  const struct {
    uint8_t code;
    size_t mac, key, iv;
  } cases[] = {{0x35, 20, 32, 16}, {0x2F, 20, 16, 16}, {0x0A, 20, 24, 8}};
  // Key expansion takes the server's random before the client's; the other order gives a wholly
  // different block.
  std::string block = opensslTls1Prf(master, "key expansion" + serverRandom + clientRandom, 256);
  ASSERT_EQ(block.size(), 256u);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    protocol.serverHello->cipherSuite[1] = c.code;
    ASSERT_TRUE(protocol.deriveKeys(log));
    DataBuffer key, iv;
    protocol.pendingWrite->crypt.getSecretKey(key);
    protocol.pendingWrite->crypt.getIV(iv);
    EXPECT_EQ(text(protocol.pendingWrite->macSecret), block.substr(0, c.mac));
    EXPECT_EQ(text(key), block.substr(2 * c.mac, c.key));
    EXPECT_EQ(text(iv), block.substr(2 * c.mac + 2 * c.key, c.iv));
    // Emptied so that the read side's bytes are compared alone, whether the getters append or
    // replace.
    key.clear();
    iv.clear();
    protocol.pendingRead->crypt.getSecretKey(key);
    protocol.pendingRead->crypt.getIV(iv);
    EXPECT_EQ(text(protocol.pendingRead->macSecret), block.substr(c.mac, c.mac));
    EXPECT_EQ(text(key), block.substr(2 * c.mac + c.key, c.key));
    EXPECT_EQ(text(iv), block.substr(2 * c.mac + 2 * c.key + c.iv, c.iv));
    EXPECT_EQ(protocol.pendingWrite->blockSize, int(c.iv));
  }
}

// GCM suites have no MAC secret and take 4 nonce bytes per side from the block. CBC suites of TLS
// 1.2 take no IV from it, as each record carries its own. For 0xC030 the keys start at 0 and 32
// and the nonces at 64 and 68. Suite 0x2F keeps its 20-byte SHA-1 MAC secret yet uses the SHA-256
// PRF.
TEST_F(TlsKeyBlockTest, Tls12SuitesTakeTheirKeysFromTheirOwnPrf) {
  protocol.minorVersion = 3;
  const struct {
    uint8_t high, low;
    const char* digest;
    size_t mac, key, implicitNonce;
  } cases[] = {{0xC0, 0x30, "SHA384", 0, 32, 4},
               {0x00, 0x9C, "SHA256", 0, 16, 4},
               {0x00, 0x3D, "SHA256", 32, 32, 0},
               {0x00, 0x2F, "SHA256", 20, 16, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.low));
    std::string block = opensslTls1Prf(master, "key expansion" + serverRandom + clientRandom, 256, c.digest);
    ASSERT_EQ(block.size(), 256u);
    protocol.serverHello->cipherSuite[0] = c.high;
    protocol.serverHello->cipherSuite[1] = c.low;
    ASSERT_TRUE(protocol.deriveKeys(log));
    EXPECT_EQ(text(protocol.pendingWrite->macSecret), block.substr(0, c.mac));
    EXPECT_EQ(text(protocol.pendingRead->macSecret), block.substr(c.mac, c.mac));
    size_t nonces = 2 * c.mac + 2 * c.key;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(protocol.pendingWrite->implicitNonce), c.implicitNonce),
              block.substr(nonces, c.implicitNonce));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(protocol.pendingRead->implicitNonce), c.implicitNonce),
              block.substr(nonces + c.implicitNonce, c.implicitNonce));
    EXPECT_EQ(protocol.pendingWrite->aead, c.implicitNonce != 0);
    EXPECT_EQ(protocol.pendingWrite->explicitIv, c.implicitNonce == 0);
  }
}

// In TLS 1.2 the stored handshake messages are hashed with the hash of the suite's PRF, which is
// SHA-384 for 0xC030.
TEST_F(TlsKeyBlockTest, Tls12FinishedAndExtendedMasterSecretHashTheWholeHandshake) {
  protocol.minorVersion = 3;
  protocol.serverHello->cipherSuite[0] = 0xC0;
  protocol.serverHello->cipherSuite[1] = 0x30;
  protocol.serverHello->extendedMasterSecret = true;
  std::string handshake = "ClientHello ServerHello Certificate ServerKeyExchange ServerHelloDone";
  DataBuffer bytes;
  bytes.appendStr(handshake.c_str());
  protocol.handshakeMessages.append(bytes);
  std::string hash = commandOutput("printf '%s' '" + handshake + "' | openssl dgst -sha384 -binary");
  ASSERT_EQ(hash.size(), 48u);

  uint8_t verify[36];
  int length = 0;
  // Finished is checked first, because computeMasterSecret replaces the master secret that its
  // expected value is built on.
  ASSERT_TRUE(protocol.calcFinishedVerifyData(false, log, verify, length));
  ASSERT_EQ(length, 12);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(verify), 12),
            opensslTls1Prf(master, "server finished" + hash, 12, "SHA384"));

  // With the extended master secret agreed, the seed is the handshake hash instead of the two
  // randoms.
  std::string preMaster = pattern(32, 17);
  protocol.preMasterSecret.appendBytes(preMaster.data(), uint32_t(preMaster.size()));
  ASSERT_TRUE(protocol.computeMasterSecret(log));
  EXPECT_EQ(text(protocol.masterSecret), opensslTls1Prf(preMaster, "extended master secret" + hash, 48, "SHA384"));
}

// The codes are two RC4 suites and single DES. The log is looked at once, after all three
// refusals.
TEST_F(TlsKeyBlockTest, SuitesNotOfferedAreRefused) {
  for (uint8_t code : {0x04, 0x05, 0x09}) {
    protocol.serverHello->cipherSuite[1] = code;
    EXPECT_FALSE(protocol.deriveKeys(log));
  }
  EXPECT_TRUE(log.has("error Unsupported cipher suite."));
}

// In TLS 1.0 the seed is the 16-byte MD5 hash followed by the 20-byte SHA-1 hash of the same
// messages. Passing true selects the client's label.
TEST_F(TlsKeyBlockTest, FinishedIsTwelveBytesOverTheHandshakeHashes) {
  std::string handshake = "ClientHello ServerHello Certificate ServerHelloDone";
  protocol.handshakeMd5.initialize();
  protocol.handshakeSha1.init();
  protocol.handshakeMd5.update(handshake.data(), uint32_t(handshake.size()));
  protocol.handshakeSha1.update(handshake.data(), handshake.size());
  uint8_t verify[36];
  int length = 0;
  ASSERT_TRUE(protocol.calcFinishedVerifyData(true, log, verify, length));
  ASSERT_EQ(length, 12);
  std::string hashes = commandOutput("printf '%s' '" + handshake + "' | openssl dgst -md5 -binary") +
                       commandOutput("printf '%s' '" + handshake + "' | openssl dgst -sha1 -binary");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(verify), 12), opensslTls1Prf(master, "client finished" + hashes, 12));
  // The running hashes are unchanged: a second call over them gives the same bytes.
  uint8_t again[36];
  ASSERT_TRUE(protocol.calcFinishedVerifyData(true, log, again, length));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(again), 12), std::string(reinterpret_cast<char*>(verify), 12));

  // A master secret that is no longer 48 bytes must make the call fail.
  protocol.masterSecret.shorten(1);
  EXPECT_FALSE(protocol.calcFinishedVerifyData(false, log, verify, length));
}

}  // namespace
