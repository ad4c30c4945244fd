/*
 * Cuts one message out of a mailbox into a file of its own. ExtractMessage checks the range and
 * opens both files, CopyMessage moves the bytes in blocks through the optional conversion, and the
 * file of a failed copy is deleted again.
 */
#include "app/sources/ExtractMessage.h"

#include <vector>

#include "app/sources/CFile64.h"

namespace {

const DWORD kBlockSize = 65536;

bool WriteAll(CFile64& file, const void* bytes, size_t count) {
  return count == 0 || file.Write(bytes, static_cast<DWORD>(count)) == count;
}

// The message's bytes from the mailbox into the message file, block by
// block; a mailbox that ends early is a failure, never a shorter message.
bool CopyMessage(CFile64& mailbox, CFile64& message, LONGLONG start, LONGLONG length,
                 const MessageBlockConversion& convert) {
  if (mailbox.Seek(start, FILE_BEGIN) != start) return false;
  std::vector<BYTE> block(kBlockSize);
  std::string converted;
  while (length > 0) {
    // A message of 150000 bytes is asked for as 65536, 65536 and 18928; a short read only adds
    // rounds, since length drops by what came.
    const DWORD wanted = length < kBlockSize ? static_cast<DWORD>(length) : kBlockSize;
    const DWORD read = mailbox.Read(block.data(), wanted);
    if (read == 0) return false;
    length -= read;
    if (!convert) {
      if (!WriteAll(message, block.data(), read)) return false;
      continue;
    }
    converted.clear();
    convert(block.data(), read, converted);
    if (!WriteAll(message, converted.data(), converted.size())) return false;
  }
  return true;
}

}  // namespace

bool ExtractMessage(const MessageLocator& locator, const CString& destinationPath,
                    const MessageBlockConversion& convert) {
  const LONGLONG length = locator.GetEnd() - locator.GetStart();
  if (locator.GetStart() < 0 || length <= 0) return false;
  CFile64 mailbox;
  if (!mailbox.OpenForReading(locator.GetMailboxPath())) return false;
  CFile64 message;
  // A file already there fails here, before the deletion below could reach it.
  if (!message.CreateNew(destinationPath)) return false;
  const bool copied = CopyMessage(mailbox, message, locator.GetStart(), length, convert);
  // Closed first, because the handle does not share deletion and DeleteFileW would fail while it
  // is open.
  message.Close();
  if (!copied) ::DeleteFileW(destinationPath);
  return copied;
}
