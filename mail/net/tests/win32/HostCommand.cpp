#include "mail/net/tests/win32/HostCommand.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace HostCommand {

bool start(const std::string& shellCommand) {
  // Wine splits the command line by the Windows rules, so the command goes in double quotes and
  // must hold none of its own.
  if (shellCommand.find('"') != std::string::npos) return false;
  std::string line = "sh -c \"" + shellCommand + "\"";
  std::vector<char> writable(line.begin(), line.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // A Unix program runs in no Windows process: the handles Wine gives back for it are whatever lay on
  // its stack, often one of this process's own, so they are never closed.
  PROCESS_INFORMATION ignored{};
  return CreateProcessA("Z:\\bin\\sh", writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &ignored) != FALSE;
}

bool waitForText(const std::string& windowsPath, const std::string& text, int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    std::ifstream file(windowsPath, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    if (content.str().find(text) != std::string::npos) return true;
    Sleep(50);
  }
  return false;
}

std::string unixPath(const std::string& windowsPath) {
  // The tests are built with paths relative to the folder they run in; a host command may run elsewhere.
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(windowsPath.c_str(), MAX_PATH, full, nullptr);
  const std::string absolute = length > 0 && length < MAX_PATH ? std::string(full, length) : windowsPath;
  std::string path = absolute.compare(0, 2, "Z:") == 0 ? absolute.substr(2) : absolute;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

}  // namespace HostCommand
