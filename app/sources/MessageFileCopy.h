#pragma once
#include <afx.h>

// Copies a one-message file to a new plain message file, byte for byte. An
// Apple Mail ".emlx" file starts with a line holding the message's byte
// count and ends with a property list: exactly that many bytes after the
// first line are copied. Any other file is copied whole. True when the
// destination holds the complete message.
bool CopyEmlxMessage(const CString& sourcePath, const CString& destinationPath);
