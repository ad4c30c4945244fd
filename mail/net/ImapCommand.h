#pragma once

#include <string>
#include <vector>

class LogBase;

// One command line as it goes on the wire, cut where a literal's bytes must wait for the server's
// continuation request. Arguments become quoted strings, or literals when quoting cannot carry them.
// The bytes are wiped when the command goes, since a LOGIN holds a password.
class ImapCommand {
 public:
  ImapCommand() { pieces_.reserve(4); }
  virtual ~ImapCommand();
  ImapCommand(const ImapCommand&) = delete;
  ImapCommand& operator=(const ImapCommand&) = delete;

  void appendText(const char* text);
  // A string argument; false, with a log line, for one holding CR or LF, which no form can carry.
  bool appendString(const char* value, LogBase& log);
  // Ends the command with CRLF.
  void finish();

  // Every piece but the last ends in a literal's announcement and waits for "+".
  const std::vector<std::string>& pieces() const { return pieces_; }

 private:
  std::vector<std::string> pieces_{std::string()};
};
