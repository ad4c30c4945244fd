/*
 * Checks the algorithm negotiation that opens an SSH connection: what the client offers, and what
 * it picks from a server's lists. The offer is built and split back into its name lists, while the
 * server's message is assembled by hand and given to negotiate(). Lists are addressed by their
 * position in the message, from key exchange at 0 to the languages at 8 and 9.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshKexInit.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTranscript.h"

namespace {

const uint8_t cookie[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

std::vector<std::string> nameLists(const DataBuffer& payload) {
  RecordingLog log;
  SshReader reader(payload, log);
  DataBuffer head;
  // Skips the message type, one byte, and the 16-byte cookie to reach the first list.
  reader.readBytes(17, head);
  std::vector<std::string> lists;
  for (int i = 0; i < 10; ++i) {
    StringBuffer list;
    // A list that cannot be read ends the loop, so a short message shows up as fewer than ten
    // lists.
    if (!reader.readString(list)) break;
    lists.push_back(list.getString());
  }
  return lists;
}

// A server KEXINIT whose every slot offers the same given names, except where one slot is replaced.
void serverKexInit(const std::vector<std::string>& lists, DataBuffer& payload) {
  packByte(20, payload);
  payload.appendBytes(cookie, sizeof cookie);
  for (const std::string& list : lists) packString(list.c_str(), payload);
  // After the lists come the flag for a guessed key exchange packet and a reserved number, which
  // complete the message.
  packBool(false, payload);
  packUint32(0, payload);
}

TEST(SshKexInitTest, OfferLeavesOutBrokenAlgorithms) {
  for (bool allowZlib : {false, true}) {
    DataBuffer payload;
    SshKexInit::build(cookie, allowZlib, payload);
    std::vector<std::string> lists = nameLists(payload);
    ASSERT_EQ(lists.size(), 10u);
    std::string all;
    // The comma keeps the last name of one list from running into the first of the next. The
    // search below is by substring, so "3des" also finds "3des-cbc".
    for (const std::string& list : lists) all += list + ",";
    for (const char* refused : {"diffie-hellman-group1-sha1", "ssh-dss", "arcfour", "blowfish", "3des"})
      EXPECT_EQ(all.find(refused), std::string::npos) << refused;
    EXPECT_EQ(lists[4], "hmac-sha1,hmac-md5");
    EXPECT_EQ(lists[5], "hmac-sha1,hmac-md5");
    EXPECT_EQ(lists[6], allowZlib ? "zlib,none" : "none");
    EXPECT_EQ(lists[8], "");
  }
}

TEST(SshKexInitTest, EachSlotTakesOurFirstChoiceTheServerNames) {
  // The server's order differs from ours on purpose. It names hmac-md5 first for client-to-server
  // while our offer starts with hmac-sha1, and hmac-sha1 must win. The two directions also differ,
  // so a mix-up between them would show in the results.
  const std::vector<std::string> usual = {
      "curve25519-sha256,diffie-hellman-group14-sha1,diffie-hellman-group-exchange-sha1",
      "ssh-ed25519,ssh-rsa",
      "aes128-ctr,aes128-cbc,aes256-cbc",
      "aes128-cbc",
      "hmac-md5,hmac-sha1",
      "hmac-md5",
      "zlib,none",
      "none",
      "",
      ""};
  struct Case {
    int slot;          // the slot replaced, or -1
    std::string list;  // what the server offers there
    const char* failure;
  };
  const Case cases[] = {
      {-1, "", nullptr},
      {4, "none", "error Unable to agree upon client-to-server MAC algorithm."},
      {0, "diffie-hellman-group1-sha1", "error Unable to agree upon key exchange algorithm."},
      {1, "ssh-dss", "error Unable to agree upon host key algorithm."},
      {3, "3des-cbc,arcfour", "error Unable to agree upon server-to-client encryption algorithm."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lists = usual;
    if (c.slot >= 0) lists[size_t(c.slot)] = c.list;
    DataBuffer payload;
    serverKexInit(lists, payload);
    SshAlgorithms chosen;
    RecordingLog log;
    SshTranscript transcript;
    transcript.setOn(true);
    bool agreed = SshKexInit::negotiate(payload, false, chosen, transcript, log);
    EXPECT_EQ(agreed, c.failure == nullptr) << c.list;
    if (c.failure != nullptr) {
      EXPECT_TRUE(log.has(c.failure)) << c.list;
      // The chosen algorithms are checked only after an agreement.
      continue;
    }
    const char* const labels[] = {
        "Key Algorithms: ", "Host Key Algorithms: ", "Out Encryption: ", "In Encryption: ", "Out MAC: ",
        "In MAC: ",         "Out Compress: ",        "In Compress: "};
    std::string notes;
    // Labels follow slots 0 to 7, so the transcript is expected to quote the server's lists in
    // message order, with the two language lists left out.
    for (size_t i = 0; i < std::size(labels); ++i) notes += std::string("TRAN* ") + labels[i] + usual[i] + "\r\n";
    EXPECT_EQ(transcript.text().getString(), notes);
    EXPECT_EQ(chosen.keyExchange, SshKexInit::groupExchangeSha1);
    EXPECT_EQ(chosen.hostKey, SshKexInit::rsaHostKey);
    EXPECT_EQ(chosen.cipherClientToServer, SshPacketProtection::aes256Cbc);
    EXPECT_EQ(chosen.cipherServerToClient, SshPacketProtection::aes128Cbc);
    EXPECT_EQ(chosen.macClientToServer, SshPacketProtection::hmacSha1);
    EXPECT_EQ(chosen.macServerToClient, SshPacketProtection::hmacMd5);
    EXPECT_EQ(chosen.compressionClientToServer, 0);  // zlib is offered but not allowed here
  }
}

}  // namespace
