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
