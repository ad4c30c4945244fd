/*
 * Puts new body text into an entity of whatever shape. setBody settles the charset, then passes
 * the text down through mixed and related containers, adds a part to an alternative, or stores the
 * text in a leaf. Bodies are held as UTF-8 and converted only when written. setHtmlBody completes
 * the page first and afterwards labels the leaf that received it.
 */
#include "mail/mime/Email2.h"

#include <initializer_list>

#include "mail/charset/EncodingConvert.h"
#include "mail/mime/HtmlHelp.h"

namespace {

bool convertsFromUtf8(const StringBuffer& text, int codePage) {
  DataBuffer converted;
  EncodingConvert converter;
  return converter.EncConvert(65001, codePage, reinterpret_cast<const uint8_t*>(text.getString()),
                              uint32_t(text.getSize()), converted);
}

// The first single-byte page that holds every character of the text, else UTF-8.
int chooseCodePage(const StringBuffer& text, int headerCodePage) {
  // A header page of 0 means none and is skipped. Without one, "é" gives 28591, "ł" fails there
  // and gives 28592, and "€" is in neither, so the result is 65001.
  for (int candidate : {headerCodePage, 28591, 28592}) {
    if (candidate != 0 && convertsFromUtf8(text, candidate)) return candidate;
  }
  return 65001;
}

}  // namespace

void Email2::setBody(const StringBuffer& text, bool html, LogBase& log) {
  // This comes before the branches because the alternative branch hands the charset to the new
  // part. A charset already set is kept, and 7-bit text needs none.
  if (m_charset.getCodePage() == 0 && !text.is7bit(0)) {
    _mkCharset charset;
    charset.setByCodePage(chooseCodePage(text, m_header.getCodePage()));
    setCharset(charset);
  }
  if ((isMultipartRelated() || isMultipartMixed()) && getNumParts() != 0) {
    getPart(0)->setBody(text, html, log);
    return;
  }
  if (isMultipartAlternative()) {
    _mkCharset charset;
    charset.copyFrom(m_charset);
    Email2* part =
        html ? newHtmlAlternative(text, charset, log) : newPlainAlternative(text, m_charset.getCodePage(), log);
    addAlternativeBody(part, log);
    return;
  }
  if (getNumParts() != 0) {
    setBodyOnEntity(text, html, log);
    return;
  }
  // The leaf keeps its content type; callers such as setHtmlBody set it afterwards. The text is
  // stored unencoded, and getEncodedBody applies the encoding on output.
  setEncoding("quoted-printable");
  m_body.clear();
  m_body.appendSb(text);
}

// An entity that is not one of the text containers but has children: the first leaf takes the text,
// else a new first part.
void Email2::setBodyOnEntity(const StringBuffer& text, bool html, LogBase& log) {
  for (int i = 0; i < getNumParts(); ++i) {
    Email2* child = getPart(i);
    if (child->getNumParts() == 0) {
      child->m_body.clear();
      child->m_body.appendSb(text);
      return;
    }
  }
  // Reached when each child is itself a container.
  Email2* part = createBarePart();
  if (part == nullptr) return;
  part->setBody(text, html, log);
  part->setEncoding("quoted-printable");
  if (!insertPart(0, part)) delete part;
}

void Email2::setHtmlBody(const StringBuffer& html, LogBase& log) {
  StringBuffer page(html);
  HtmlHelp::ensureHtmlStructure(page);
  StringBuffer declared;
  HtmlHelp::getCharset(page, declared);
  // If setBody then picks another page, declareHtmlCharset corrects the tag when the body is
  // converted for output.
  if (declared.getSize() == 0)
    HtmlHelp::addCharsetMeta(page, m_charset.getCodePage() != 0 ? m_charset.getName() : "utf-8");
  setBody(page, true, log);

  if (isMultipartRelated() && getNumParts() != 0) {
    Email2* first = getPart(0);
    if (!first->isMultipart() && first->m_contentType.beginsWithIgnoreCase("text")) setTypeParam("text/html");
  }
  Email2* receiver = this;
  while (receiver != nullptr && receiver->isMultipart()) receiver = receiver->getPart(0);
  // The size shows whether this leaf took the page. In an alternative with plain text first, the
  // HTML sits in a later part, so the sizes normally differ and the plain part keeps its type.
  if (receiver == nullptr || receiver->getBodyBuffer()->getSize() != uint32_t(page.getSize())) return;
  _mkCharset charset;
  charset.copyFrom(receiver->m_charset);
  receiver->setContentType("text/html", receiver->m_name.getString(), receiver->m_protocol.getString(),
                           receiver->m_micalg.getString(), charset, receiver->m_boundary.getString(),
                           receiver->m_smimeType.getString(), receiver->m_typeParam.getString());
  if (m_charset.getCodePage() != 0)
    receiver->setEncodingForCodePage(m_charset.getCodePage());
  else
    receiver->setEncoding("quoted-printable");
}

Email2* Email2::newPlainAlternative(const StringBuffer& text, int codePage, LogBase& log) {
  Email2* part = createBarePart();
  if (part == nullptr) return nullptr;
  part->setBody(text, false, log);
  // Must precede setContentType, which writes format=flowed only if the flag is already set.
  part->m_flowed = true;
  _mkCharset charset;
  if (codePage != 0) charset.setByCodePage(codePage);
  part->setContentType("text/plain", nullptr, nullptr, nullptr, charset, nullptr, nullptr, nullptr);
  return part;
}

Email2* Email2::newHtmlAlternative(const StringBuffer& html, const _mkCharset& charset, LogBase& log) {
  Email2* part = createBarePart();
  if (part == nullptr) return nullptr;
  part->setHtmlBody(html, log);
  // Replaces the charset setHtmlBody may have chosen for the part with the container's own.
  part->setContentType("text/html", nullptr, nullptr, nullptr, charset, nullptr, nullptr, nullptr);
  part->setEncodingForCodePage(charset.getCodePage());
  return part;
}

// Takes ownership of the part: it ends up in the tree or is deleted.
void Email2::addAlternativeBody(Email2* part, LogBase& log) {
  if (part == nullptr) return;
  Email2* target = this;
  if (isMultipartMixed() && getNumParts() != 0) target = getPart(0);
  if (target->isMultipartRelated()) {
    target->setTypeParam("multipart/alternative");
    if (target->getNumParts() != 0) target = target->getPart(0);
  }
  if (!target->isMultipartAlternative()) {
    target->convertToAlternative();
    if (target->isMultipartRelated() && target->getNumParts() != 0) target = target->getPart(0);
  }
  for (int i = 0; i < target->getNumParts(); ++i) {
    Email2* child = target->getPart(i);
    // A part of the same type is refilled instead of duplicated, so only the new part's text
    // survives.
    if (child->m_contentType.equalsIgnoreCaseSb(part->m_contentType)) {
      StringBuffer text;
      part->getBodyText(text);
      child->setBody(text, false, log);
      child->m_flowed = true;
      child->rebuildContentType();
      delete part;
      return;
    }
  }
  // Alternatives run from simplest to richest and readers prefer the last they can show, so plain
  // text goes first.
  bool added =
      part->m_contentType.beginsWithIgnoreCase("text/plain") ? target->insertPart(0, part) : target->addPart(part);
  if (!added) delete part;
}

// Code page 20127 is US-ASCII, which needs no encoding.
void Email2::setEncodingForCodePage(int codePage) { setEncoding(codePage == 20127 ? "7bit" : "quoted-printable"); }
