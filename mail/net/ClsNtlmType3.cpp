/*
 * Answers the server's challenge with the Type 3 authenticate message. genType3 parses the Type 2
 * text, settles the flags, writes a fixed 64-byte header and then appends the payload, filling in
 * each header buffer as its data is added. computeResponses supplies the LM and NT responses from
 * the password, the server's challenge and a client challenge that is either pinned or random.
 */
#include "mail/core/ContentCoding.h"
#include "mail/core/DateParser.h"
#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/NtlmResponses.h"
#include "mail/net/NtlmWire.h"

namespace {

// Field order of the six security buffers; the payload is written in another order.
enum Field { lmField, ntField, domainField, userField, workstationField };

void fillBuffer(DataBuffer& message, Field field, uint32_t start) {
  // Each buffer takes 8 bytes after the 12 bytes of signature and type: LM at 12, NT at 20, domain
  // at 28, user at 36, workstation at 44.
  NtlmWire::fillBuffer(message, uint32_t(12 + 8 * field), start);
}

void logName(LogBase& log, const char* name, XString& value) { log.logData(name, value.getUtf8()); }

}  // namespace

void ClsNtlm::chooseClientChallenge(DataBuffer& out, LogBase& log) {
  if (clientChallenge_.getSize() == 8) {
    log.logInfo("Using pre-set client challenge.");
    out.append(clientChallenge_);
  } else {
    log.logInfo("Generating random client challenge.");
    SecureRandom::appendBytes(8, out, log);
  }
  log.logDataHex("ClientChallenge", out.getData(), int(out.getSize()));
}

uint64_t ClsNtlm::currentTimestamp() const {
  if (timestampPinned_) return timestamp_;
  DataBuffer now;
  DateParser::getCurrentFileTime(now);
  uint64_t value = 0;
  // The file time is stored lowest byte first, so the loop starts at the highest one. Bytes 00 01
  // followed by six zeros give 256.
  for (int i = 7; i >= 0; --i) value = value << 8 | now.getData()[i];
  return value;
}

void ClsNtlm::computeResponses(Challenge& challenge, DataBuffer& lm, DataBuffer& nt, LogBase& log) {
  DataBuffer clientChallenge;
  chooseClientChallenge(clientChallenge, log);
  log.logDataLong("NtlmVersion", ntlmVersion_);
  // Only 1 selects the old responses; any other version number takes the NTLMv2 path below.
  if (ntlmVersion_ == 1) {
    NtlmResponses::v1Responses(password_, oemCodePage_, challenge.flags, challenge.serverChallenge, clientChallenge, lm,
                               nt);
    return;
  }
  DataBuffer v2Hash;
  NtlmResponses::ntlmv2Hash(username_, domain_, password_, v2Hash);
  NtlmResponses::ntlmv2Response(v2Hash, challenge.serverChallenge, clientChallenge, currentTimestamp(),
                                challenge.targetInfo, nt);
  // The hash is derived from the password, so it is wiped as soon as the response has been made.
  v2Hash.secureClear();
  // The LMv2 response adds nothing a server needs and gives an attacker a second thing to crack.
  lm.appendCharN(0, 24);
}

bool ClsNtlm::genType3(const char* type2, StringBuffer& out, LogBase& log) {
  Challenge challenge;
  // On failure out is left as it was, because it is cleared only once the message is complete.
  if (!parseType2(type2, challenge, log)) {
    log.logError("Failed to decode TYPE2 input message.");
    return false;
  }
  log.logData("TargetName", challenge.targetName.getString());
  logName(log, "nbComputer", challenge.nbComputer);
  logName(log, "nbDomain", challenge.nbDomain);
  logName(log, "dnsComputer", challenge.dnsComputer);
  logName(log, "dnsDomain", challenge.dnsDomain);
  log.logHex("t2_flags", challenge.flags);
  // Keeps only the bits both sides set. With flags_ 0x00088207 and a server value of 0x00008201,
  // the result is 0x00008201, which includes the Unicode bit, so the names go out as UTF-16.
  uint32_t flags = flags_ & challenge.flags;
  log.logHex("t3_flags", flags);
  DataBuffer message;
  message.appendBytes(NtlmWire::signature, 8);
  NtlmWire::appendUint32(message, 3);
  // Zeroes six buffers, bytes 12 to 59. The flags follow at 60 and the payload at 64. The sixth
  // buffer, at 52, has no Field entry and stays zero.
  message.appendCharN(0, 48);
  NtlmWire::appendUint32(message, flags);
  bool unicode = (flags & negotiateUnicode) != 0;
  // The start is taken before each append, and fillBuffer must run before anything more is added,
  // because it is given no length and has only the message's current end to go by. An 8-byte
  // domain starts at 64, so the user name starts at 72.
  uint32_t start = message.getSize();
  appendText(domain_, unicode, message);
  fillBuffer(message, domainField, start);
  start = message.getSize();
  appendText(username_, unicode, message);
  fillBuffer(message, userField, start);
  start = message.getSize();
  appendText(workstation_, unicode, message);
  fillBuffer(message, workstationField, start);
  logName(log, "domain", domain_);
  logName(log, "username", username_);
  logName(log, "workstation", workstation_);
  DataBuffer lm, nt;
  computeResponses(challenge, lm, nt, log);
  start = message.getSize();
  message.append(lm);
  fillBuffer(message, lmField, start);
  start = message.getSize();
  message.append(nt);
  fillBuffer(message, ntField, start);
  out.clear();
  ContentCoding::encodeBase64NoCrLf(message.getData(), int(message.getSize()), out);
  // The text in out is already made, so the binary copy holding the responses can be wiped.
  message.secureClear();
  return true;
}
