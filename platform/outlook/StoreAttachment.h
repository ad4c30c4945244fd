#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One attachment of a stored message: its name, type and bytes as they
// were sent.
struct StoreAttachment {
    std::wstring fileName;
    std::wstring mimeType;
    std::wstring contentId;
    std::vector<BYTE> data;
};
