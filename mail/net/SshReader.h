#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class DataBuffer;
class LogBase;
class SshBignum;

// Reads the SSH-2 data types (RFC 4251 section 5) from a received payload; every read checks the length
// it is given against what is left and advances past what it took.
class SshReader {
 public:
  static constexpr uint32_t emptyPayloadType = 999999;

  SshReader(const DataBuffer& payload, LogBase& log);

  static uint32_t messageType(const DataBuffer& payload);
  // The recipient channel of a channel message (types 91 to 100); false for other types.
  static bool recipientChannel(const DataBuffer& payload, uint32_t& channel);

  uint32_t position() const { return position_; }
  bool readByte(uint8_t& value);
  bool readBool(bool& value);
  bool readUint32(uint32_t& value);
  bool readBytes(uint32_t count, DataBuffer& out);
  bool readString(StringBuffer& text);
  bool readBinaryString(DataBuffer& out);
  bool readMpInt(SshBignum& number);

 private:
  uint32_t left() const;

  const DataBuffer& payload_;
  LogBase& log_;
  uint32_t position_ = 0;
};
