#pragma once

#include <cstdint>

class DataBuffer;
class SshBignum;

// Writers of the SSH-2 data types (RFC 4251 section 5), appending to a message being built.
void packByte(uint8_t value, DataBuffer& out);
void packBool(bool value, DataBuffer& out);
void packUint32(uint32_t value, DataBuffer& out);
void packString(const char* text, DataBuffer& out);
void packBinaryString(const uint8_t* bytes, uint32_t count, DataBuffer& out);
void packBinaryString(const DataBuffer& bytes, DataBuffer& out);
void packMpInt(const SshBignum& number, DataBuffer& out);
