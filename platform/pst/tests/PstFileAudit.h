#pragma once

#include <string>

// Checks a store file the way a repair tool would: every block and page lies inside
// the file, in one allocation range, overlapping nothing, and the allocation maps mark
// exactly what is in use, with the header's free-space total matching them.
// Returns the problems found, empty when none.
std::string auditStoreFile(const std::string& path);
