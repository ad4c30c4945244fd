#pragma once

// The built-in table of content types and file extensions, flattened: even indexes are content types,
// odd indexes the extension of the same pair. A pair of two empty texts ends it, and the first pair that
// matches wins, so the order is part of the data.
const char* getMimeTypeTableEntry(int index);
