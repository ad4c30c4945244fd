#pragma once
#include <afx.h>

#include <vector>

// Copies a one-message file to a new plain message file, byte for byte. An
// Apple Mail ".emlx" file starts with a line holding the message's byte
// count and ends with a property list: exactly that many bytes after the
// first line are copied. Any other file is copied whole. True when the
// destination holds the complete message.
bool CopyEmlxMessage(const CString& sourcePath, const CString& destinationPath);

enum class MessageFileRead { Unreadable, Complete, CutShort };

// The bytes CopyEmlxMessage would copy from a one-message file, read into
// message: CutShort when an ".emlx" byte count runs past the file's end
// (what there is is read), Unreadable, and nothing read, when the file
// cannot be opened or read.
MessageFileRead ReadEmlxMessage(const CString& sourcePath, std::vector<BYTE>& message);
