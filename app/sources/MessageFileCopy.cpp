#include "app/sources/MessageFileCopy.h"

#include <algorithm>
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

// Where the message of an open one-message file lies: all of it, or the
// bytes an ".emlx" byte count names; false when the count runs past the end.
bool FindMessage(CFile64& source, const CString& sourcePath, LONGLONG& from, LONGLONG& count) {
  const LONGLONG length = source.GetLength();
  from = 0;
  count = length;
  if (GetExtensionToken(GetFileNamePart(sourcePath)) != L".emlx") return true;
  BYTE head[kMaxCountLine + 2];
  const DWORD read = source.Read(head, sizeof(head));
  LONGLONG messageSize = 0;
  size_t messageStart = 0;
  if (!ReadByteCountLine(head, read, messageSize, messageStart)) return true;
  from = static_cast<LONGLONG>(messageStart);
  count = messageSize;
  if (from + count <= length) return true;
  count = length - from;
  return false;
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
  LONGLONG from = 0;
  LONGLONG count = 0;
  // A count beyond the file: keep what there is, but report the loss.
  const bool whole = FindMessage(source, sourcePath, from, count);
  return CopyBytes(source, destination, from, count) && whole;
}

MessageFileRead ReadEmlxMessage(const CString& sourcePath, std::vector<BYTE>& message) {
  message.clear();
  CFile64 source;
  if (!source.OpenForReading(sourcePath)) return MessageFileRead::Unreadable;
  LONGLONG from = 0;
  LONGLONG count = 0;
  const bool whole = FindMessage(source, sourcePath, from, count);
  if (count > MAXLONG || source.Seek(from, FILE_BEGIN) != from) return MessageFileRead::Unreadable;
  message.resize(static_cast<size_t>(count));
  for (size_t done = 0; done < message.size();) {
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(message.size() - done, kBlockSize));
    const DWORD read = source.Read(message.data() + done, wanted);
    if (read == 0) {
      message.clear();
      return MessageFileRead::Unreadable;
    }
    done += read;
  }
  return whole ? MessageFileRead::Complete : MessageFileRead::CutShort;
}
