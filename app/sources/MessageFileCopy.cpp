#include "app/sources/MessageFileCopy.h"

#include <vector>

#include "app/sources/CFile64.h"
#include "app/sources/MailboxPath.h"

namespace {

const DWORD kBlockSize = 65536;
// A byte count line is a handful of digits; anything longer is not one.
const size_t kMaxCountLine = 32;

// The byte count of an ".emlx" first line and where the message starts, or
// false when the bytes do not begin with such a line.
bool ReadByteCountLine(const BYTE* bytes, size_t count, LONGLONG& messageSize, size_t& messageStart) {
  size_t at = 0;
  while (at < count && at < kMaxCountLine && bytes[at] == ' ') ++at;
  const size_t digitsStart = at;
  LONGLONG value = 0;
  while (at < count && at < kMaxCountLine && bytes[at] >= '0' && bytes[at] <= '9')
    value = value * 10 + (bytes[at++] - '0');
  if (at == digitsStart) return false;
  while (at < count && at < kMaxCountLine && (bytes[at] == ' ' || bytes[at] == '\t')) ++at;
  if (at < count && bytes[at] == '\r') ++at;
  if (at >= count || bytes[at] != '\n') return false;
  messageSize = value;
  messageStart = at + 1;
  return true;
}

bool CopyBytes(CFile64& source, CFile64& destination, LONGLONG from, LONGLONG count) {
  std::vector<BYTE> block(kBlockSize);
  source.Seek(from, FILE_BEGIN);
  while (count > 0) {
    const DWORD wanted = count < kBlockSize ? static_cast<DWORD>(count) : kBlockSize;
    const DWORD read = source.Read(block.data(), wanted);
    if (read == 0) return false;
    if (destination.Write(block.data(), read) != read) return false;
    count -= read;
  }
  return true;
}

}  // namespace

bool CopyEmlxMessage(const CString& sourcePath, const CString& destinationPath) {
  CFile64 source;
  if (!source.OpenForReading(sourcePath)) return false;
  CFile64 destination;
  if (!destination.Open(destinationPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    return false;
  }
  const LONGLONG length = source.GetLength();
  LONGLONG from = 0;
  LONGLONG count = length;
  if (GetExtensionToken(GetFileNamePart(sourcePath)) == L".emlx") {
    BYTE head[kMaxCountLine + 2];
    const DWORD read = source.Read(head, sizeof(head));
    LONGLONG messageSize = 0;
    size_t messageStart = 0;
    if (ReadByteCountLine(head, read, messageSize, messageStart)) {
      from = static_cast<LONGLONG>(messageStart);
      count = messageSize;
      if (from + count > length) {
        // A count beyond the file: keep what there is, but report the loss.
        CopyBytes(source, destination, from, length - from);
        return false;
      }
    }
  }
  return CopyBytes(source, destination, from, count);
}
