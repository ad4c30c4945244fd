/*
 * Writes our KEXINIT message and picks the algorithms from the server's. Both directions work from
 * the same tables, so what is offered is also what can be chosen. negotiate splits the server's
 * message into eight name lists, pairs each with a slot of our choices and stores the code of the
 * first match. build and negotiate must be given the same allowZlib, or the choice could differ
 * from the offer.
 */
#include "mail/net/SshKexInit.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTranscript.h"

namespace {

// The message number of KEXINIT, the first byte of the payload.
constexpr uint8_t kexInitType = 20;
constexpr int cookieSize = 16;

struct Algorithm {
  const char* name;
  int code;
  const char* info;
};

// One slot of the negotiation: our choices in order, and what to say when none fits.
struct Slot {
  const char* context;
  const char* transcriptLabel;
  const Algorithm* ours;
  int count;
  const char* failure;
};

// The order is the order of preference, here and in the tables below: choose takes the first row
// that the server also names. A row added here is offered by build at once, so the transport must
// be able to run it.
const Algorithm keyExchanges[] = {
    {"diffie-hellman-group-exchange-sha256", SshKexInit::groupExchangeSha256, "Key Exchange: DH Group Exchange SHA256"},
    {"diffie-hellman-group-exchange-sha1", SshKexInit::groupExchangeSha1, "Key Exchange: DH Group Exchange SHA1"},
    {"diffie-hellman-group14-sha1", SshKexInit::group14Sha1, "Key Exchange: DH Group 14"},
};
const Algorithm hostKeys[] = {{"ssh-rsa", SshKexInit::rsaHostKey, "Host Key Algorithm: RSA"}};
const Algorithm ciphers[] = {
    {"aes256-cbc", SshPacketProtection::aes256Cbc, "Encryption: 256-bit AES"},
    {"aes128-cbc", SshPacketProtection::aes128Cbc, "Encryption: 128-bit AES"},
    {"twofish256-cbc", SshPacketProtection::twofish256Cbc, "Encryption: 256-bit Twofish"},
    {"twofish128-cbc", SshPacketProtection::twofish128Cbc, "Encryption: 128-bit Twofish"},
};
const Algorithm macs[] = {
    {"hmac-sha1", SshPacketProtection::hmacSha1, "MAC: HMAC-SHA1"},
    {"hmac-md5", SshPacketProtection::hmacMd5, "MAC: HMAC-MD5"},
};
const Algorithm compressions[] = {{"none", 0, "Compression: none"}};
const Algorithm zlibFirst[] = {{"zlib", SshKexInit::zlibCompression, "Compression: zlib"},
                               {"none", 0, "Compression: none"}};

// Taking the table as an array reference lets the compiler supply its length, so count follows
// when a row is added. The slot only points at the table, which must outlive it.
template <size_t n>
Slot makeSlot(const char* context, const char* transcriptLabel, const Algorithm (&ours)[n], const char* failure) {
  return {context, transcriptLabel, ours, int(n), failure};
}

template <size_t n>
void packNameList(const Algorithm (&list)[n], DataBuffer& out) {
  StringBuffer names;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) names.appendChar(',');
    names.append(list[i].name);
  }
  packString(names.getString(), out);
}

// Compares whole items, ignoring case. For "aes256-cbc" in "aes256-ctr,aes256-cbc", the first item
// has the right length but other letters, so the search moves past the comma and matches the
// second. The length test keeps a name from matching a longer one that starts with it. An empty
// list counts as one empty item and matches nothing.
bool listNames(const StringBuffer& list, const char* name) {
  size_t length = strlen(name);
  const char* at = list.getString();
  for (;;) {
    const char* comma = strchr(at, ',');
    size_t itemLength = comma != nullptr ? size_t(comma - at) : strlen(at);
    if (itemLength == length && strncasecmp(at, name, length) == 0) return true;
    if (comma == nullptr) return false;
    at = comma + 1;
  }
}

// Our order decides, not the server's: against "hmac-md5,hmac-sha1" the result is hmac-sha1, the
// first row of our table. When nothing fits, code keeps the value it had.
bool choose(const Slot& slot, const StringBuffer& serverList, int& code, LogBase& log) {
  {
    LogContextScope context(log, slot.context, true);
    log.logData("algorithms", serverList.getString());
  }
  for (int i = 0; i < slot.count; ++i) {
    if (listNames(serverList, slot.ours[i].name)) {
      code = slot.ours[i].code;
      log.logInfo(slot.ours[i].info);
      return true;
    }
  }
  log.logError(slot.failure);
  return false;
}

}  // namespace

