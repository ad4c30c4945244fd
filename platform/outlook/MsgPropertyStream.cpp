/*
 * Collects the properties of one storage in memory and writes them out in one go. Each add method
 * appends a 16-byte entry, and text and binary values also queue a stream named after their tag.
 * Nothing reaches the storage until writeTo, which puts the header and the entries into one stream
 * and then writes the queued ones, stopping at the first failure.
 */
#include "platform/outlook/MsgPropertyStream.h"

#include <cwchar>

namespace {

// Every property is readable and writable.
constexpr uint32_t propertyFlags = 0x00000006;

void putLittleEndian(std::vector<BYTE>& out, size_t at, uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) out[at + i] = static_cast<BYTE>(value >> (8 * i));
}

void appendLittleEndian(std::vector<BYTE>& out, uint64_t value, size_t size) {
  out.resize(out.size() + size);
  putLittleEndian(out, out.size() - size, value, size);
}

}  // namespace

void MsgPropertyStream::setCounts(uint32_t recipients, uint32_t attachments) {
  // Indexes start at 0, so the next id equals the count: two recipients are 0 and 1, and the next
  // is 2. The fields fill bytes 8 to 23, so the header must have at least 24 bytes.
  putLittleEndian(m_header, 8, recipients, 4);
  putLittleEndian(m_header, 12, attachments, 4);
  putLittleEndian(m_header, 16, recipients, 4);
  putLittleEndian(m_header, 20, attachments, 4);
}

void MsgPropertyStream::addEntry(uint16_t id, uint16_t type, uint64_t value) {
  // addLong(0x3000, 1) gives the tag 0x30000003, stored as 03 00 00 30, then 06 00 00 00 for the
  // flags, then 01 and seven zero bytes.
  appendLittleEndian(m_entries, (static_cast<uint32_t>(id) << 16) | type, 4);
  appendLittleEndian(m_entries, propertyFlags, 4);
  appendLittleEndian(m_entries, value, 8);
}

// The cast to unsigned keeps the sign from spreading into the upper half: -1 is stored as four FF
// bytes and four zero bytes.
void MsgPropertyStream::addLong(uint16_t id, int32_t value) { addEntry(id, typeLong, static_cast<uint32_t>(value)); }

void MsgPropertyStream::addBoolean(uint16_t id, bool value) { addEntry(id, typeBoolean, value ? 1 : 0); }

// A text stream holds the text without its terminator; the entry's size counts one.
void MsgPropertyStream::add(const PstProperty& property) {
  if (PstProperty::fixedSize(property.type()) != 0) {
    addEntry(property.id(), property.type(), property.number());
    return;
  }
  // "Hi" as typeText has 4 bytes in its stream and a size of 6 in its entry; as typeText8 it has 2
  // and 3.
  size_t terminator = property.type() == typeText ? 2 : property.type() == typeText8 ? 1 : 0;
  auto size = static_cast<uint32_t>(property.value.size() + terminator);
  addEntry(property.id(), property.type(), size);
  m_streams.push_back({streamName(property.tag), std::vector<BYTE>(property.value.begin(), property.value.end())});
}

// An object has no stream in this class, so the entry holds 0xFFFFFFFF in place of a size.
void MsgPropertyStream::addObject(uint16_t id) { addEntry(id, typeObject, 0xFFFFFFFF); }

std::wstring MsgPropertyStream::streamName(uint32_t tag) {
  wchar_t name[32];
  swprintf(name, 32, L"__substg1.0_%08X", tag);
  return name;
}

bool MsgPropertyStream::writeStream(IStorage& storage, const std::wstring& name, const std::vector<BYTE>& bytes) {
  IStream* stream = nullptr;
  if (FAILED(storage.CreateStream(name.c_str(), STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream)))
    return false;
  ULONG written = 0;
  // An empty value still gets its stream; nothing is written to it, and written stays 0, which
  // equals the size.
  HRESULT result = bytes.empty() ? S_OK : stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  stream->Release();
  return SUCCEEDED(result) && written == bytes.size();
}

bool MsgPropertyStream::writeTo(IStorage& storage) const {
  std::vector<BYTE> properties = m_header;
  properties.insert(properties.end(), m_entries.begin(), m_entries.end());
  if (!writeStream(storage, L"__properties_version1.0", properties)) return false;
  for (const Stream& stream : m_streams) {
    if (!writeStream(storage, stream.name, stream.bytes)) return false;
  }
  return true;
}
