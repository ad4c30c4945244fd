#include "app/sources/LineEndConverter.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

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

bool LineEndConverter::Convert(const BYTE* bytes, size_t count, std::string& output) {
  const size_t before = output.size();
  const bool afterCr = m_afterCr;
  try {
    ConvertInto(bytes, count, output);
    return true;
  } catch (const std::exception&) {
    output.resize(before);
    m_afterCr = afterCr;
  }
  try {
    output.append(reinterpret_cast<const char*>(bytes), count);
    // A CR passed on as it came has no LF written after it yet, so a LF that
    // follows must be kept.
    if (count != 0) m_afterCr = m_kind == Kind::LfToCrLf && bytes[count - 1] == '\r';
  } catch (const std::exception&) {
    output.resize(before);
  }
  return false;
}

void LineEndConverter::ConvertInto(const BYTE* bytes, size_t count, std::string& output) {
  const size_t room = output.max_size() - output.size();
  if (count > room) throw std::length_error("block larger than the output can grow");
  output.reserve(output.size() + std::min(room, count + count / 16));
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
