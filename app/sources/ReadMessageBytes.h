#pragma once
#include <afx.h>

#include "app/sources/ParsedMessageHeader.h"

// What the message list shows of a message whose bytes the caller holds in
// memory, and that it has just written to the message file at path: the
// fields and the date as ReadEmlHeaders reads them from that file, and
// whether ReadEmlAttachments would find attachments there. CDO parses the
// bytes once, and reads them from memory; only the sender fallback reads
// the file. Initialises COM for its own call.
ParsedMessageHeader ReadMessageBytes(const BYTE* bytes, size_t count, const CString& path, bool& hasAttachments);

// What a row of a mailbox message shows, read from its bytes alone, on any
// thread that holds a COM apartment for all its readings (initialising COM
// for each costs more than a small message's reading under Wine): the
// date, From, To and Subject as ReadMessageBytes reads them, and whether it
// has attachments. An empty From is left for the caller to look for in the
// message file (FindSenderLine); the other fields stay empty.
ParsedMessageHeader ReadListedMessageBytes(const BYTE* bytes, size_t count, bool& hasAttachments);
