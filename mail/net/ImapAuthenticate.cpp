/*
 * Carries out the AUTHENTICATE exchanges for CRAM-MD5, PLAIN and NTLM. Each login begins with
 * startAuthenticate, which insists on TLS, sends the command and waits for the server's "+", and
 * ends with finishAuthenticate, which sends the last base64 line and reads the tagged reply. NTLM
 * puts one more round trip between the two, in exchangeNtlmLine. The SSPI login reaches the same
 * NTLM steps through exchangePackage and sendFinal, which work on the result set that authResult_
 * points to and fail while it is null.
 */
#include <cstring>

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/XString.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/CramMD5.h"
#include "mail/net/Imap.h"
#include "mail/net/ImapResultSet.h"

namespace {

// The text after "+" and its spaces.
void continuationText(const StringBuffer& line, StringBuffer& out) {
  // The first byte is skipped unchecked, so the line must be a continuation that begins with "+".
  // A line "+  abc" yields "abc".
  const char* text = line.getString() + 1;
  while (*text == ' ') ++text;
  out.setString(text);
  out.trim2();
}

// A reply whose second word is NO or BAD is a refusal dressed as a continuation.
bool secondWordRefuses(const StringBuffer& text) {
  // A base64 challenge holds no space and so passes as no refusal. For "aaab NO failed" the
  // pointer moves past the spaces to "NO failed", which counts as one.
  const char* space = std::strchr(text.getString(), ' ');
  if (space == nullptr) return false;
  while (*space == ' ') ++space;
  // The match is case-sensitive and needs a space after the word, so a text that ends right at
  // "NO" does not count.
  return std::strncmp(space, "NO ", 3) == 0 || std::strncmp(space, "BAD ", 4) == 0;
}

}  // namespace

bool Imap::startAuthenticate(const char* mechanism, ImapResultSet& result, StringBuffer& challenge, LogBase& log,
                             ProgressMonitor* monitor) {
  // This check comes before a tag is taken or a byte is sent, so every mechanism here is refused
  // on a connection without TLS.
  if (refuseClearCredentials(log)) return false;
  StringBuffer line;
  nextTag(line);
  // The tag has to be in the result set before any reply is read: finishAuthenticate takes it from
  // there to find the end of the response, and isOK to find the status line.
  result.setTag(line.getString());
  result.setCommand("AUTHENTICATE");
  line.append(" AUTHENTICATE ");
  line.append(mechanism);
  log.logData("sending", line.getString());
  // The command is kept and logged before CRLF is added. It holds just the tag and the mechanism,
  // so the transcript gets no credentials from it.
  lastCommand_.setSb(line);
  logRequest(line.getString());
  line.append("\r\n");
  if (!sendLine(line, log, monitor)) return false;
  bool continued = false;
  if (!awaitContinuation(result, continued, log, monitor)) return false;
  // No "+" means the server already ended the command with a tagged reply, so there is nothing to
  // cancel.
  if (!continued) {
    StringBuffer error(mechanism);
    error.append(" not implemented by this IMAP server.");
    log.logError(error.getString());
    return false;
  }
  continuationText(lastContinuation_, challenge);
  return true;
}

bool Imap::finishAuthenticate(const StringBuffer& reply, ImapResultSet& result, StringBuffer& response, LogBase& log,
                              ProgressMonitor* monitor) {
  // The reply is const, so the CRLF goes on a private copy. That copy is wiped below before the
  // send result is tested, which covers a failed send too; the caller still has to wipe its own.
  StringBuffer line(reply);
  line.append("\r\n");
  log.logDataLong("responseBytesSent", line.getSize());
  bool sent = sendLine(line, log, monitor);
  line.secureClear();
  if (!sent) return false;
  bool continued = false;
  if (!awaitContinuation(result, continued, log, monitor)) return false;
  // A server that asks for more after the last message is answered with the cancel line.
  if (continued && (!sendLine(StringBuffer("*\r\n"), log, monitor) ||
                    !getCompleteResponse(result.getTag().getString(), result, log, monitor)))
    return false;
  StringBuffer joined;
  result.joinLines(joined);
  joined.trim2();
  // Kept in a member as well because sendFinal drops its local response, and authenticateNtlmSspi
  // later reads the server's text from here.
  lastAuthReply_.setSb(joined);
  response.append(joined.getString());
  return result.isOK(log);
}

bool Imap::authenticateCramMd5(XString& user, XString& password, StringBuffer& response, LogBase& log,
                               ProgressMonitor* monitor) {
  logInfo("Authenticating w/CRAM-MD5");
  ImapResultSet result;
  StringBuffer challengeText;
  if (!startAuthenticate("CRAM-MD5", result, challengeText, log, monitor)) return false;
  DataBuffer challenge;
  // The digest is computed over the decoded challenge bytes, not over the base64 text the server
  // sent.
  ContentCoding::decodeBase64ToDb(challengeText.getString(), challengeText.getSize(), challenge);
  StringBuffer answer;
  CramMD5::computeResponse(user.getAnsi(), password.getAnsi(), challenge, answer);
  StringBuffer encoded;
  ContentCoding::encodeBase64NoCrLf(answer.getString(), answer.getSize(), encoded);
  answer.secureClear();
  return finishAuthenticate(encoded, result, response, log, monitor);
}

