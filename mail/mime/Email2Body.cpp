/*
 * Finds the text parts that make up a message's body and answers questions that depend on them:
 * the body text, the HTML and plain versions and the character set. collectInto walks the tree and
 * gathers candidates in document order, at most one for each content type. The typed lookups pick
 * from that list, and the code page methods ask those lookups when the message has no charset of
 * its own.
 */
#include "mail/mime/Email2.h"

#include <initializer_list>

namespace {

// A part without Content-Type is plain text, as MIME defines it.
void typeAsRead(const Email2& part, StringBuffer& type) {
  part.getContentType(type);
  if (type.getSize() == 0) type.setString("text/plain");
}

bool typeIs(const Email2& part, const char* type) {
  StringBuffer read;
  typeAsRead(part, read);
  return read.equalsIgnoreCase(type);
}

// Keeps the list to one part per type, so the first of a type wins. Parts of text/plain,
// text/plain and text/html in a mixed message leave two entries, and the second plain part is
// dropped. A part without a type counts as text/plain here too.
bool listHoldsPartOrType(const ExtPtrArray& list, const Email2* part) {
  StringBuffer type;
  typeAsRead(*part, type);
  for (int i = 0; i < list.getSize(); ++i) {
    auto* held = static_cast<const Email2*>(list.elementAt(i));
    if (held == part || typeIs(*held, type.getString())) return true;
  }
  return false;
}

void collect(Email2* part, ExtPtrArray& list) {
  if (!listHoldsPartOrType(list, part)) list.appendPtr(part);
}

bool isTextType(const Email2& part) {
  StringBuffer type;
  typeAsRead(part, type);
  return type.beginsWith("text/");
}

bool isBodyCandidate(const Email2& part) { return !part.isAttachmentSimple() && isTextType(part); }

bool isAlternativeOrRelated(const Email2& part) { return part.isMultipartAlternative() || part.isMultipartRelated(); }

Email2* findCollectedOfType(Email2* entity, const char* type) {
  ExtPtrArray list;
  Email2::collectBodyParts(entity, list);
  for (int i = 0; i < list.getSize(); ++i) {
    auto* part = static_cast<Email2*>(list.elementAt(i));
    if (typeIs(*part, type)) return part;
  }
  return nullptr;
}

}  // namespace

void Email2::collectBodyParts(Email2* root, ExtPtrArray& list) {
  if (root == nullptr) return;
  // A root with neither type nor disposition is taken as the body directly, without the attachment
  // test that other candidates pass.
  if (root->m_contentType.getSize() == 0 && root->m_disposition.getSize() == 0) {
    collect(root, list);
    return;
  }
  collectInto(root, list);
}

void Email2::collectInto(Email2* entity, ExtPtrArray& list) {
  int count = entity->getNumParts();
  // In document order: a text part before a nested container is the body, not one inside it.
  if (entity->isMultipartMixed()) {
    for (int i = 0; i < count; ++i) {
      Email2* child = entity->getPart(i);
      if (isAlternativeOrRelated(*child) || child->isMultipartMixed())
        collectInto(child, list);
      else if (isBodyCandidate(*child))
        collect(child, list);
    }
    return;
  }
  if (entity->contentTypeEquals("multipart/signed")) {
    for (int i = 0; i < count; ++i) {
      Email2* child = entity->getPart(i);
      // The first part that is not a pkcs7 one is the signed content. The search goes into it and
      // stops there, even when it yields no text.
      if (!child->m_contentType.containsSubstringNoCase("pkcs7")) {
        collectInto(child, list);
        return;
      }
    }
    return;
  }
  if (count == 0) {
    if (isBodyCandidate(*entity)) collect(entity, list);
    return;
  }
  // A container of another kind that has parts contributes nothing to the list.
  if (!isAlternativeOrRelated(*entity)) return;
  // Unlike the mixed case above, a mixed container nested in here is not entered: isMultipart
  // rules it out as a candidate.
  for (int i = 0; i < count; ++i) {
    Email2* child = entity->getPart(i);
    if (isAlternativeOrRelated(*child))
      collectInto(child, list);
    else if (!child->isMultipart() && isBodyCandidate(*child))
      collect(child, list);
  }
}

Email2* Email2::findHtmlAlternative() { return findCollectedOfType(this, "text/html"); }

Email2* Email2::findPlainAlternative() { return findCollectedOfType(this, "text/plain"); }

