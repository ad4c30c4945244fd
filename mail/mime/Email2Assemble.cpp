#include "mail/mime/Email2.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/charset/Utf8Helpers.h"
#include "mail/core/LogBase.h"

#include <memory>
#include <new>

namespace {

const char* const preamble = "This is a multi-part message in MIME format.\r\n\r\n";

bool hasByteAbove7f(const DataBuffer& body) {
  for (uint32_t i = 0; i < body.getSize(); ++i) {
    if (body.getData()[i] >= 0x80) return true;
  }
  return false;
}

bool hasUtf8LeadPair(const DataBuffer& body) {
  const uint8_t* bytes = body.getData();
  for (uint32_t i = 0; i + 1 < body.getSize(); ++i) {
    if ((bytes[i] == 0xC2 || bytes[i] == 0xC3) && bytes[i + 1] >= 0x80) return true;
  }
  return false;
}

bool isWellFormedUtf8(const DataBuffer& body) {
  const uint8_t* bytes = body.getData();
  int size = int(body.getSize());
  for (int i = 0; i < size;) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    int length = utf8SequenceLength(bytes + i, size - i);
    if (length < 2 || !isValidUtf8Sequence(bytes + i, length)) return false;
    i += length;
  }
  return true;
}

bool convertsToLatin1(const DataBuffer& utf8) {
  DataBuffer scratch;
  return EncodingConvert().EncConvert(65001, 28591, utf8.getData(), utf8.getSize(), scratch);
}

}  // namespace

void Email2::headerCharsetFor(Email2& root, int depth, LogBase& log, _mkCharset& out) const {
  out.copyFrom(root.m_charset);
  if (out.getCodePage() == 0) {
    if (depth == 0) {
      Email2* html = root.findHtmlAlternative();
      Email2* source = html != nullptr && html->m_charset.getCodePage() != 0 ? html : root.findPlainAlternative();
      if (source != nullptr) out.copyFrom(source->m_charset);
    } else {
      out.copyFrom(m_charset);
    }
  }
  if (m_charset.getCodePage() != 0 && isAttachment_A(*this, false, log, false)) out.copyFrom(m_charset);
}

// 8-bit text without a charset is declared ISO-8859-1, the body held in UTF-8 as always. Text that is
// already well-formed UTF-8 with characters beyond Latin-1 is declared UTF-8 instead: relabelling it would
// lose every such character.
void Email2::declareUndeclared8bitText(const _mkCharset& headerCharset, LogBase& log) {
  // An attachment's bytes are no text to declare, with or without its disposition.
  if (isAttachmentSimple() || getNumParts() != 0) return;
  bool undeclaredText = headerCharset.getCodePage() == 0 && m_contentType.containsSubstringNoCase("text/");
  if (m_contentType.getSize() != 0 && !undeclaredText) return;
  if (!hasByteAbove7f(m_body) || m_body.containsChar(0)) return;

  _mkCharset declared;
  if (isWellFormedUtf8(m_body) && !convertsToLatin1(m_body)) {
    log.logInfo("Undeclared 8bit text is UTF-8 beyond Latin-1; declaring utf-8.");
    declared.setByCodePage(65001);
  } else {
    if (!hasUtf8LeadPair(m_body)) {
      DataBuffer converted;
      bool ok = EncodingConvert().ChConvert2("iso-8859-1", "utf-8", m_body.getData(), m_body.getSize(), converted);
      if (ok && converted.getSize() != 0) m_body.moveFrom(converted);
    }
    declared.setByCodePage(28591);
  }
  StringBuffer type(m_contentType.getSize() != 0 ? m_contentType.getString() : "text/plain");
  setContentType(type.getString(), nullptr, nullptr, nullptr, declared, nullptr, nullptr, nullptr);
  if (m_encoding.getSize() == 0) setEncoding("quoted-printable");
}

bool Email2::AssembleMime(Email2* root, StringBuffer& out, LogBase& log, int depth) {
  return assemble(root, out, nullptr, log, depth);
}

bool Email2::assemble(Email2* root, StringBuffer& out, AttachedMessageText* pieces, LogBase& log, int depth) {
  if (root == nullptr) root = this;
  _mkCharset headerCharset;
  headerCharsetFor(*root, depth, log, headerCharset);
  declareUndeclared8bitText(headerCharset, log);
  if (m_contentType.equals("multipart/alternative")) removeHeaderField("Content-Transfer-Encoding");

  // The header writer reports nothing; fields that wrote nothing mean the output could not grow.
  int sizeBefore = out.getSize();
  m_header.AssembleMimeHeader(out, nullptr, headerCharset, false, log, false);
  // Without fields the header is the empty line alone: a second one would be read as the body's.
  bool ok = m_header.getNumFields() == 0 ? out.append("\r\n") : out.getSize() > sizeBefore && out.append("\r\n\r\n");
  if (getNumParts() == 0) {
    // A multipart whose parts were not found keeps its text as read: readers never decode a
    // multipart body, so encoding it would change it on every pass.
    if (isMultipart()) return writeKeptText(out, pieces) && ok;
    return writeBody(out, pieces, log) && ok;
  }

  if (!m_contentType.equals("multipart/report")) ok = out.append(preamble) && ok;
  for (int i = 0; i < getNumParts(); ++i) {
    ok = out.append("--") && out.appendSb2(m_boundary) && out.append("\r\n") && ok;
    ok = getPart(i)->assemble(root, out, pieces, log, depth + 1) && ok;
    ok = out.append("\r\n") && ok;
  }
  return out.append("--") && out.appendSb2(m_boundary) && out.append("--\r\n") && ok;
}

// An attached message's text joins the pieces at its place, or is written out here: either way it is
// not copied into the body first. A transfer encoding takes it whole, as a body.
bool Email2::writeBody(StringBuffer& out, AttachedMessageText* pieces, LogBase& log) {
  const bool encoded = m_encoding.equalsIgnoreCase("base64") || m_encoding.equalsIgnoreCase("quoted-printable");
  if (m_attachedText != nullptr) {
    if (!encoded && pieces != nullptr) return pieces->place(out.getSize(), std::move(m_attachedText));
    if (!encoded) return m_attachedText->appendTo(out);
    writeAttachedTexts(log);
  } else if (!encoded && m_contentType.equalsIgnoreCase("message/rfc822")) {
    // An attached message past the nesting bound, kept as it came.
    return writeKeptText(out, pieces);
  }
  return getEncodedBody(out, log);
}

// Text kept as read is written as it is. With pieces given it joins them rather than being copied
// into the text around it, which is what lets the deepest text be written only once. A body ending
// in a zero byte is copied instead: a piece's own text ends before such a byte.
bool Email2::writeKeptText(StringBuffer& out, AttachedMessageText* pieces) {
  const auto* bytes = reinterpret_cast<const char*>(m_body.getData());
  if (pieces == nullptr || m_body.getSize() == 0 || m_body.lastByte() == 0)
    return out.appendN(bytes, int(m_body.getSize()));
  std::unique_ptr<AttachedMessageText> kept(new (std::nothrow) AttachedMessageText());
  return kept != nullptr && kept->ownText().takeFromDataBuffer(m_body) && pieces->place(out.getSize(), std::move(kept));
}
