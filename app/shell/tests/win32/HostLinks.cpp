/*
 * Builds one shell command that makes the folder and its links, starts it on the host and waits up
 * to a minute for a marker file.
 */
#include "app/shell/tests/win32/HostLinks.h"

#include <windows.h>

#include "mail/net/tests/win32/HostCommand.h"

bool MakeHostLinks(const CString& folder, const std::vector<std::pair<std::string, std::string>>& links) {
  const std::string hostFolder = HostCommand::unixPath(CStringA(folder).GetString());
  std::string command = "mkdir -p '" + hostFolder + "'";
  for (const auto& [name, target] : links) command += " && ln -sfn '" + target + "' '" + hostFolder + "/" + name + "'";
  // A marker left from an earlier run would end the wait at once, so it is deleted first.
  const std::string done = std::string(CStringA(folder).GetString()) + ".made";
  ::DeleteFileA(done.c_str());
  command += "; echo made > '" + HostCommand::unixPath(done) + "'";
  return HostCommand::start(command) && HostCommand::waitForText(done, "made", 60000);
}
