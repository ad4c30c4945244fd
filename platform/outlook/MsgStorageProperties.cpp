/*
 * Loads the properties of one storage into a map keyed by tag and converts them on request. read
 * must come first: it walks the 16-byte entries and fetches the stream of each text or binary
 * value. The getters then join the id with the type they expect and look that tag up, so a
 * property stored under another type counts as missing and gives an empty or zero result.
 */
#include "platform/outlook/MsgStorageProperties.h"

#include "platform/outlook/MsgPropertyStream.h"

namespace {

// The property naming the code page of a message's 8-bit texts.
constexpr uint16_t messageCodePage = 0x3FFD;

uint64_t littleEndian(const BYTE* bytes, size_t size) {
  uint64_t value = 0;
  // Starting from the last byte puts the first one lowest: 03 00 00 30 becomes 0x30000003. A size
  // above 8 would push bytes out of the value.
  for (size_t i = size; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

bool isVariable(uint16_t type) {
  return type == MsgPropertyStream::typeText || type == MsgPropertyStream::typeText8 ||
         type == MsgPropertyStream::typeBinary;
}

}  // namespace

bool MsgStorageProperties::read(IStorage& storage, size_t headerSize) {
  std::vector<BYTE> entries;
  if (!readStream(storage, L"__properties_version1.0", entries) || entries.size() < headerSize) return false;
  // Bytes at the end too few for an entry are ignored. With a header of 8 and a stream of 45
  // bytes, the entries at 8 and 24 are read, and the 5 bytes from 40 are not.
  for (size_t at = headerSize; at + 16 <= entries.size(); at += 16) {
    auto tag = static_cast<uint32_t>(littleEndian(&entries[at], 4));
    Value value;
    value.fixed = littleEndian(&entries[at + 8], 8);
    // The cast keeps the low 16 bits of the tag, its type. A value whose stream cannot be opened
    // stays in the map with no bytes and does not make read fail.
    if (isVariable(static_cast<uint16_t>(tag)))
      readStream(storage, MsgPropertyStream::streamName(tag).c_str(), value.bytes);
    // When a tag occurs twice, the later entry replaces the earlier one.
    m_values[tag] = std::move(value);
  }
  return true;
}

bool MsgStorageProperties::readStream(IStorage& storage, const wchar_t* name, std::vector<BYTE>& bytes) {
  IStream* stream = nullptr;
  // When the stream cannot be opened, bytes is left as the caller passed it.
  if (FAILED(storage.OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) return false;
  STATSTG status{};
  bool read = SUCCEEDED(stream->Stat(&status, STATFLAG_NONAME));
  if (read) {
    bytes.resize(static_cast<size_t>(status.cbSize.QuadPart));
    ULONG done = 0;
    read = bytes.empty() ||
           (SUCCEEDED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &done)) && done == bytes.size());
  }
  stream->Release();
  return read;
}

const MsgStorageProperties::Value* MsgStorageProperties::find(uint16_t id, uint16_t type) const {
  auto found = m_values.find((static_cast<uint32_t>(id) << 16) | type);
  return found == m_values.end() ? nullptr : &found->second;
}

std::wstring MsgStorageProperties::text(uint16_t id) const {
  // The Unicode value wins whenever it has an entry, even an empty one; the 8-bit one is looked at
  // only without it.
  if (const Value* unicode = find(id, MsgPropertyStream::typeText)) {
    std::wstring text;
    // An odd last byte is left out, as it makes no whole character.
    for (size_t i = 0; i + 1 < unicode->bytes.size(); i += 2)
      text += static_cast<wchar_t>(littleEndian(&unicode->bytes[i], 2));
    return text.substr(0, text.find(L'\0'));
  }
  const Value* narrow = find(id, MsgPropertyStream::typeText8);
  if (narrow == nullptr || narrow->bytes.empty()) return std::wstring();
  const char* bytes = reinterpret_cast<const char*>(narrow->bytes.data());
  const int size = static_cast<int>(narrow->bytes.size());
  // A page the system cannot read from (UTF-16's, say, or an unknown one) leaves the text
  // in the system's page rather than empty.
  UINT codePage = number(messageCodePage) != 0 ? static_cast<UINT>(number(messageCodePage)) : CP_ACP;
  // With no output buffer the call returns the number of characters needed, or 0 when the page
  // cannot be used.
  int length = MultiByteToWideChar(codePage, 0, bytes, size, nullptr, 0);
  if (length == 0) {
    codePage = CP_ACP;
    length = MultiByteToWideChar(codePage, 0, bytes, size, nullptr, 0);
  }
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes, size, &text[0], length);
  // The text ends at the first null character, so a terminator stored with the value does not get
  // into the result.
  return text.substr(0, text.find(L'\0'));
}

std::vector<BYTE> MsgStorageProperties::binary(uint16_t id) const {
  const Value* value = find(id, MsgPropertyStream::typeBinary);
  return value == nullptr ? std::vector<BYTE>() : value->bytes;
}

long MsgStorageProperties::number(uint16_t id) const {
  const Value* value = find(id, MsgPropertyStream::typeLong);
  // Only the low 32 bits count, read as signed: 0xFFFFFFFF gives -1.
  return value == nullptr ? 0 : static_cast<long>(static_cast<int32_t>(value->fixed));
}

DATE MsgStorageProperties::date(uint16_t id) const {
  const Value* value = find(id, MsgPropertyStream::typeTime);
  if (value == nullptr) return 0;
  // The time is one 64-bit UTC value, which FILETIME takes as a low and a high half.
  FILETIME time{static_cast<DWORD>(value->fixed), static_cast<DWORD>(value->fixed >> 32)};
  SYSTEMTIME utc, local;
  DATE date = 0;
  // Each call works on the result of the one before. The null zone means the system's current one,
  // so the date is local time; a time that cannot be converted gives 0, as a missing one does.
  if (!FileTimeToSystemTime(&time, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
      !SystemTimeToVariantTime(&local, &date))
    return 0;
  return date;
}
