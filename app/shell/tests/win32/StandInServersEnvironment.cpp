#include "platform/cdo/tests/ComServerEnvironment.h"

#include <string>

namespace {

// The stand-ins are copied beside the program, as they ship; the tests
// register those copies for the run, as the program's set-up does: the
// browser for the preview, CDO for the list loads and the preview's header,
// Outlook for the PST and MSG saves, the text box for the application's own
// about box.
const std::wstring& ProgramFolder() {
  static const std::wstring folder = [] {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    return full.substr(0, full.find_last_of(L'\\'));
  }();
  return folder;
}

testing::Environment* const browser =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(ProgramFolder().c_str(), L"BrowserServer.dll"));
testing::Environment* const cdo =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(ProgramFolder().c_str(), L"CdoServer.dll"));
testing::Environment* const outlook =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(ProgramFolder().c_str(), L"OutlookServer.dll"));
testing::Environment* const textBox =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(ProgramFolder().c_str(), L"TextBoxServer.dll"));

}  // namespace
