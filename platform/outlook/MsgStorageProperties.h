#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The properties of one storage of an MSG file, read from its
// "__properties_version1.0" stream and the value streams beside it.
// Missing properties read as empty, 0 or no date.
class MsgStorageProperties {
 public:
  // headerSize: 32 for the message, 8 for a recipient or an attachment.
  // False when the property stream is missing or cut short.
  bool read(IStorage& storage, size_t headerSize);

  // A text property by id, in its Unicode form or else its 8-bit one, read
  // in the code page the storage names for it (the system's when none).
  std::wstring text(uint16_t id) const;
  std::vector<BYTE> binary(uint16_t id) const;
  long number(uint16_t id) const;
  // A time property as a local automation date; 0 when absent.
  DATE date(uint16_t id) const;

  // A whole stream of the storage; false when it is missing or cannot be read.
  static bool readStream(IStorage& storage, const wchar_t* name, std::vector<BYTE>& bytes);

 private:
  struct Value {
    uint64_t fixed = 0;
    std::vector<BYTE> bytes;
  };

  const Value* find(uint16_t id, uint16_t type) const;

  std::map<uint32_t, Value> m_values;
};
