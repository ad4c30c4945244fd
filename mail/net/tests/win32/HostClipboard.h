#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "mail/net/tests/win32/HostCommand.h"

// The clipboard as an X client on the host reads it: Wine offers the
// Windows clipboard as the "CLIPBOARD" selection of the test's display.
namespace HostClipboard {

// The UTF-8 text the selection holds once it holds text other than stale,
// read with xclip, which tries again until the selection's owner answers
// or some ten seconds of tries run out; then the last text read, or empty.
// Scratch names a file in a folder the host can write.
inline std::string text(const std::string& scratch, const std::string& stale) {
  const std::string out = "'" + HostCommand::unixPath(scratch) + "'";
  const std::string part = "'" + HostCommand::unixPath(scratch) + ".part'";
  const std::string done = "'" + HostCommand::unixPath(scratch) + ".done'";
  // The stale text goes in a file of its own: the command may hold no double quotes.
  const std::string before = "'" + HostCommand::unixPath(scratch) + ".stale'";
  {
    std::ofstream staleFile(scratch + ".stale", std::ios::binary | std::ios::trunc);
    staleFile << stale;
  }
  std::remove((scratch + ".done").c_str());
  std::remove(scratch.c_str());
  const std::string command = "i=0; while [ $i -lt 200 ]; do xclip -o -selection clipboard -target UTF8_STRING > " +
                              part + " 2>/dev/null && [ -s " + part + " ] && ! cmp -s " + part + " " + before +
                              " && break; i=$((i+1)); sleep 0.05; done; mv " + part + " " + out + "; echo done > " +
                              done;
  if (!HostCommand::start(command) || !HostCommand::waitForText(scratch + ".done", "done", 60000)) return {};
  std::ifstream file(scratch, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace HostClipboard
