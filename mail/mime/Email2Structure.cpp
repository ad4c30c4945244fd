/*
 * Builds MIME parts and reshapes a message's tree in place. The object a caller holds survives
 * each conversion: old content moves down into a new part, and the part it came from then takes a
 * fresh multipart type and boundary. Adding an attachment triggers such a conversion when the
 * message is not yet multipart/mixed. Once addPart succeeds the parent owns the part; until then,
 * whoever made or detached it must delete it.
 */
#include "mail/mime/Email2.h"

#include <initializer_list>

#include "mail/mime/MimeBoundary.h"

#include <cstring>

namespace {

const char* const octetStream = "application/octet-stream";

// The text after the last dot decides, in lower case: "a.tar.GZ" is looked up as "gz".
void contentTypeForFileName(const StringBuffer& fileName, StringBuffer& out) {
  const char* dot = std::strrchr(fileName.getString(), '.');
  if (dot == nullptr) {
    out.setString(octetStream);
    return;
  }
  StringBuffer extension(dot + 1);
  extension.toLowerCase();
  Email2::contentTypeForExtension(extension.getString(), out);
}

// The result points into fileName's own buffer, so it holds only while that string stays
// unchanged. "C:\docs\a.pdf" gives "a.pdf".
const char* baseNameOf(const StringBuffer& fileName) {
  const char* slash = std::strrchr(fileName.getString(), '/');
  if (slash == nullptr) slash = std::strrchr(fileName.getString(), '\\');
  return slash == nullptr ? fileName.getString() : slash + 1;
}

}  // namespace

Email2* Email2::createBarePart() {
  Email2* part = createNewEmail();
  if (part == nullptr) return nullptr;
  for (const char* name : {"Date", "X-Mailer", "X-Priority", "MIME-Version", "Message-ID"})
    part->removeHeaderField(name);
  return part;
}

