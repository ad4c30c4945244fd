/*
 * Looks no further than the first CR or LF, so a CR as the very last byte counts as Cr.
 */
#include "app/sources/MailboxLineEnd.h"

MailboxLineEnd FindMailboxLineEnd(const BYTE* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] == '\n') return MailboxLineEnd::Lf;
    if (bytes[i] == '\r') return i + 1 < count && bytes[i + 1] == '\n' ? MailboxLineEnd::CrLf : MailboxLineEnd::Cr;
  }
  return MailboxLineEnd::Lf;
}
