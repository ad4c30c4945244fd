#pragma once

#include <string>

// Commands of the host system run from a test under Wine, which starts Unix programs it is handed
// but gives back no handle to wait on: a command says it is done by what it writes to a file.
namespace HostCommand {

// Starts the shell command in the background; false when Wine would not start it.
bool start(const std::string& shellCommand);
// Waits up to timeoutMs for the file to hold the text.
bool waitForText(const std::string& windowsPath, const std::string& text, int timeoutMs);
// The host's absolute path of a Z: path or of one relative to the current folder.
std::string unixPath(const std::string& windowsPath);

}  // namespace HostCommand
