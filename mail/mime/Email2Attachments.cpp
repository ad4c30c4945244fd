/*
 * Decides which parts of a message count as attachments, lists them and names them. A walk from
 * the entity collects parts in document order, with the full rule chain for the starting entity
 * and for children of a mixed container, and a narrower test for children of related and fax
 * containers. Counting and lookup each run the walk afresh, so an index holds just as long as the
 * tree and its fields stay unchanged.
 */
#include "mail/mime/Email2.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"

namespace {

struct RuleAnswer {
  bool attachment;
  int rule;  // the library's rule number; 0 where no rule is counted
};

bool beginsWithMediaType(const StringBuffer& type) {
  return type.beginsWith("image/") || type.beginsWith("audio/") || type.beginsWith("video/");
}

}  // namespace

bool Email2::isStrictAttachment() const {
  if (m_contentType.beginsWithIgnoreCase("multipart/") || m_contentType.equalsIgnoreCase("message/rfc822"))
    return false;
  // A name with both characters, such as "view?id=1&n=2", looks like a web address rather than a
  // file, and the part is then not counted.
  if (m_contentType.beginsWith("application/")) return !(m_name.containsChar('?') && m_name.containsChar('&'));
  return m_disposition.equalsIgnoreCase("attachment");
}

// The first matching rule wins, so the order of the branches matters: a pkcs7-signature part with
// disposition "attachment" ends at rule 15 and is no attachment, though rule 3 would accept it.
bool Email2::isAttachment_A(const Email2& entity, bool inMixed, LogBase& log, bool verbose) {
  const StringBuffer& type = entity.m_contentType;
  const StringBuffer& disposition = entity.m_disposition;
  RuleAnswer answer{false, 0};
  if (type.beginsWithIgnoreCase("multipart/")) {
    answer = {false, 0};
  } else if (type.equalsIgnoreCase("message/rfc822")) {
    StringBuffer filename(entity.m_filename);
    filename.toLowerCase();
    if (disposition.equalsIgnoreCase("attachment") && filename.endsWith(".mht"))
      answer = {true, 1};
    else
      answer = {false, 2};
  } else if (type.containsSubstringNoCase("pkcs7-signature")) {
    answer = {false, 15};
  } else if (disposition.equalsIgnoreCase("attachment")) {
    answer = {true, 3};
  } else if (type.beginsWith("application/")) {
    // Tested before "inline", so an application part counts even when its disposition asks for
    // inline display.
    answer = {true, 4};
  } else if (disposition.equalsIgnoreCase("inline")) {
    if (type.beginsWithIgnoreCase("multipart"))
      answer = {false, 5};
    else if (entity.m_filename.getSize() != 0)
      answer = {true, 6};
    else if (inMixed && beginsWithMediaType(type))
      answer = {true, 7};
    else if (type.beginsWith("image/") && type.containsSubstring("-tiff"))
      answer = {true, 8};
    else
      answer = {false, 9};
  } else if (inMixed && type.equals("text/plain") &&
             entity.headerFieldMatches("Content-Class", "*content-classes:message*", false)) {
    answer = {true, 10};
  } else if (entity.m_name.getSize() != 0 && entity.m_encoding.equalsIgnoreCase("base64")) {
    answer = {true, 11};
  } else if (entity.m_name.endsWithIgnoreCase(".pem") || entity.m_name.endsWithIgnoreCase(".pmi") ||
             entity.m_name.endsWithIgnoreCase(".gtr")) {
    answer = {true, 12};
  } else {
    answer = {false, 14};
  }
  // Rule 0 stands for a multipart entity, which is not logged.
  if (verbose && answer.rule != 0) log.logDataLong("attachmentRule", answer.rule);
  return answer.attachment;
}

void Email2::collectAttachments(Email2* entity, bool inMixed, ExtPtrArray& list, LogBase& log) {
  if (entity == nullptr) return;
  if (isAttachment_A(*entity, inMixed, log, false) && !entity->isMultipart()) {
    list.appendPtr(entity);
    return;
  }
  bool mixed = entity->isMixedContainer();
  // The three container flags exclude one another, so a child is judged by one kind of container.
  bool relatedOrFax = !mixed && (entity->isMultipartRelated() || entity->isMultipartFax());
  bool alternativeOrSigned =
      !mixed && !relatedOrFax && (entity->isMultipartAlternative() || entity->m_contentType.equals("multipart/signed"));
  for (int i = 0; i < entity->getNumParts(); ++i) {
    Email2* child = entity->getPart(i);
    if ((mixed && isAttachment_A(*child, true, log, false)) || (relatedOrFax && child->isStrictAttachment())) {
      // A listed child is not searched further; parts inside it belong to the attachment.
      list.appendPtr(child);
      continue;
    }
    // Inside a mixed container the walk goes down into these kinds alone. A text child that is no
    // attachment is simply passed over.
    bool containerInMixed = mixed && (child->isMultipartRelated() || child->isMultipartFax() ||
                                      child->isMultipartMixed() || child->isMultipartAlternative());
    if (containerInMixed || alternativeOrSigned) collectAttachments(child, mixed, list, log);
  }
}

int Email2::getNumAttachments(LogBase& log) {
  ExtPtrArray list;
  collectAttachments(this, isMixedContainer(), list, log);
  return list.getSize();
}

Email2* Email2::getAttachment(int index) {
  LogNull quiet;
  ExtPtrArray list;
  collectAttachments(this, isMixedContainer(), list, quiet);
  return static_cast<Email2*>(list.elementAt(index));
}

void Email2::getAttachmentFilename(StringBuffer& out) const {
  out.setSb(m_filename);
  if (out.getSize() == 0) out.setSb(m_name);
  if (out.getSize() == 0) {
    StringBuffer location;
    m_header.getFieldUtf8("content-location", location);
    // Without a dot the location is not taken as a file name.
    if (location.containsChar('.')) out.setSb(location);
  }
  if (out.getSize() == 0) {
    // The base ends in a dot because the extension is appended to it; an unknown type gives
    // "attachedFile.dat".
    out.setString("attachedFile.");
    if (!extensionForContentType(m_contentType.getString(), out)) out.append("dat");
  }
  if (out.containsSubstringNoCase("?Q?") || out.containsSubstringNoCase("?B?"))
    ContentCoding::decodeEncodedWordsToUtf8(out);
  // These are escape sequences of ISO-2022-JP, which can stand in a name without any encoded word
  // around them.
  if (out.containsSubstring("\x1B$B") || out.containsSubstring("\x1B(B")) out.convertEncoding(50222, 65001);
}
