/*
 * Builds and runs LOGIN, CREATE, APPEND and commands without arguments. A command gets its tag
 * first, which goes both into the result set and onto the wire, so that the reply can be matched
 * to it. LOGIN judges the server's answer itself, while the others return true once the exchange
 * is complete and leave the verdict to the caller's isOK. APPEND sends its command line first and
 * hands the message to sendLiteral.
 */
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/net/Imap.h"
#include "mail/net/ImapCommand.h"
#include "mail/net/ImapResultSet.h"

namespace {

// The order must match the array that appendMime passes to appendFlags, since the two are paired
// by index.
const char* const flagNames[] = {"\\Seen", "\\Deleted", "\\Flagged", "\\Answered", "\\Draft"};

// Seen and flagged together give " (\Seen \Flagged)". With no flag set nothing is written, not
// even empty parentheses.
void appendFlags(ImapCommand& command, const bool (&flags)[5]) {
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    if (!flags[i]) continue;
    command.appendText(first ? " (" : " ");
    command.appendText(flagNames[i]);
    first = false;
  }
  if (!first) command.appendText(")");
}

}  // namespace

// Leaves the command open for arguments, as in "aaab LOGIN " with its trailing space.
void Imap::startCommand(const char* name, ImapResultSet& result, ImapCommand& command) {
  StringBuffer tag;
  nextTag(tag);
  result.setTag(tag.getString());
  result.setCommand(name);
  command.appendText(tag.getString());
  command.appendText(" ");
  command.appendText(name);
  command.appendText(" ");
}

// True means refused. Both this object's flag and the connection's own state must say TLS, so a
// stale flag alone does not let credentials through.
bool Imap::refuseClearCredentials(LogBase& log) {
  if (tlsActive_ && connection_.isTlsActive()) return false;
  log.logError("Credentials are only sent over a TLS connection.");
  return true;
}

bool Imap::login(const char* user, const char* password, StringBuffer& response, LogBase& log,
                 ProgressMonitor* monitor) {
  connection_.logConnectionType(log);
  if (refuseClearCredentials(log)) return false;
  ImapResultSet result;
  ImapCommand command;
  startCommand("LOGIN", result, command);
  if (!command.appendString(user, log)) return false;
  // Logged before the password is appended, so the transcript shows the tag, the name and the
  // user, or the literal announcement in the user's place. Moving this below the next appendString
  // could put the password in the transcript.
  logRequest(command.pieces().front().c_str());
  command.appendText(" ");
  if (!command.appendString(password, log)) return false;
  command.finish();
  log.logSecretSet("password", int(std::strlen(password)));
  if (!runCommand(command, result, log, monitor)) {
    log.logError("Failed to get IMAP server response to Login command");
    return false;
  }
  StringBuffer joined;
  result.joinLines(joined);
  joined.trim2();
  log.logData("loginResponse", joined.getString());
  response.setSb(joined);
  // Tested ahead of the status, so a reply with this text fails the login even if its tagged line
  // says OK. The response is already filled in by then, so the caller can see the server's words.
  if (joined.containsSubstringNoCase("incorrect password")) {
    log.logError("Received 'incorrect password' response from IMAP server");
    return false;
  }
  if (!result.isOK(log)) {
    log.logError("Received failed login response from IMAP server");
    return false;
  }
  return true;
}

bool Imap::createMailbox(const char* encodedName, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor) {
  ImapCommand command;
  startCommand("CREATE", result, command);
  if (!command.appendString(encodedName, log)) return false;
  // Taken before finish, so a quoted name is kept without the closing CRLF. A name sent as a
  // literal is absent here, because the front piece stops at its announcement.
  lastCommand_.setString(command.pieces().front().c_str());
  command.finish();
  logRequest(lastCommand_.getString());
  if (runCommand(command, result, log, monitor)) return true;
  log.logError("Failed to send CREATE command");
  log.logData("ImapCommand", lastCommand_.getString());
  return false;
}

bool Imap::appendMime(const char* encodedMailbox, const uint8_t* message, uint32_t messageLength, const char* dateText,
                      bool seen, bool deleted, bool flagged, bool answered, bool draft, ImapResultSet& result,
                      LogBase& log, ProgressMonitor* monitor) {
  // A null date becomes an empty one, and the date argument is then left out below.
  StringBuffer date(dateText == nullptr ? "" : dateText);
  date.replaceFirstOccurance(" (GMT)", "");
  date.replaceFirstOccurance(" (BST)", "");
  ImapCommand command;
  startCommand("APPEND", result, command);
  if (!command.appendString(encodedMailbox, log)) return false;
  appendFlags(command, {seen, deleted, flagged, answered, draft});
  if (date.getSize() != 0) {
    command.appendText(" ");
    command.appendString(date.getString(), log);
  }
  // The message size is written by hand rather than through appendString, which would copy the
  // message into the command and reject its line breaks. For 1234 bytes the last piece ends in
  // {1234}, and finish adds the CRLF.
  command.appendText(" {");
  command.appendText(std::to_string(messageLength).c_str());
  command.appendText("}");
  lastCommand_.setString(command.pieces().back().c_str());
  command.finish();
  logRequest(lastCommand_.getString());
  bool replied = false;
  if (!sendPieces(command, result, replied, log, monitor)) {
    log.logError("Failed to send APPEND command");
    log.logData("ImapCommand", lastCommand_.getString());
    return false;
  }
  // A tagged reply during the pieces means the server has already ended the command, so the
  // message must not be sent. That still returns true, and result tells whether it was a refusal.
  return replied || sendLiteral(message, messageLength, result, log, monitor);
}

bool Imap::sendLiteral(const uint8_t* message, uint32_t messageLength, ImapResultSet& result, LogBase& log,
                       ProgressMonitor* monitor) {
  bool continued = false;
  logResponse();
  if (!awaitContinuation(result, continued, log, monitor)) {
    log.logError("Failed to get first APPEND response.");
    return false;
  }
  // A tagged reply in place of "+" completes the exchange without the message being sent.
  if (!continued) return true;
  // The literal is exactly the message; the CRLF after it ends the command.
  if (!sendCommand(message, messageLength, log, monitor) ||
      !sendCommand(reinterpret_cast<const uint8_t*>("\r\n"), 2, log, monitor)) {
    log.logError("Failed to send MIME message");
    return false;
  }
  if (getCompleteResponse(result.getTag().getString(), result, log, monitor)) return true;
  log.logError("Failed to get complete reponse after appending MIME.");
  return false;
}

// The name goes out as given, with no quoting or check for line breaks, so it must be a complete,
// well-formed command text. A null name fails before a tag is used up.
bool Imap::sendSimpleCommand(const char* name, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor) {
  if (name == nullptr) return false;
  StringBuffer tag;
  nextTag(tag);
  result.setTag(tag.getString());
  result.setCommand(name);
  StringBuffer line(tag);
  line.append(" ");
  line.append(name);
  lastCommand_.setSb(line);
  line.append("\r\n");
  logRequest(line.getString());
  if (!sendLine(line, log, monitor)) {
    log.logError("Failed to send command");
    log.logData("ImapCommand", lastCommand_.getString());
    return false;
  }
  return getCompleteResponse(tag.getString(), result, log, monitor);
}
