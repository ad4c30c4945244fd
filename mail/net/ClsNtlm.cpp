/*
 * Sets up the NTLM client and builds its first message, the Type 1 negotiate message. genType1
 * updates flags_, which genType3 later combines with the server's flags, so the state left here
 * carries into the rest of the handshake. appendText is the shared helper that writes names in the
 * character set the two sides agreed on.
 */
#include "mail/net/ClsNtlm.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/SystemCodePages.h"
#include "mail/net/NtlmWire.h"

namespace {

void encode(const DataBuffer& message, StringBuffer& out) {
  out.clear();
  ContentCoding::encodeBase64NoCrLf(message.getData(), int(message.getSize()), out);
}

}  // namespace

ClsNtlm::ClsNtlm() : oemCodePage_(int(SystemCodePages::platform().oemCodePage())) {}

ClsNtlm::~ClsNtlm() {
  CritSecExitor guard(*this);
  password_.secureClear();
}

// Any length is stored, but chooseClientChallenge uses the bytes only when there are exactly 8.
void ClsNtlm::setClientChallenge(const DataBuffer& bytes) {
  clientChallenge_.clear();
  clientChallenge_.append(bytes);
}

void ClsNtlm::appendText(XString& text, bool unicode, DataBuffer& out) {
  if (unicode) {
    text.getUtf16();
    out.appendBytes(text.getUtf16Db().getData(), uint32_t(text.getSizeUtf16()));
    return;
  }
  StringBuffer oem(text.getUtf8());
  // 65001 is the UTF-8 code page, so this converts from UTF-8 to the OEM code page.
  oem.convertEncoding(65001, oemCodePage_);
  out.appendBytes(oem.getString(), uint32_t(oem.getSize()));
}

bool ClsNtlm::genType1(StringBuffer& out, LogBase& log) {
  bool hasDomain = domain_.getSizeUtf8() != 0;
  bool hasWorkstation = workstation_.getSizeUtf8() != 0;
  // Both bits are set or cleared on each call, so a name removed since the last message does not
  // leave its bit behind.
  flags_ = hasDomain ? flags_ | oemDomainSupplied : flags_ & ~oemDomainSupplied;
  flags_ = hasWorkstation ? flags_ | oemWorkstationSupplied : flags_ & ~oemWorkstationSupplied;
  log.logHex("t1_flags", flags_);
  DataBuffer message;
  message.appendBytes(NtlmWire::signature, 8);
  NtlmWire::appendUint32(message, 1);
  NtlmWire::appendUint32(message, flags_);
  // Reserves two 8-byte security buffers, for the domain at 16 and the workstation at 24. The
  // header is then 32 bytes, so the first name starts at offset 32; the buffer of an empty name
  // stays zero.
  message.appendCharN(0, 16);
  if (hasDomain) {
    uint32_t start = message.getSize();
    message.appendStr(domain_.getAnsi());
    NtlmWire::fillBuffer(message, 16, start);
  }
  if (hasWorkstation) {
    uint32_t start = message.getSize();
    message.appendStr(workstation_.getAnsi());
    NtlmWire::fillBuffer(message, 24, start);
  }
  encode(message, out);
  return true;
}
