#pragma once

#include <string>

namespace wintest {

// What the system's own registry tool (reg.exe query) prints for a key, read
// from its output; empty when it could not be started. A reader of the
// registry independent of the code under test.
std::string querySystemRegistry(const std::wstring& key);

}  // namespace wintest
