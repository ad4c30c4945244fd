/*
 * Manages the sub-parts, body and signed content of a MIME part and answers questions about its
 * type. The type checks rest on the cached content fields, so these must be filled before the
 * checks mean anything; the checks for signed and enveloped data may also look at the header and
 * the first body bytes. Body and signed content may borrow their bytes from text blocks shared
 * with other parts, so they are let go before new bytes are stored. Sub-parts are owned by their
 * node until they are removed.
 */
#include "mail/mime/MimeMessage2.h"

#include "mail/charset/_mkCharset.h"
#include "mail/core/ContentCoding.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"

#include <initializer_list>
#include <new>

MimeMessage2::MimeMessage2() { m_parts.setOwnsObjects(true); }

MimeMessage2::~MimeMessage2() { clear(); }

void MimeMessage2::clear() {
  m_parts.removeAllObjects();
  clearBody();
  m_attached.reset();
  forgetSignedContent();
  // The cached values go together with the header below, or the getters would still answer for the
  // old part.
  for (StringBuffer* cached : {&m_contentType, &m_disposition, &m_encoding, &m_nameParam, &m_filename, &m_protocol,
                               &m_micalg, &m_boundary, &m_contentId, &m_smimeType, &m_typeParam, &m_otherParams})
    cached->clear();
  m_charset.clear();
  m_header.clear();
  m_modified = false;
}

void MimeMessage2::getCharsetForText(StringBuffer& out) const {
  // Other types, such as image/png, append nothing even when a charset is set.
  if (m_contentType.beginsWithIgnoreCase("text") || m_contentType.beginsWithIgnoreCase("message"))
    out.append(m_charset.getName());
}

bool MimeMessage2::getHeaderFieldDecoded(const char* name, StringBuffer& out) const {
  out.clear();
  if (!m_header.getFieldUtf8(name, out)) return false;
  if (out.containsSubstringNoCase("?B?")) ContentCoding::decodeEncodedWordsToUtf8(out);
  // Tests the value as the first decoding left it, so a second pass runs only if a Q marker
  // remains.
  if (out.containsSubstringNoCase("?Q?")) ContentCoding::decodeEncodedWordsToUtf8(out);
  return true;
}

void MimeMessage2::getAddressList(const char* name, ExtPtrArray& out) const {
  // Most parts have no address fields at all: no buffer for those.
  if (!m_header.hasField(name)) return;
  StringBuffer value;
  getHeaderFieldDecoded(name, value);
  if (value.getSize() == 0) return;
  LogNull quiet;
  parseAddressList(value.getString(), true, out, false, quiet);
}

void MimeMessage2::assembleHeader(StringBuffer& out, LogBase& log, bool verbose) const {
  m_header.AssembleMimeHeader(out, nullptr, m_charset, false, log, verbose);
}

bool MimeMessage2::isMultipart() const { return m_contentType.beginsWithIgnoreCase("multipart"); }

bool MimeMessage2::isMultipartMixed() const { return m_contentType.equalsIgnoreCase("multipart/mixed"); }

bool MimeMessage2::isAttachmentDisposition() const { return m_disposition.equalsIgnoreCase("attachment"); }

// Signatures of the PGP kind are no business of the S/MIME layer.
bool MimeMessage2::isMultipartSigned() const {
  if (!m_contentType.equalsIgnoreCase("multipart/signed")) return false;
  StringBuffer protocol;
  // Without a protocol parameter the text stays empty, and the part counts as signed.
  m_header.getFieldParam("Content-Type", "protocol", protocol);
  return !protocol.equalsIgnoreCase("application/pgp-signature");
}

namespace {

// One mail system sends signed data labelled as enveloped: its bodies have '2' as third byte.
bool isGroupWiseCandidate(const DataBuffer& body, const MimeHeader& header) {
  // The size is checked first, so the third byte is read only where it exists.
  if (body.getSize() <= 3 || body.getData()[2] != '2') return false;
  StringBuffer mailer;
  header.getFieldUtf8("X-Mailer", mailer);
  return mailer.containsSubstringNoCase("GroupWise");
}

bool isPkcs7Mime(const StringBuffer& contentType) {
  return contentType.equalsIgnoreCase("application/pkcs7-mime") ||
         contentType.equalsIgnoreCase("application/x-pkcs7-mime");
}

}  // namespace

