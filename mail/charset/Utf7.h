#pragma once

class DataBuffer;

// UTF-7 (RFC 2152) to and from UTF-16LE.
bool utf16ToUtf7(const DataBuffer& in, DataBuffer& out);
// False when the input is not well-formed UTF-7; every character that did
// decode is appended all the same, and bytes above 0x7F are left out.
bool utf7ToUtf16(const DataBuffer& in, DataBuffer& out);

// Modified UTF-7 of IMAP mailbox names (RFC 3501 section 5.1.3): printable
// ASCII stands for itself, "&" is written "&-", everything else goes into
// modified base64 between "&" and "-".
bool utf16ToImapUtf7(const DataBuffer& in, DataBuffer& out);
