#pragma once

class LogBase;
class MimeMessage2;
struct UnwrapInfo;

// Removes the signed and enveloped layers of a parsed message in place and records what it found.
// Failures go to the record and the log; the call itself does not fail.
class SecurityUnwrapper {
 public:
  virtual ~SecurityUnwrapper() = default;
  // A new message: its parts, and the messages attached to it, are unwrapped under one set of limits.
  virtual void beginMessage() {}
  virtual void unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool verbose) = 0;
};
