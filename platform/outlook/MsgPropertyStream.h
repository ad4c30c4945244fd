#pragma once

#include "platform/pst/PstProperty.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The properties of one storage of an MSG file: the fixed-size entries of
// its "__properties_version1.0" stream and one "__substg1.0_" stream per
// text or binary value. The stream's header is 32 bytes for the message,
// 24 for an embedded message, 8 for a recipient or an attachment.
class MsgPropertyStream {
 public:
  static constexpr uint16_t typeLong = 0x0003;
  static constexpr uint16_t typeBoolean = 0x000B;
  static constexpr uint16_t typeTime = 0x0040;
  static constexpr uint16_t typeObject = 0x000D;
  static constexpr uint16_t typeText = 0x001F;
  static constexpr uint16_t typeText8 = 0x001E;
  static constexpr uint16_t typeBinary = 0x0102;

  explicit MsgPropertyStream(size_t headerSize) : m_header(headerSize, 0) {}

  // The message header's next ids and counts of recipients and attachments.
  void setCounts(uint32_t recipients, uint32_t attachments);
  void addLong(uint16_t id, int32_t value);
  void addBoolean(uint16_t id, bool value);
  // Text and binary values go to streams of their own.
  void add(const PstProperty& property);
  // The entry of an embedded message, whose storage the caller writes.
  void addObject(uint16_t id);

  // Writes the streams into the storage; false when one cannot be written.
  bool writeTo(IStorage& storage) const;
  static bool writeStream(IStorage& storage, const std::wstring& name, const std::vector<BYTE>& bytes);
  // The name of the stream that holds the value of a property.
  static std::wstring streamName(uint32_t tag);

 private:
  struct Stream {
    std::wstring name;
    std::vector<BYTE> bytes;
  };

  void addEntry(uint16_t id, uint16_t type, uint64_t value);

  std::vector<BYTE> m_header;
  std::vector<BYTE> m_entries;
  std::vector<Stream> m_streams;
};
