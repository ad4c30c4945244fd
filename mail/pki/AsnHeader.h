#pragma once

#include <cstdint>

class LogBase;

// One identifier and length as they stand at the start of an encoding.
struct AsnHeader {
  uint32_t tagNumber = 0;
  uint8_t tagClass = 0;
  bool constructed = false;
  // 0 for the indefinite form; not yet compared with the bytes that follow.
  uint32_t contentLength = 0;
  uint32_t headerLength = 0;
  bool indefinite = false;
  bool endOfContents = false;
};

// Reads the header at the start of the bytes; false, with the reason logged, when there is none.
bool ParseAsnHeader(const uint8_t* bytes, uint32_t available, AsnHeader& header, LogBase& log, bool verbose);

// The two steps of a header both decoders share. Each reads from bytes[pos], moves pos past what it used
// and logs its own failure. The identifier byte must not be zero.
bool readAsnIdentifier(const uint8_t* bytes, uint32_t available, uint32_t& pos, AsnHeader& header, LogBase& log);
bool readAsnLength(const uint8_t* bytes, uint32_t available, uint32_t& pos, AsnHeader& header, const char* tooLongText,
                   LogBase& log);
