/*
 * Reshapes a parsed message in place so that bodies and attachments sit in a regular structure.
 * preprocessMime first combines the address fields, then turns a message that is itself one
 * attachment into a mixed container with an empty text part in front. Last, if a mixed root holds
 * both a plain and an HTML body, groupAlternatives brings the two together as alternatives.
 */
#include "mail/mime/Email2.h"

#include "mail/mime/MimeBoundary.h"
#include "mail/mime/MimeMessage2.h"

#include <initializer_list>
#include <new>

namespace {

bool isBodyCandidate(const MimeMessage2& part) {
  StringBuffer disposition;
  part.getDisposition(disposition);
  return !disposition.equalsIgnoreCase("attachment") && !part.isMultipart();
}

bool hasFilename(const MimeMessage2& part) {
  StringBuffer filename;
  part.getFilename(filename);
  return filename.getSize() != 0;
}

bool typeIs(const MimeMessage2& part, const char* type) {
  return StringBuffer(part.getContentType()).equalsIgnoreCase(type);
}

// The charset of a lone attachment: as declared (read from its field, as the parser keeps no charset
// for an attachment), else as the header parser found it.
void attachmentCharset(const MimeMessage2& root, StringBuffer& name, bool& fromHeader) {
  StringBuffer type(root.getContentType());
  if (type.beginsWithIgnoreCase("text") || type.beginsWithIgnoreCase("message"))
    root.getHeader().getFieldParam("Content-Type", "charset", name);
  fromHeader = false;
  if (name.getSize() == 0 && root.getHeaderCodePage() != 0) {
    _mkCharset detected;
    detected.setByCodePage(root.getHeaderCodePage());
    name.setString(detected.getName());
    // Tells the caller that the charset was detected rather than declared; only then does the new
    // text part get it as well.
    fromHeader = true;
  }
}

void splitLoneAttachment(MimeMessage2& root) {
  auto* text = new (std::nothrow) MimeMessage2();
  auto* attachment = new (std::nothrow) MimeMessage2();
  // Both parts are allocated before root is touched, so a failure leaves the message as it was.
  if (text == nullptr || attachment == nullptr) {
    delete text;
    delete attachment;
    return;
  }
  StringBuffer charset;
  bool fromHeader = false;
  attachmentCharset(root, charset, fromHeader);
  text->setContentType("text/plain", nullptr, nullptr, nullptr, fromHeader ? charset.getString() : nullptr, nullptr,
                       nullptr, nullptr);

  // Name, filename, type and encoding must be read while root still describes the attachment; the
  // resets further down replace them.
  StringBuffer name;
  StringBuffer filename;
  root.getNameParam(name);
  root.getFilename(filename);
  attachment->setContentType(root.getContentType(), name.getString(), nullptr, nullptr, charset.getString(), nullptr,
                             nullptr, nullptr);
  attachment->setDispositionAndFilename("attachment", filename.getString());
  attachment->setEncoding(root.getEncodingStr());
  // The body moves: a copy would double the largest block of such a message while it loads.
  DataBuffer body;
  root.takeBody(body);
  attachment->takeBodyFrom(body);

  StringBuffer boundary;
  generateMimeBoundary(boundary);
  root.setHeaderField("Content-Transfer-Encoding", "");
  root.setHeaderField("Content-Disposition", "");
  root.setContentType("multipart/mixed", nullptr, nullptr, nullptr, nullptr, boundary.getString(), nullptr, nullptr);
  root.addPart(text);
  root.addPart(attachment);
}

}  // namespace

void Email2::preprocessMime(MimeMessage2& root) {
  for (const char* name : {"to", "cc", "bcc"}) root.combineHeaderFields(name);

  StringBuffer disposition;
  root.getDisposition(disposition);
  StringBuffer type(root.getContentType());
  type.toLowerCase();
  // A pkcs7 root is a signed or encrypted envelope of the message itself rather than a file, so it
  // is not split.
  if (disposition.equals("attachment") && !type.beginsWith("multipart") && !type.containsSubstring("pkcs7"))
    splitLoneAttachment(root);

  if (!root.isMultipartMixed()) return;
  bool plainFound = false;
  bool htmlFound = false;
  for (int i = 0; i < root.getNumParts(); ++i) {
    MimeMessage2& child = *root.getPart(i);
    if (!isBodyCandidate(child) || hasFilename(child)) continue;
    plainFound = plainFound || typeIs(child, "text/plain");
    htmlFound = htmlFound || typeIs(child, "text/html");
  }
  if (plainFound && htmlFound) groupAlternatives(root);
}

void Email2::groupAlternatives(MimeMessage2& root) {
  // Two parts can only be the plain and HTML pair the caller has just found, so relabelling root
  // is enough and saves a level of nesting.
  if (root.getNumParts() == 2) {
    root.setContentTypeText("multipart/alternative");
    return;
  }
  auto* alternative = new (std::nothrow) MimeMessage2();
  if (alternative == nullptr) return;
  alternative->initMultipartAlternative();
  bool plainMoved = false;
  bool htmlMoved = false;
  // Only the first part of each type moves. Plain, HTML and a PDF become an alternative holding
  // the first two, followed by the PDF.
  for (int i = 0; i < root.getNumParts();) {
    MimeMessage2& child = *root.getPart(i);
    bool plain = !plainMoved && typeIs(child, "text/plain");
    bool html = !htmlMoved && typeIs(child, "text/html");
    if (!isBodyCandidate(child) || (!plain && !html)) {
      ++i;
      continue;
    }
    plainMoved = plainMoved || plain;
    htmlMoved = htmlMoved || html;
    // Ownership passes straight to the new container, and the index stays because the next part
    // slides into this position.
    alternative->addPart(root.removePart(i));
  }
  root.prependPart(alternative);
}
