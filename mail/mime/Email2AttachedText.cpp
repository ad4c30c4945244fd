/*
 * Joins the attached message text that a part holds in pieces into one block of bytes, which
 * becomes the part's own body or the body of the MIME message being read.
 */
#include "mail/mime/Email2.h"

#include "mail/core/LogBase.h"
#include "mail/mime/MimeMessage2.h"

void Email2::writeAttachedTexts(LogBase& log) {
  for (int i = 0; i < getNumParts(); ++i) getPart(i)->writeAttachedTexts(log);
  if (m_attachedText == nullptr) return;
  DataBuffer bytes;
  if (!m_attachedText->moveWholeTo(bytes)) log.logError("The attached message could not be written back.");
  m_attachedText.reset();
  m_body.moveFrom(bytes);
}

bool Email2::takeAttachedText(MimeMessage2& mime) {
  if (m_attachedText == nullptr) return true;
  DataBuffer bytes;
  if (!m_attachedText->moveWholeTo(bytes)) return false;
  m_attachedText.reset();
  mime.takeBodyFrom(bytes);
  return true;
}