Email2* Email2::findHtmlBody() {
  // Outside an alternative, the search follows the first part of each multipart down, so an HTML
  // part in second place of a mixed message is not found.
  if (isMultipartAlternative()) return findHtmlAlternative();
  if (isMultipart()) return getNumParts() == 0 ? nullptr : getPart(0)->findHtmlBody();
  return contentTypeEquals("text/html") ? this : nullptr;
}

Email2* Email2::firstLeafNonAttachment() const {
  for (int i = 0; i < getNumParts(); ++i) {
    Email2* child = getPart(i);
    // Direct children alone are looked at; one with parts of its own is passed over.
    if (child->getNumParts() == 0 && !child->isAttachmentSimple()) return child;
  }
  return nullptr;
}

// The first text part of a multipart entity in document order, as the body search finds it; null when
// the search finds none.
Email2* Email2::firstBodyPart() const {
  // The walk changes nothing; the cast is needed because the list holds pointers to parts that
  // callers may change.
  ExtPtrArray list;
  collectInto(const_cast<Email2*>(this), list);
  return list.getSize() == 0 ? nullptr : static_cast<Email2*>(list.elementAt(0));
}

void Email2::getBodyText(StringBuffer& out) const {
  if (isMultipart()) {
    // The text found is appended to what the caller already has in out.
    if (Email2* body = firstBodyPart()) {
      out.appendN(reinterpret_cast<const char*>(body->m_body.getData()), int(body->m_body.getSize()));
      return;
    }
    if (getNumParts() == 0) return;
    // The search found no text. The first part is read then, unless it is an attachment and the
    // second is not.
    Email2* first = getPart(0);
    Email2* second = getPart(1);
    if (first->isAttachmentSimple() && second != nullptr && !second->isAttachmentSimple())
      second->getBodyText(out);
    else
      first->getBodyText(out);
    return;
  }
  // A type that is not multipart can still have parts, for example after an attachment was added
  // to a plain message.
  if (getNumParts() != 0) {
    Email2* leaf = firstLeafNonAttachment();
    if (leaf != nullptr)
      out.appendN(reinterpret_cast<const char*>(leaf->m_body.getData()), int(leaf->m_body.getSize()));
    else
      getPart(0)->getBodyText(out);
    return;
  }
  if (m_contentType.beginsWith("application") || m_contentType.beginsWith("image") ||
      m_contentType.beginsWith("video") || m_contentType.beginsWith("audio")) {
    // Binary content has no body text, and out is emptied, including anything it held before the
    // call.
    out.clear();
    return;
  }
  out.appendN(reinterpret_cast<const char*>(m_body.getData()), int(m_body.getSize()));
}

// A narrower test than isAttachment_A: an application/pdf part with no disposition and no name is
// an attachment there but not here.
bool Email2::isAttachmentSimple() const {
  if (m_contentType.beginsWithIgnoreCase("multipart/")) return false;
  if (m_contentType.equalsIgnoreCase("message/rfc822")) {
    StringBuffer filename(m_filename);
    filename.toLowerCase();
    return m_disposition.equalsIgnoreCase("attachment") && filename.endsWith(".mht");
  }
  if (m_disposition.equalsIgnoreCase("attachment")) return true;
  if (m_name.getSize() != 0 && m_encoding.equalsIgnoreCase("base64")) return true;
  if (m_name.endsWithIgnoreCase(".pem")) return true;
  return m_contentType.equals("application/edifact") || m_contentType.equals("application/smil");
}

int Email2::getEffectiveCodePage() {
  // The message's own charset comes first, then that of the HTML part, then that of the plain
  // part; 0 means none of them has one.
  if (m_charset.getCodePage() != 0) return m_charset.getCodePage();
  for (Email2* part : {findHtmlAlternative(), findPlainAlternative()}) {
    if (part != nullptr && part->m_charset.getCodePage() != 0) return part->m_charset.getCodePage();
  }
  return 0;
}

void Email2::ensureCharset() {
  if (m_charset.getCodePage() != 0) return;
  for (Email2* part : {findHtmlAlternative(), findPlainAlternative()}) {
    // The same order as in getEffectiveCodePage, but the charset found is set on this message.
    // When none is found the message stays unchanged.
    if (part != nullptr && part->m_charset.getCodePage() != 0) {
      _mkCharset found;
      found.copyFrom(part->m_charset);
      setCharset(found);
      return;
    }
  }
}
