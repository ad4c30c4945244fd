#include "platform/cdo/tests/ComServerEnvironment.h"

#include <string>

namespace {

// The preview and the list loads read messages through CDO: the stand-in
// beside the program is registered for the run, as the program's set-up does.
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
