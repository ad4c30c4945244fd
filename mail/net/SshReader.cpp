/*
 * Reads SSH wire values one after another from a message payload, moving position_ past each. Each
 * read checks the bytes left before touching them and returns false when they run short. After a
 * false return the message should be given up, because a string read may already have passed its
 * length field. The two static functions look at a payload without a reader.
 */
#include "mail/net/SshReader.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/net/SshBignum.h"

namespace {
// Upper limits on the lengths a message may claim, tested before anything is copied.
constexpr uint32_t largestText = 65000;
constexpr uint32_t largestBinary = 99000000;
constexpr uint32_t firstChannelType = 91;
constexpr uint32_t lastChannelType = 100;
}  // namespace

SshReader::SshReader(const DataBuffer& payload, LogBase& log) : payload_(payload), log_(log) {}

uint32_t SshReader::messageType(const DataBuffer& payload) {
  return payload.getSize() == 0 ? emptyPayloadType : payload.getData()[0];
}

bool SshReader::recipientChannel(const DataBuffer& payload, uint32_t& channel) {
  uint32_t type = messageType(payload);
  // Five bytes are the type and the four-byte channel number that follows it in these messages.
  if (type < firstChannelType || type > lastChannelType || payload.getSize() < 5) return false;
  const uint8_t* p = payload.getData() + 1;
  channel = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  return true;
}

// The comparison keeps the unsigned subtraction from wrapping to a huge count.
uint32_t SshReader::left() const { return position_ < payload_.getSize() ? payload_.getSize() - position_ : 0; }

bool SshReader::readByte(uint8_t& value) {
  if (left() < 1) return false;
  value = payload_.getData()[position_++];
  return true;
}

bool SshReader::readBool(bool& value) {
  uint8_t byte = 0;
  if (!readByte(byte)) return false;
  // Any nonzero byte counts as true.
  value = byte != 0;
  return true;
}

bool SshReader::readUint32(uint32_t& value) {
  if (left() < 4) return false;
  const uint8_t* p = payload_.getData() + position_;
  value = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  position_ += 4;
  return true;
}

// Appends to out, so a buffer used again keeps its earlier bytes in front; readString does the
// same with its text.
bool SshReader::readBytes(uint32_t count, DataBuffer& out) {
  if (left() < count) return false;
  out.appendBytes(payload_.getData() + position_, count);
  position_ += count;
  return true;
}

bool SshReader::readString(StringBuffer& text) {
  uint32_t length = 0;
  // Comparing length with what is left, not position_ + length with the size, avoids overflow for
  // a huge claimed length.
  if (!readUint32(length) || length > largestText || left() < length) return false;
  text.appendN(reinterpret_cast<const char*>(payload_.getData() + position_), int(length));
  position_ += length;
  return true;
}

bool SshReader::readBinaryString(DataBuffer& out) {
  if (left() == 0) {
    log_.logError("Error 1 parsing binary string");
    return false;
  }
  if (left() < 4) {
    log_.logError("Error 2 parsing binary string");
    log_.logDataLong("sz", int32_t(payload_.getSize()));
    return false;
  }
  uint32_t length = 0;
  // Cannot fail, as four bytes were found to be left just above.
  readUint32(length);
  if (length > largestBinary) {
    log_.logError("Error 3 parsing binary string");
    return false;
  }
  if (left() < length) {
    log_.logError("Error 4 parsing binary string");
    log_.logDataLong("sz", int32_t(payload_.getSize()));
    log_.logDataLong("sLen", int32_t(length));
    log_.logDataLong("position", int32_t(position_));
    return false;
  }
  return readBytes(length, out);
}

bool SshReader::readMpInt(SshBignum& number) {
  DataBuffer body;
  if (!readBinaryString(body)) return false;
  // A set top bit marks a negative mpint: the body 80 means -128, while 00 80 means 128. An empty
  // body is valid and gives zero.
  if (body.getSize() != 0 && (body.getData()[0] & 0x80) != 0)
    return false;  // negative numbers have no place in the exchange
  number = SshBignum::fromBigEndian(body.getData(), body.getSize());
  return true;
}
