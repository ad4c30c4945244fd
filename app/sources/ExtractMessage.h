#pragma once
#include <afx.h>

#include <functional>
#include <string>

#include "app/sources/MessageLocator.h"

// Turns one block of a message into the bytes its message file gets,
// appended to output.
using MessageBlockConversion = std::function<void(const BYTE* bytes, size_t count, std::string& output)>;

// Writes the message that the locator places in its mailbox, every byte of
// it, NUL bytes included, to a new file at destinationPath; a file already
// there is never replaced. The blocks pass through convert where it is set,
// and are written as read where it is not. False, and no file left, when the
// message is empty, the mailbox cannot be read to the message's end or the
// file cannot be written whole.
bool ExtractMessage(const MessageLocator& locator, const CString& destinationPath,
                    const MessageBlockConversion& convert);
