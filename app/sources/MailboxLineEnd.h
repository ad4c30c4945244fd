#pragma once
#include <afx.h>

// How the lines of a mailbox end. A mailbox is written by one client in one
// way, so its first line tells for all of them.
enum class MailboxLineEnd { Lf, CrLf, Cr };

// The line end of the first line in bytes; LF when no line ends there.
MailboxLineEnd FindMailboxLineEnd(const BYTE* bytes, size_t count);
