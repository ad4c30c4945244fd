/*
 * Turns the first bytes of a BER element into an AsnHeader: class, tag number, constructed flag,
 * content length and header size. ParseAsnHeader resets the result and runs parseHeader, which
 * settles the end-of-contents marker itself and otherwise calls readAsnIdentifier and then
 * readAsnLength. Those two share one cursor, pos, so the identifier has to be read first. A
 * failure is logged where it is found and comes back as false.
 */
#include "mail/pki/AsnHeader.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"

namespace {

constexpr uint8_t longTagNumber = 0x1F;
constexpr uint8_t indefiniteLength = 0x80;
// Tag numbers of up to 28 bits, lengths of up to 32.
constexpr int maxTagContinuationBytes = 3;
constexpr int maxLengthBytes = 4;

void logLengthTooLong(const char* firstLine, LogBase& log) {
  log.logError(firstLine);
  log.logError("This error typically occurs when trying to decode data that is not ASN.1");
  log.logError("A common cause is when decrypting ASN.1 data with an invalid password,");
  log.logError("which results in garbage data. An attempt is made to decode the garbage bytes");
  log.logError("as ASN.1, and this error occurs...");
}

// Returns false so that a check can log its reason and leave in one statement.
bool failWith(LogBase& log, const char* text) {
  log.logError(text);
  return false;
}

bool parseHeader(const uint8_t* bytes, uint32_t available, AsnHeader& header, LogBase& log, bool verbose) {
  if (bytes == nullptr || available == 0) return failWith(log, "nothing to parse.");
  // A zero first byte is settled here because readAsnIdentifier would take it for universal tag 0.
  // Only the pair 00 00 is accepted, and headerLength 2 lets a caller step over it like any other
  // header.
  if (bytes[0] == 0) {
    if (available == 1) return failWith(log, "premature end of ASN encoding (A)");
    if (bytes[1] != 0) return failWith(log, "Error in BER encoding: tag is zero but length is not.");
    header.endOfContents = true;
    header.headerLength = 2;
    if (verbose) log.logInfo("end-of-contents marker.");
    return true;
  }
  uint32_t pos = 0;
  if (!readAsnIdentifier(bytes, available, pos, header, log)) return false;
  if (!readAsnLength(bytes, available, pos, header,
                     "ASN.1 length should not be more than 4 bytes in definite long-form.", log))
    return false;
  header.headerLength = pos;
  if (verbose) {
    log.logHex("id", bytes[0]);
    log.logDataLong("class", header.tagClass);
    log.logInfo(header.constructed ? "constructed" : "primitive");
    log.logDataLong("tag", int32_t(header.tagNumber));
    log.logDataLong("dataLen", int32_t(header.contentLength));
  }
  // Only a complete lack of content is caught here: 04 05 with nothing after it fails, while 04 05
  // AA passes with contentLength 5. An indefinite length passes too, since its contentLength is 0.
  if (pos == available && header.contentLength != 0) return failWith(log, "premature end of BER encoding (E)");
  return true;
}

}  // namespace

bool readAsnIdentifier(const uint8_t* bytes, uint32_t available, uint32_t& pos, AsnHeader& header, LogBase& log) {
  uint8_t identifier = bytes[pos++];
  // For example 0x30 gives class 0, constructed, tag number 16.
  header.tagClass = identifier >> 6;
  header.constructed = (identifier & 0x20) != 0;
  header.tagNumber = identifier & longTagNumber;
  if (header.tagNumber != longTagNumber) return true;
  if (pos >= available) return failWith(log, "premature end of BER encoding (A)");
  header.tagNumber = 0;
  int continuationBytes = 0;
  for (;;) {
    if (pos >= available) return failWith(log, "premature end of BER encoding (B)");
    uint8_t byte = bytes[pos++];
    bool more = (byte & 0x80) != 0;
    // Only bytes with the top bit set are counted, so three of them and a final byte are the
    // longest form accepted; a fourth is refused before its bits are shifted in.
    if (more && ++continuationBytes > maxTagContinuationBytes) return failWith(log, "cannot parse BER tag > 4 octets");
    // A padded or needlessly long tag number would read as another tag: 1F 00 is no tag 0.
    if (header.tagNumber == 0 && byte == 0x80) return failWith(log, "Invalid BER tag: padded long-form tag number.");
    // Each byte adds seven bits, highest first: 1F 81 02 gives 1, then 1 * 128 + 2 = 130.
    header.tagNumber = (header.tagNumber << 7) | (byte & 0x7F);
    if (more) continue;
    if (header.tagNumber < longTagNumber) return failWith(log, "Invalid BER tag: long form for a tag number below 31.");
    return true;
  }
}

bool readAsnLength(const uint8_t* bytes, uint32_t available, uint32_t& pos, AsnHeader& header, const char* tooLongText,
                   LogBase& log) {
  if (pos >= available) return failWith(log, "premature end of BER encoding (C)");
  uint8_t first = bytes[pos++];
  header.contentLength = 0;
  // contentLength stays 0 here, so only the indefinite flag tells this form from an empty element.
  if (first == indefiniteLength) {
    header.indefinite = true;
    return true;
  }
  if ((first & 0x80) == 0) {
    header.contentLength = first;
    return true;
  }
  // A count of 0 would be the byte 0x80, the indefinite form handled above.
  int count = first & 0x7F;
  if (count > maxLengthBytes) {
    logLengthTooLong(tooLongText, log);
    return false;
  }
  // Big-endian: 82 01 2C gives 1, then 1 * 256 + 44 = 300. Four bytes just fill the 32-bit field,
  // so the shift loses nothing.
  for (int i = 0; i < count; ++i) {
    if (pos >= available) return failWith(log, "premature end of BER encoding (D)");
    header.contentLength = (header.contentLength << 8) | bytes[pos++];
  }
  return true;
}

bool ParseAsnHeader(const uint8_t* bytes, uint32_t available, AsnHeader& header, LogBase& log, bool verbose) {
  header = AsnHeader();
  LogContextScope context(log, "ParseAsnHeader", verbose);
  bool parsed = parseHeader(bytes, available, header, log, verbose);
  // The steps fill the header as they go, so a failure in the length would otherwise leave a tag
  // number and class behind.
  if (!parsed) header = AsnHeader();
  return parsed;
}
