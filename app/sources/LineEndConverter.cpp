#include "app/sources/LineEndConverter.h"

bool LineEndConverter::ForClient(const CString& clientKey, Kind& kind) {
  if (clientKey == L"Entourage") {
    kind = Kind::CrToCrLf;
    return true;
  }
  if (clientKey == L"Postbox") {
    kind = Kind::LfToCrLf;
    return true;
  }
  return false;
}

void LineEndConverter::Convert(const BYTE* bytes, size_t count, std::string& output) {
  output.reserve(output.size() + count + count / 16);
  for (size_t i = 0; i < count; ++i) {
    const char byte = static_cast<char>(bytes[i]);
    if (m_kind == Kind::CrToCrLf) {
      // A CR is written with its LF at once; the LF that followed it already
      // is then dropped.
      if (!(byte == '\n' && m_afterCr)) output += byte;
      if (byte == '\r') output += '\n';
    } else {
      if (byte == '\n' && !m_afterCr) output += '\r';
      output += byte;
    }
    m_afterCr = byte == '\r';
  }
}
