#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"

class LogBase;

// The library's own NTLM client: the negotiate message (Type 1), the server's challenge (Type 2) and the
// authenticate message (Type 3), all as base64 text. NTLMv2 responses unless version 1 is asked for.
class ClsNtlm : public ZuradidCritSec {
 public:
  static constexpr uint32_t negotiateUnicode = 0x1;
  static constexpr uint32_t oemDomainSupplied = 0x1000;
  static constexpr uint32_t oemWorkstationSupplied = 0x2000;
  static constexpr uint32_t defaultFlags = 0x00088207;

  // What a Type 2 message says; parseType2 fills a fresh one.
  struct Challenge {
    uint32_t flags = 0;
    StringBuffer targetName;
    XString nbComputer;
    XString nbDomain;
    XString dnsComputer;
    XString dnsDomain;
    uint8_t serverChallenge[8] = {};
    DataBuffer targetInfo;
  };

  ClsNtlm();
  ~ClsNtlm() override;

  void setUsername(XString& text) { username_.copyFromX(text); }
  void setPassword(XString& text) { password_.copyFromX(text); }
  void setDomain(XString& text) { domain_.copyFromX(text); }
  void setWorkstation(XString& text) { workstation_.copyFromX(text); }
  void setNtlmVersion(int version) { ntlmVersion_ = version; }
  void setOemCodePage(int codePage) { oemCodePage_ = codePage; }
  // Exactly 8 bytes replace the random client challenge; a time stamp set here replaces the clock.
  void setClientChallenge(const DataBuffer& bytes);
  void setTimestamp(uint64_t fileTime) {
    timestamp_ = fileTime;
    timestampPinned_ = true;
  }
  uint32_t getFlags() const { return flags_; }

  bool genType1(StringBuffer& out, LogBase& log);
  bool parseType2(const char* text, Challenge& challenge, LogBase& log);
  bool genType3(const char* type2, StringBuffer& out, LogBase& log);

 private:
  void appendText(XString& text, bool unicode, DataBuffer& out);
  void chooseClientChallenge(DataBuffer& out, LogBase& log);
  uint64_t currentTimestamp() const;
  void computeResponses(Challenge& challenge, DataBuffer& lm, DataBuffer& nt, LogBase& log);

  int ntlmVersion_ = 2;
  int oemCodePage_;
  uint32_t flags_ = defaultFlags;
  XString domain_;
  XString workstation_;
  XString username_;
  XString password_;
  DataBuffer clientChallenge_;
  uint64_t timestamp_ = 0;
  bool timestampPinned_ = false;
};
