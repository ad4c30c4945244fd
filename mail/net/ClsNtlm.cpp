#include "mail/net/ClsNtlm.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/SystemCodePages.h"

namespace {

const uint8_t signature[8] = {'N', 'T', 'L', 'M', 'S', 'S', 'P', 0};

void appendUint16(DataBuffer& out, uint32_t value)
{
    out.appendChar(uint8_t(value));
    out.appendChar(uint8_t(value >> 8));
}

void appendUint32(DataBuffer& out, uint32_t value)
{
    appendUint16(out, value & 0xFFFF);
    appendUint16(out, value >> 16);
}

// Fills the security buffer at fieldOffset with the length and place of the bytes appended since start.
void fillBuffer(DataBuffer& message, uint32_t fieldOffset, uint32_t start)
{
    uint32_t length = message.getSize() - start;
    uint8_t* field = message.getDataAt(int32_t(fieldOffset));
    const uint8_t values[8] = {uint8_t(length),       uint8_t(length >> 8), uint8_t(length),
                               uint8_t(length >> 8),  uint8_t(start),       uint8_t(start >> 8),
                               uint8_t(start >> 16),  uint8_t(start >> 24)};
    for (int i = 0; i < 8; ++i)
        field[i] = values[i];
}

void encode(const DataBuffer& message, StringBuffer& out)
{
    out.clear();
    ContentCoding::encodeBase64NoCrLf(message.getData(), int(message.getSize()), out);
}

}  // namespace

ClsNtlm::ClsNtlm() : oemCodePage_(int(SystemCodePages::platform().oemCodePage())) {}

ClsNtlm::~ClsNtlm()
{
    CritSecExitor guard(*this);
    password_.secureClear();
}

void ClsNtlm::setClientChallenge(const DataBuffer& bytes)
{
    clientChallenge_.clear();
    clientChallenge_.append(bytes);
}

void ClsNtlm::appendText(XString& text, bool unicode, DataBuffer& out)
{
    if (unicode) {
        text.getUtf16();
        out.appendBytes(text.getUtf16Db().getData(), uint32_t(text.getSizeUtf16()));
        return;
    }
    StringBuffer oem(text.getUtf8());
    oem.convertEncoding(65001, oemCodePage_);
    out.appendBytes(oem.getString(), uint32_t(oem.getSize()));
}

bool ClsNtlm::genType1(StringBuffer& out, LogBase& log)
{
    bool hasDomain = domain_.getSizeUtf8() != 0;
    bool hasWorkstation = workstation_.getSizeUtf8() != 0;
    flags_ = hasDomain ? flags_ | oemDomainSupplied : flags_ & ~oemDomainSupplied;
    flags_ = hasWorkstation ? flags_ | oemWorkstationSupplied : flags_ & ~oemWorkstationSupplied;
    log.logHex("t1_flags", flags_);
    DataBuffer message;
    message.appendBytes(signature, 8);
    appendUint32(message, 1);
    appendUint32(message, flags_);
    message.appendCharN(0, 16);
    if (hasDomain) {
        uint32_t start = message.getSize();
        message.appendStr(domain_.getAnsi());
        fillBuffer(message, 16, start);
    }
    if (hasWorkstation) {
        uint32_t start = message.getSize();
        message.appendStr(workstation_.getAnsi());
        fillBuffer(message, 24, start);
    }
    encode(message, out);
    return true;
}
