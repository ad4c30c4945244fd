#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"
#include "mail/net/PackageExchange.h"
#include "mail/net/Socket2.h"

class ClsHttpProxyClient;
class ClsSocksClient;
class DataBuffer;
class ImapCommand;
class ImapResultSet;
class LogBase;
class ProgressMonitor;
class XString;

// The IMAP4 client engine: owns one connection, tags every command, writes commands, reads response lines
// up to the command's tagged line and keeps an optional transcript. Credentials go out only over TLS.
class Imap : public PackageExchange {
 public:
  // Above this the transcript keeps only its newest transcriptKeep bytes.
  static constexpr int transcriptCap = 25000000;
  static constexpr int transcriptKeep = 20000000;
  // One response holds no more than this, literals counted at their announced size, and no more lines
  // than maxResponseLines: what a server sends before its tagged line may not fill memory.
  static constexpr uint32_t maxResponseBytes = 16u << 20;
  static constexpr int maxResponseLines = 100000;

  Imap();
  ~Imap() override;
  Imap(const Imap&) = delete;
  Imap& operator=(const Imap&) = delete;

  void nextTag(StringBuffer& out);

  // Through the SOCKS or HTTP proxy their settings name, when they do; either may be null.
  bool connect(const char* host, int port, StringBuffer& greeting, ClsSocksClient* socks, ClsHttpProxyClient* httpProxy,
               LogBase& log, ProgressMonitor* monitor);
  void closeIfConnected(ProgressMonitor* monitor);
  void disconnect(ProgressMonitor* monitor);
  void closeQuietly();
  bool isConnected(LogBase& log) { return connection_.isConnected(log); }

  // Each takes a new tag; true when the server answered the command with a tagged OK.
  bool login(const char* user, const char* password, StringBuffer& response, LogBase& log, ProgressMonitor* monitor);
  bool authenticateCramMd5(XString& user, XString& password, StringBuffer& response, LogBase& log,
                           ProgressMonitor* monitor);
  bool authenticatePlain(XString& authorizationId, XString& user, XString& password, StringBuffer& response,
                         LogBase& log, ProgressMonitor* monitor);
  bool authenticateNtlm(XString& user, XString& password, XString& domain, StringBuffer& response, LogBase& log,
                        ProgressMonitor* monitor);
  // The Windows logon through SSPI. packageMissing tells a computer without the NTLM package.
  bool authenticateNtlmSspi(const char* user, const char* password, const char* domain, bool useLogonCredentials,
                            StringBuffer& response, LogBase& log, bool& packageMissing);

  // True when the exchange completed; whether the server accepted is the result set's isOK.
  bool createMailbox(const char* encodedName, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor);
  // The message goes out exactly as given, as a literal of its own length.
  bool appendMime(const char* encodedMailbox, const uint8_t* message, uint32_t messageLength, const char* dateText,
                  bool seen, bool deleted, bool flagged, bool answered, bool draft, ImapResultSet& result, LogBase& log,
                  ProgressMonitor* monitor);
  bool sendSimpleCommand(const char* name, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor);

  bool sendCommand(const uint8_t* bytes, uint32_t count, LogBase& log, ProgressMonitor* monitor);
  bool getResponseLine(StringBuffer& line, LogBase& log, ProgressMonitor* monitor);
  bool getCompleteResponse(const char* tag, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor);

  bool exchangePackage(DataBuffer& received, const DataBuffer& toSend, LogBase& log) override;
  bool sendFinal(const DataBuffer& toSend, LogBase& log) override;

  void setSsl(bool on) { ssl_ = on; }
  bool getSsl() const { return ssl_; }
  void setStartTls(bool on) { startTls_ = on; }
  bool getStartTls() const { return startTls_; }
  bool isTlsActive() const { return tlsActive_; }
  // Abort checks during sends and receives at this interval; 0 means none.
  void setHeartbeatMs(uint32_t ms) { heartbeatMs_ = ms; }
  void setConnectTimeoutSec(int seconds) { connection_.setConnectTimeoutSec(seconds); }
  int getConnectTimeoutSec() const { return connection_.getConnectTimeoutSec(); }
  Socket2& connection() { return connection_; }

  void setTranscriptOn(bool on) { transcriptOn_ = on; }
  const StringBuffer& transcript() const { return transcript_; }
  void logInfo(const char* note);
  void logError(const char* note);
  void logRequest(const char* command);
  void logResponse();
  void logRaw(const char* text);

 private:
  bool refuseClearCredentials(LogBase& log);
  // Sends the pieces, each literal after the server's "+"; answered tells that a tagged reply came instead.
  bool sendPieces(const ImapCommand& command, ImapResultSet& result, bool& answered, LogBase& log,
                  ProgressMonitor* monitor);
  // The whole command and its response up to the tagged line.
  bool runCommand(const ImapCommand& command, ImapResultSet& result, LogBase& log, ProgressMonitor* monitor);
  bool awaitContinuation(ImapResultSet& result, bool& continued, LogBase& log, ProgressMonitor* monitor);
  // The next line of a response with the literals it announces, within the response's caps.
  bool readResponseLine(const ImapResultSet& result, StringBuffer& line, LogBase& log, ProgressMonitor* monitor);
  bool readLiteral(uint32_t size, StringBuffer& line, LogBase& log, ProgressMonitor* monitor);
  bool refuseResponse(const char* reason, LogBase& log);
  void logReadOutcome(bool timedOut, bool aborted, bool fatalError, LogBase& log);
  bool startTls(LogBase& log, ProgressMonitor* monitor);
  // After the server's "+", the message as the literal and the end of the command; true when a tagged
  // reply came, whether or not the message was wanted.
  bool sendLiteral(const uint8_t* message, uint32_t messageLength, ImapResultSet& result, LogBase& log,
                   ProgressMonitor* monitor);
  bool sendLine(const StringBuffer& line, LogBase& log, ProgressMonitor* monitor);
  bool startAuthenticate(const char* mechanism, ImapResultSet& result, StringBuffer& challenge, LogBase& log,
                         ProgressMonitor* monitor);
  bool finishAuthenticate(const StringBuffer& reply, ImapResultSet& result, StringBuffer& response, LogBase& log,
                          ProgressMonitor* monitor);
  // Sends the first NTLM message and reads the server's challenge from its continuation line.
  bool exchangeNtlmLine(const StringBuffer& message, ImapResultSet& result, StringBuffer& challenge, LogBase& log,
                        ProgressMonitor* monitor);
  void addSection(const char* header);
  void addNote(const char* header, const char* text);
  // Takes a new tag for the result set and starts the command line with it and the name.
  void startCommand(const char* name, ImapResultSet& result, ImapCommand& command);
  void capTranscript();

  bool transcriptOn_ = false;
  StringBuffer transcript_;
  StringBuffer lastCommand_;
  StringBuffer lastContinuation_;
  Socket2 connection_;
  bool ssl_ = false;
  bool startTls_ = false;
  bool tlsActive_ = false;
  char tag_[5] = {'a', 'a', 'a', 'a', 0};
  StringBuffer lastAuthReply_;
  ImapResultSet* authResult_ = nullptr;  // the AUTHENTICATE of an SSPI login; not owned
  uint32_t heartbeatMs_ = 0;
  uint32_t chunkSize_ = 32767;
};
