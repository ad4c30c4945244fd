#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/NtlmResponses.h"
#include "mail/net/tests/NtlmTestMessages.h"

namespace {

TEST(NtlmResponsesTest, VersionOneMatchesThePublishedExamples) {
  struct Case {
    uint32_t serverFlags;
    const char* lm;
    const char* nt;
  } cases[] = {
      {0xe2028233, "98def7b87f88aa5dafe2df779688a172def11c7d5ccdef13",
       "67c43011f30298a2ad35ece64f16331c44bdbed927841f94"},
      {0xe2028233 | 0x400, "67c43011f30298a2ad35ece64f16331c44bdbed927841f94",
       "67c43011f30298a2ad35ece64f16331c44bdbed927841f94"},
      {0xe20a8233, "aaaaaaaaaaaaaaaa00000000000000000000000000000000",
       "7537f803ae367128ca458204bde7caf81e97ed2683267232"},
  };
  XString password;
  password.setFromUtf8("Password");
  Hex serverChallenge(serverChallengeHex);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serverFlags);
    DataBuffer lm, nt;
    NtlmResponses::v1Responses(password, 437, c.serverFlags, serverChallenge.bytes.getData(),
                               Hex(clientChallengeHex).bytes, lm, nt);
    EXPECT_EQ(hex(lm), c.lm);
    EXPECT_EQ(hex(nt), c.nt);
  }
}

TEST(NtlmResponsesTest, PasswordHashes) {
  struct Case {
    const char* password;
    const char* nt;
    const char* lm;
  } cases[] = {
      {"Password", "a4f49c406510bdcab6824ee7c30fd852", "e52cac67419a9a224a3b108f3fa6cb6d"},
      {"", "31d6cfe0d16ae931b73c59d7e0c089c0", "aad3b435b51404eeaad3b435b51404ee"},
  };
  for (const Case& c : cases) {
    XString password;
    password.setFromUtf8(c.password);
    DataBuffer nt, lm;
    NtlmResponses::ntHash(password, nt);
    NtlmResponses::lmHash(password, 437, lm);
    EXPECT_EQ(hex(nt), c.nt);
    EXPECT_EQ(hex(lm), c.lm);
  }
}

TEST(NtlmResponsesTest, DeslRefusesWrongSizes) {
  DataBuffer out;
  NtlmResponses::desl(Hex("00112233").bytes, Hex(serverChallengeHex).bytes.getData(), 8, out);
  EXPECT_EQ(out.getSize(), 0u);
}

TEST(ClsNtlmTest, NegotiateMessageWithoutNames) {
  ClsNtlm ntlm;
  RecordingLog log;
  StringBuffer encoded;
  ASSERT_TRUE(ntlm.genType1(encoded, log));
  DataBuffer message;
  ContentCoding::decodeBase64ToDb(encoded.getString(), encoded.getSize(), message);
  EXPECT_EQ(hex(message),
            "4e544c4d53535000"
            "01000000"
            "07820800"
            "0000000000000000"
            "0000000000000000");
  EXPECT_EQ(message.getSize(), 32u);
}

TEST(ClsNtlmTest, AuthenticateMessageCarriesTheVersionTwoResponse) {
  ClsNtlm ntlm;
  Text user("User"), password("Password"), domain("Domain"), station("COMPUTER");
  ntlm.setUsername(user.value);
  ntlm.setPassword(password.value);
  ntlm.setDomain(domain.value);
  ntlm.setWorkstation(station.value);
  ntlm.setClientChallenge(Hex(clientChallengeHex).bytes);
  ntlm.setTimestamp(0);
  RecordingLog log;
  StringBuffer encoded;
  ASSERT_TRUE(ntlm.genType3(type2(0xe28a8233).c_str(), encoded, log));
  DataBuffer message;
  ContentCoding::decodeBase64ToDb(encoded.getString(), encoded.getSize(), message);
  ASSERT_GE(message.getSize(), 64u);
  EXPECT_EQ(field32(message, 8), 3u);
  EXPECT_EQ(payload(message, 12), std::string(48, '0'));
  std::string nt = payload(message, 20);
  EXPECT_EQ(nt.substr(0, 32), "68cd0ab851e51c96aabc927bebef6a1c");
  EXPECT_EQ(nt.substr(32, 32),
            "0101000000000000"
            "0000000000000000");
  EXPECT_EQ(nt.substr(64), std::string(clientChallengeHex) + "00000000" + targetInfoHex + "00000000");
  EXPECT_EQ(payload(message, 28), "44006f006d00610069006e00");
  EXPECT_EQ(payload(message, 36), "5500730065007200");
  EXPECT_EQ(payload(message, 44), "43004f004d0050005500540045005200");
  for (const std::string& entry : log.entries) EXPECT_EQ(entry.find("Password"), std::string::npos) << entry;
}

