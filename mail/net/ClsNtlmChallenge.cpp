/*
 * Decodes the server's Type 2 message into a Challenge. parseType2 checks length, signature and
 * message type before it reads fixed offsets, then follows two security buffers to the target name
 * and the target info. readTargetInfo finally splits the target info into the server's computer
 * and domain names.
 */
#include <cstring>
#include <vector>

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/NtlmWire.h"

namespace {

// The bytes a security buffer points at, when they lie inside the message.
bool readBuffer(const DataBuffer& message, uint32_t fieldOffset, DataBuffer& out) {
  const uint8_t* field = message.getData() + fieldOffset;
  // Length is a 16-bit value and offset a 32-bit one, but both are held in 64 bits so their sum
  // cannot wrap. In a 100-byte message, length 20 at offset 90 gives 110 and is refused.
  uint64_t length = NtlmWire::readUint16(field);
  uint64_t offset = NtlmWire::readUint32(field + 4);
  if (length + offset > message.getSize()) return false;
  out.appendBytes(message.getData() + offset, uint32_t(length));
  return true;
}

void readTargetInfo(const DataBuffer& info, ClsNtlm::Challenge& challenge) {
  // Indexed by the pair's id, 1 to 4; slot 0 is unused because id 0 ends the list.
  XString* names[5] = {nullptr, &challenge.nbComputer, &challenge.nbDomain, &challenge.dnsComputer,
                       &challenge.dnsDomain};
  const uint8_t* bytes = info.getData();
  uint32_t position = 0;
  // Position never passes the size, since each length is checked before it is added, so this
  // unsigned subtraction cannot wrap.
  while (info.getSize() - position >= 4) {
    uint32_t id = NtlmWire::readUint16(bytes + position);
    uint32_t length = NtlmWire::readUint16(bytes + position + 2);
    position += 4;
    // A pair that claims more bytes than remain ends the walk quietly; names read before it are
    // kept.
    if (id == 0 || length > info.getSize() - position) return;
    if (id <= 4) {
      // An odd length loses its last byte here, while position still moves by the full length, so
      // the next pair is read from the right place.
      std::vector<uint16_t> units(length / 2);
      for (size_t i = 0; i < units.size(); ++i) units[i] = uint16_t(NtlmWire::readUint16(bytes + position + 2 * i));
      names[id]->setFromUtf16N(units.data(), int(units.size()));
    }
    position += length;
  }
}

}  // namespace

bool ClsNtlm::parseType2(const char* text, Challenge& challenge, LogBase& log) {
  DataBuffer message;
  ContentCoding::decodeBase64ToDb(text, int(std::strlen(text)), message);
  // Covers each fixed read below, the furthest being the target info buffer at bytes 40 to 47.
  if (message.getSize() < 60) {
    log.logError("TYPE2 message is not long enough.");
    return false;
  }
  const uint8_t* bytes = message.getData();
  if (std::memcmp(bytes, "NTLMSSP", 7) != 0) {
    log.logError("Expected TYPE2 message to begin with NTLMSSP.");
    return false;
  }
  if (NtlmWire::readUint32(bytes + 8) != 2) {
    log.logError("TYPE2 message type not equal to 2");
    return false;
  }
  DataBuffer name;
  if (!readBuffer(message, 12, name)) {
    log.logError("Failed to get target name from TYPE2 message.");
    return false;
  }
  challenge.targetName.appendDataBuffer(name);
  challenge.flags = NtlmWire::readUint32(bytes + 20);
  for (int i = 0; i < 8; ++i) challenge.serverChallenge[i] = bytes[24 + i];
  // The raw bytes are kept beside the decoded names because the NTLMv2 response takes the block as
  // the server sent it.
  if (!readBuffer(message, 40, challenge.targetInfo)) {
    log.logError("Failed to get target info data from TYPE2 message.");
    return false;
  }
  readTargetInfo(challenge.targetInfo, challenge);
  return true;
}
