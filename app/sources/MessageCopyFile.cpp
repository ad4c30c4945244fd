/*
 * Keeps one file holding the latest message: opens it on demand, writes from its start in blocks,
 * then cuts off leftovers. A failed step closes the file, so the next Hold begins by opening it.
 */
#include "app/sources/MessageCopyFile.h"

#include <algorithm>

namespace {

const DWORD kWriteBlock = 1 << 20;

}  // namespace

bool MessageCopyFile::Hold(const std::vector<BYTE>& message) {
  if (!m_file.IsOpen() && !Open()) return false;
  if (m_file.Seek(0, FILE_BEGIN) != 0) return Abandon();
  for (size_t written = 0; written < message.size();) {
    const DWORD block = static_cast<DWORD>(std::min<size_t>(message.size() - written, kWriteBlock));
    if (m_file.Write(message.data() + written, block) != block) return Abandon();
    written += block;
  }
  const LONGLONG length = static_cast<LONGLONG>(message.size());
  // After a 500-byte message, a 300-byte one leaves 200 old bytes to cut; a longer one has
  // overwritten them all.
  if (m_length > length && !m_file.SetLength(length)) return Abandon();
  m_length = length;
  return true;
}

bool MessageCopyFile::Open() {
  if (!m_file.Open(m_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                   FILE_ATTRIBUTE_NORMAL, nullptr))
    return false;
  m_length = m_file.GetLength();
  return true;
}

// Opened again for the next message, the file tells its length anew.
bool MessageCopyFile::Abandon() {
  m_file.Close();
  return false;
}