bool Imap::authenticatePlain(XString& authorizationId, XString& user, XString& password, StringBuffer& response,
                             LogBase& log, ProgressMonitor* monitor) {
  logInfo("Authenticating w/PLAIN");
  ImapResultSet result;
  StringBuffer ignored;
  // The server's "+" must come before the credentials go out; its text has no use in PLAIN and is
  // dropped.
  if (!startAuthenticate("PLAIN", result, ignored, log, monitor)) return false;
  // The message is three fields parted by zero bytes. With "a", "joe" and "pw" it is 1+1+3+1+2 = 8
  // bytes, or 12 characters of base64. Because of the zero bytes the encoder gets an explicit
  // length; a C string would end after the first field.
  DataBuffer credentials;
  credentials.appendStr(authorizationId.getUtf8());
  credentials.appendChar(0);
  credentials.appendStr(user.getUtf8());
  credentials.appendChar(0);
  credentials.appendStr(password.getUtf8());
  StringBuffer encoded;
  ContentCoding::encodeBase64NoCrLf(credentials.getData(), int(credentials.getSize()), encoded);
  credentials.secureClear();
  bool ok = finishAuthenticate(encoded, result, response, log, monitor);
  // Base64 is as good as the plain password, so the encoded form is wiped too, whether or not the
  // login succeeded.
  encoded.secureClear();
  return ok;
}

// A server can turn NTLM down in two ways, and both end in false: a tagged reply instead of "+",
// or a "+" line whose text is itself a NO or BAD. Otherwise challenge holds the server's message,
// still in base64.
bool Imap::exchangeNtlmLine(const StringBuffer& message, ImapResultSet& result, StringBuffer& challenge, LogBase& log,
                            ProgressMonitor* monitor) {
  log.logDataLong("NtlmType1Length", message.getSize());
  StringBuffer line(message);
  line.append("\r\n");
  bool continued = false;
  if (!sendLine(line, log, monitor) || !awaitContinuation(result, continued, log, monitor)) return false;
  if (!continued) {
    log.logError("NTLM not implemented by this IMAP server.");
    return false;
  }
  continuationText(lastContinuation_, challenge);
  if (!secondWordRefuses(challenge)) return true;
  log.logData("ntmlResponse", challenge.getString());
  log.logError("NTLM not implemented by this IMAP server.");
  return false;
}

bool Imap::authenticateNtlm(XString& user, XString& password, XString& domain, StringBuffer& response, LogBase& log,
                            ProgressMonitor* monitor) {
  lastAuthReply_.clear();
  ImapResultSet result;
  StringBuffer ignored;
  if (!startAuthenticate("NTLM", result, ignored, log, monitor)) return false;
  ClsNtlm ntlm;
  ntlm.setUsername(user);
  ntlm.setPassword(password);
  ntlm.setDomain(domain);
  StringBuffer computer;
  getComputerName(computer);
  // The workstation name is optional: without a computer name the field is left unset and the
  // login goes on.
  if (computer.getSize() != 0) {
    XString workstation;
    workstation.setFromUtf8(computer.getString());
    ntlm.setWorkstation(workstation);
  }
  // One buffer serves both client messages, first Type 1 and then Type 3, so Type 1 must be sent
  // before genType3 runs.
  StringBuffer message;
  ntlm.genType1(message, log);
  StringBuffer type2;
  if (!exchangeNtlmLine(message, result, type2, log, monitor)) return false;
  if (!ntlm.genType3(type2.getString(), message, log)) {
    log.logError("Failed to generate NTLM Type 3 message.");
    return false;
  }
  log.logDataLong("NtlmType3Length", message.getSize());
  bool ok = finishAuthenticate(message, result, response, log, monitor);
  // Type 3 is derived from the password, so it is wiped after the send, whatever the outcome.
  message.secureClear();
  return ok;
}

// The middle step of an SSPI login: the package's raw token goes out as base64 and the server's
// challenge comes back decoded. The interface passes no progress monitor, hence the null.
bool Imap::exchangePackage(DataBuffer& received, const DataBuffer& toSend, LogBase& log) {
  if (authResult_ == nullptr) return false;
  StringBuffer line;
  ContentCoding::encodeBase64NoCrLf(toSend.getData(), int(toSend.getSize()), line);
  StringBuffer challenge;
  if (!exchangeNtlmLine(line, *authResult_, challenge, log, nullptr)) return false;
  // Cleared only once a challenge has arrived; when the exchange fails, the caller's buffer keeps
  // its old content.
  received.clear();
  return ContentCoding::decodeBase64ToDb(challenge.getString(), challenge.getSize(), received);
}

// The last step of an SSPI login. Its result is the server's verdict, a tagged OK, and not merely
// that the token was sent.
bool Imap::sendFinal(const DataBuffer& toSend, LogBase& log) {
  if (authResult_ == nullptr) return false;
  StringBuffer line;
  ContentCoding::encodeBase64NoCrLf(toSend.getData(), int(toSend.getSize()), line);
  log.logDataLong("NtlmType3Length", line.getSize());
  StringBuffer response;
  bool ok = finishAuthenticate(line, *authResult_, response, log, nullptr);
  log.logData("ImapNtlmResponse", lastAuthReply_.getString());
  return ok;
}