// Appends to payload, which should come in empty, and reads exactly 16 bytes from cookie. The
// order of the fields is fixed by the protocol, because the lists carry no labels.
void SshKexInit::build(const uint8_t cookie[16], bool allowZlib, DataBuffer& payload) {
  packByte(kexInitType, payload);
  payload.appendBytes(cookie, cookieSize);
  packNameList(keyExchanges, payload);
  packNameList(hostKeys, payload);
  // The cipher list goes out twice, client to server and then server to client; the MAC and
  // compression lists follow the same pattern.
  packNameList(ciphers, payload);
  packNameList(ciphers, payload);
  packNameList(macs, payload);
  packNameList(macs, payload);
  for (int direction = 0; direction < 2; ++direction) {
    if (allowZlib)
      packNameList(zlibFirst, payload);
    else
      packNameList(compressions, payload);
  }
  // The two language lists, left empty as we have no preference.
  packString("", payload);
  packString("", payload);
  // No guessed key exchange packet follows this message.
  packBool(false, payload);
  // A reserved field that the protocol wants as zero.
  packUint32(0, payload);
}

bool SshKexInit::negotiate(const DataBuffer& serverPayload, bool allowZlib, SshAlgorithms& chosen,
                           SshTranscript& transcript, LogBase& log) {
  if (SshReader::messageType(serverPayload) != kexInitType) {
    log.logError("Unexpected message received.  Expected KEXINIT.");
    return false;
  }
  SshReader reader(serverPayload, log);
  DataBuffer skipped;
  StringBuffer lists[8];
  // Skips 17 bytes, the message type and the cookie, to reach the first list.
  bool parsed = reader.readBytes(1 + cookieSize, skipped);
  // After one failed read the && stops further reads, so the lists never fill from a wrong
  // position.
  for (StringBuffer& list : lists) parsed = parsed && reader.readString(list);
  if (!parsed) {
    log.logError("Error in KEXINIT message from server");
    return false;
  }
  const Slot compressionCs = allowZlib ? makeSlot("CompCS", "Out Compress: ", zlibFirst,
                                                  "Unable to agree upon client-to-server compression algorithm.")
                                       : makeSlot("CompCS", "Out Compress: ", compressions,
                                                  "Unable to agree upon client-to-server compression algorithm.");
  const Slot compressionSc = allowZlib ? makeSlot("CompSC", "In Compress: ", zlibFirst,
                                                  "Unable to agree upon server-to-client compression algorithm.")
                                       : makeSlot("CompSC", "In Compress: ", compressions,
                                                  "Unable to agree upon server-to-client compression algorithm.");
  // The slots stand in the order of the lists in the message. slots, lists and codes are matched
  // by index alone, so a change of order in one has to be made in all.
  const Slot slots[] = {
      makeSlot("KeyExchangeAlgs", "Key Algorithms: ", keyExchanges, "Unable to agree upon key exchange algorithm."),
      makeSlot("HostKeyAlgs", "Host Key Algorithms: ", hostKeys, "Unable to agree upon host key algorithm."),
      makeSlot("EncCS", "Out Encryption: ", ciphers, "Unable to agree upon client-to-server encryption algorithm."),
      makeSlot("EncSC", "In Encryption: ", ciphers, "Unable to agree upon server-to-client encryption algorithm."),
      makeSlot("MacCS", "Out MAC: ", macs, "Unable to agree upon client-to-server MAC algorithm."),
      makeSlot("MacSC", "In MAC: ", macs, "Unable to agree upon server-to-client MAC algorithm."),
      compressionCs,
      compressionSc,
  };
  int* codes[] = {&chosen.keyExchange,
                  &chosen.hostKey,
                  &chosen.cipherClientToServer,
                  &chosen.cipherServerToClient,
                  &chosen.macClientToServer,
                  &chosen.macServerToClient,
                  &chosen.compressionClientToServer,
                  &chosen.compressionServerToClient};
  bool agreed = true;
  for (int i = 0; i < 8; ++i) {
    transcript.note(slots[i].transcriptLabel, lists[i].getString());
    // choose stands to the left of &&, so it runs for each slot even after a failure, and the log
    // and transcript show all eight lists. On a false return, chosen may therefore be partly
    // filled and must not be used.
    agreed = choose(slots[i], lists[i], *codes[i], log) && agreed;
  }
  return agreed;
}
