#pragma once

#include "mail/core/StringBuffer.h"

class LogBase;

// A MIME part with its header, body and sub-parts.
class MimeMessage2 {
public:
    // Content types for file names, from the two built-in tables of extensions. An extension in neither
    // gives an empty output, which callers take as no information.
    static void contentTypeFromFilename(const char* fileName, StringBuffer& out, LogBase& log);
    static void contentTypeFromExtension(const char* extension, StringBuffer& out, LogBase& log);
    // The second table's type for the extension (case ignored), "application/octet-stream" when it has none.
    static const char* getMimeTypeFromExtTable2(const char* extension);
};