TEST(ClsNtlmTest, NamesFollowTheServersCharacterSet) {
  struct Case {
    uint32_t serverFlags;
    const char* user;
  } cases[] = {
      {0xe28a8233, "5500730065007200"},
      {0xe28a8232, "55736572"},
  };
  for (const Case& c : cases) {
    ClsNtlm ntlm;
    Text user("User"), password("Password");
    ntlm.setUsername(user.value);
    ntlm.setPassword(password.value);
    RecordingLog log;
    StringBuffer encoded;
    ASSERT_TRUE(ntlm.genType3(type2(c.serverFlags).c_str(), encoded, log));
    DataBuffer message;
    ContentCoding::decodeBase64ToDb(encoded.getString(), encoded.getSize(), message);
    EXPECT_EQ(payload(message, 36), c.user);
  }
}

TEST(ClsNtlmTest, VersionTwoProofMatchesThePublishedExample) {
  Text user("User"), password("Password"), domain("Domain");
  DataBuffer key;
  NtlmResponses::ntlmv2Hash(user.value, domain.value, password.value, key);
  EXPECT_EQ(hex(key), "0c868a403bfd7a93a3001ef22ef02e3f");
  DataBuffer response;
  NtlmResponses::ntlmv2Response(key, Hex(serverChallengeHex).bytes.getData(), Hex(clientChallengeHex).bytes, 0,
                                Hex(targetInfoHex).bytes, response);
  EXPECT_EQ(hex(response, 0, 16), "68cd0ab851e51c96aabc927bebef6a1c");
}

TEST(ClsNtlmTest, BrokenChallengesAreRefused) {
  std::string full = type2(0xe28a8233);
  DataBuffer bytes;
  ContentCoding::decodeBase64ToDb(full.c_str(), int(full.size()), bytes);
  StringBuffer short59;
  ContentCoding::encodeBase64NoCrLf(bytes.getData(), 59, short59);
  StringBuffer wrongSignature;
  bytes.getData()[0] = 'X';
  ContentCoding::encodeBase64NoCrLf(bytes.getData(), int(bytes.getSize()), wrongSignature);
  struct Case {
    std::string message;
    const char* error;
  } cases[] = {
      {short59.getString(), "error TYPE2 message is not long enough."},
      {wrongSignature.getString(), "error Expected TYPE2 message to begin with NTLMSSP."},
      {type2(0xe28a8233, targetInfoHex, 1), "error Failed to get target info data from TYPE2 message."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    ClsNtlm ntlm;
    ClsNtlm::Challenge challenge;
    RecordingLog log;
    EXPECT_FALSE(ntlm.parseType2(c.message.c_str(), challenge, log));
    EXPECT_TRUE(log.has(c.error));
  }
}

TEST(ClsNtlmTest, ChallengeNamesAreRead) {
  ClsNtlm ntlm;
  ClsNtlm::Challenge challenge;
  RecordingLog log;
  ASSERT_TRUE(ntlm.parseType2(type2(0xe28a8233).c_str(), challenge, log));
  EXPECT_STREQ(challenge.nbDomain.getUtf8(), "Domain");
  EXPECT_STREQ(challenge.nbComputer.getUtf8(), "Server");
  EXPECT_EQ(challenge.flags, 0xe28a8233u);
}

}  // namespace
