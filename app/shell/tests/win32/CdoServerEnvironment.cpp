#include "platform/cdo/tests/ComServerEnvironment.h"

#include <string>

namespace {

// The list loads read messages through the CDO stand-in that lies beside
// the program, registered as the program's set-up registers it.
const std::wstring& ProgramFolder() {
  static const std::wstring folder = [] {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    return full.substr(0, full.find_last_of(L'\\'));
  }();
  return folder;
}

testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(ProgramFolder().c_str(), L"CdoServer.dll"));

}  // namespace