Email2* Email2::createAttachmentPart(const char* fileName, const char* contentType, const uint8_t* bytes,
                                     uint32_t length) {
  StringBuffer name(fileName == nullptr || fileName[0] == '\0' ? "attach.dat" : fileName);
  Email2* part = createBarePart();
  if (part == nullptr) return nullptr;
  StringBuffer type;
  if (contentType != nullptr && contentType[0] != '\0')
    type.setString(contentType);
  else
    contentTypeForFileName(name, type);
  type.trim2();
  // Catches a blank contentType argument, which trimming empties, and an extension lookup that
  // yields nothing.
  if (type.getSize() == 0) type.setString(octetStream);
  const char* baseName = baseNameOf(name);
  part->setContentType(type.getString(), baseName, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  part->setEncoding(type.beginsWithIgnoreCase("text") ? "quoted-printable" : "base64");
  part->setDisposition("attachment", baseName);
  if (bytes != nullptr) part->m_body.appendBytes(bytes, length);
  return part;
}

// On false the caller still owns the part, though a conversion to multipart/mixed is not undone.
bool Email2::addAttachmentPart(Email2* part) {
  if (part == nullptr) return false;
  if (!isMultipartMixed()) {
    if (isMultipartRelated())
      convertRelatedToMixed();
    else
      convertToMixed();
  }
  return addPart(part);
}

void Email2::copyContentTypeFrom(const Email2& other) {
  setContentType(other.m_contentType.getString(), other.m_name.getString(), other.m_protocol.getString(),
                 other.m_micalg.getString(), other.m_charset, other.m_boundary.getString(),
                 other.m_smimeType.getString(), other.m_typeParam.getString());
}

void Email2::moveChildrenTo(Email2& target) {
  // Each pass detaches the front child, which keeps the order and ends the loop even if target
  // refuses some. A refused child has no owner left, hence the delete.
  while (getNumParts() != 0) {
    auto* child = static_cast<Email2*>(m_parts.removeAt(0));
    if (!target.addPart(child)) delete child;
  }
}

void Email2::convertToMixed() {
  Email2* inner = createBarePart();
  if (inner == nullptr) return;
  inner->m_flowed = m_flowed;
  // Must precede the new type set below: inner takes over the old one, boundary included, and
  // isMultipart then tells from it whether children or a body have to move.
  inner->copyContentTypeFrom(*this);
  inner->setEncoding(m_encoding.getString());
  bool multipart = inner->isMultipart();
  if (multipart)
    moveChildrenTo(*inner);
  else
    inner->m_body.moveFrom(m_body);
  // Attached only after the children have left, or inner would be moved into itself. On failure
  // the content moves back up.
  if (!addPart(inner)) {
    if (multipart)
      inner->moveChildrenTo(*this);
    else
      m_body.moveFrom(inner->m_body);
    delete inner;
    return;
  }
  StringBuffer boundary;
  generateMimeBoundary(boundary);
  _mkCharset charset;
  charset.copyFrom(m_charset);
  setContentType("multipart/mixed", nullptr, nullptr, nullptr, charset, boundary.getString(), nullptr, nullptr);
  // The old encoding now stands on inner, beside the body it describes; a multipart container must
  // not declare base64 or quoted-printable.
  removeHeaderField("Content-Transfer-Encoding");
}

Email2* Email2::newRelatedContainer() {
  Email2* container = createNewEmail();
  if (container == nullptr) return nullptr;
  StringBuffer boundary;
  generateMimeBoundary(boundary);
  container->setContentType("multipart/related", nullptr, nullptr, nullptr, _mkCharset(), boundary.getString(), nullptr,
                            nullptr);
  return container;
}

void Email2::convertRelatedToMixed() {
  Email2* related = newRelatedContainer();
  if (related == nullptr) return;
  for (const char* name : {"X-Mailer", "Mime-Version", "Date", "Message-ID", "Content-Transfer-Encoding", "X-Priority"})
    related->removeHeaderField(name);
  moveChildrenTo(*related);
  StringBuffer boundary;
  generateMimeBoundary(boundary);
  _mkCharset charset;
  charset.copyFrom(m_charset);
  // The type has to change before addAttachmentPart runs, which would otherwise still see
  // multipart/related and call this method again.
  setContentType("multipart/mixed", nullptr, nullptr, nullptr, charset, boundary.getString(), nullptr, nullptr);
  if (!addAttachmentPart(related)) delete related;
}

void Email2::convertToAlternative() {
  Email2* target = this;
  // In a related or mixed message the first part is wrapped, and the outer container keeps its
  // type.
  if ((isMultipartRelated() || isMultipartMixed()) && getNumParts() != 0) target = getPart(0);
  Email2* inner = createBarePart();
  if (inner == nullptr) return;
  inner->m_flowed = target->m_flowed;
  inner->copyContentTypeFrom(*target);
  inner->setEncoding(target->m_encoding.getString());
  // Attached before the body moves, so a refusal leaves nothing to undo.
  if (!target->addPart(inner)) {
    delete inner;
    return;
  }
  inner->m_body.moveFrom(target->m_body);
  StringBuffer boundary;
  generateMimeBoundary(boundary);
  _mkCharset charset;
  charset.copyFrom(target->m_charset);
  target->setContentType("multipart/alternative", nullptr, nullptr, nullptr, charset, boundary.getString(), nullptr,
                         nullptr);
  target->removeHeaderField("Content-Transfer-Encoding");
}

// Returns a buffer inside the tree, not a copy: the caller must not free it, and writing to it
// changes the message. A multipart without a body part falls back to its first child, searched the
// same way.
DataBuffer* Email2::getBodyBuffer() {
  if (isMultipart()) {
    if (Email2* body = firstBodyPart()) return &body->m_body;
    return getNumParts() == 0 ? &m_body : getPart(0)->getBodyBuffer();
  }
  if (getNumParts() == 0) return &m_body;
  Email2* leaf = firstLeafNonAttachment();
  return leaf != nullptr ? &leaf->m_body : getPart(0)->getBodyBuffer();
}