// For a pkcs7-mime part exactly one of isEnvelopedData and isSignedData holds. Enveloped is the
// default: a missing or unknown smime-type counts as enveloped.
bool MimeMessage2::isEnvelopedData() const {
  if (!isPkcs7Mime(m_contentType) || m_smimeType.equalsIgnoreCase("signed-data")) return false;
  return !isGroupWiseCandidate(m_body, m_header);
}

bool MimeMessage2::isSignedData() const {
  if (!isPkcs7Mime(m_contentType)) return false;
  // The GroupWise test overrides the label: such a part marked enveloped-data is reported as
  // signed.
  return isGroupWiseCandidate(m_body, m_header) || m_smimeType.equalsIgnoreCase("signed-data");
}

bool MimeMessage2::isPkcs7Signature() const {
  return m_contentType.equalsIgnoreCase("application/pkcs7-signature") ||
         m_contentType.equalsIgnoreCase("application/x-pkcs7-signature");
}

void MimeMessage2::addPart(MimeMessage2* part) {
  // The node takes the part over even on failure, when it is deleted at once; the caller must not
  // use it after a failed append.
  if (part != nullptr && !m_parts.appendPtr(part)) delete part;
  m_modified = true;
}

void MimeMessage2::prependPart(MimeMessage2* part) {
  if (part != nullptr && !m_parts.insertAt(0, part)) delete part;
  m_modified = true;
}

MimeMessage2* MimeMessage2::removePart(int index) {
  m_modified = true;
  if (index < 0 || index >= m_parts.getSize()) return nullptr;
  return static_cast<MimeMessage2*>(m_parts.removeAt(index));
}

int MimeMessage2::replacePart(int index, MimeMessage2* part) {
  // An index out of range leaves the part with the caller; the count returned can never be a valid
  // index, which is how the caller tells.
  if (index < 0 || index >= m_parts.getSize()) return m_parts.getSize();
  // The former occupant is no longer reachable from here, so the caller must have fetched it
  // before.
  m_parts.setAt(index, part);
  return index;
}

MimeMessage2* MimeMessage2::detachAppleDoubleDataPart() {
  if (!m_contentType.equalsIgnoreCase("multipart/appledouble") || m_parts.getSize() < 2) return nullptr;
  // The first child describes the Apple file and the second holds its data. The remaining children
  // stay in the node.
  return static_cast<MimeMessage2*>(m_parts.removeAt(1));
}

void MimeMessage2::copyBodyTo(DataBuffer& out) const {
  out.clear();
  out.append(m_body);
}

// The copy has room for the zero byte that ends it as a text: kept text is written as one, and taking
// it then costs no second block.
void MimeMessage2::takeBody(DataBuffer& out) {
  out.clear();
  if (m_bodyText != nullptr) {
    if (out.ensureBuffer(m_body.getSize() + 1)) out.append(m_body);
  } else {
    // An owned body moves without a copy; only a borrowed one has to be copied, since its block
    // may serve other parts.
    out.moveFrom(m_body);
  }
  clearBody();
}

// A borrowed body is let go, not only emptied: what is written next must never land in the kept text.
void MimeMessage2::clearBody() {
  if (m_bodyText != nullptr) m_body.adoptData(nullptr, 0);
  m_body.clear();
  // The block is released last, when m_body no longer points into it; it lives on while another
  // part holds it.
  m_bodyText.reset();
}

void MimeMessage2::setBodyBytes(const void* bytes, int count) {
  clearBody();
  // The count is tested before the cast: -1 would become 4294967295 bytes. Null or no bytes leave
  // an empty body. The bytes must not lie in this part's own body, which is already cleared.
  if (bytes != nullptr && count > 0) m_body.appendBytes(bytes, static_cast<uint32_t>(count));
  m_modified = true;
}

void MimeMessage2::takeBodyFrom(DataBuffer& bytes) {
  // The old body goes first, so bytes must be a buffer other than m_body.
  clearBody();
  m_body.moveFrom(bytes);
  m_modified = true;
}

void MimeMessage2::forgetSignedContent() {
  // The borrowed bytes are let go before the block that holds them.
  m_signedContent.adoptData(nullptr, 0);
  m_signedText.reset();
}

void MimeMessage2::setSignedContent(const void* bytes, int count) {
  // Never written into the kept copy: other parts borrow from it too.
  forgetSignedContent();
  if (bytes != nullptr && count > 0) m_signedContent.appendBytes(bytes, static_cast<uint32_t>(count));
}
