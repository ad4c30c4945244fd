#include "mail/mime/Email2.h"

#include "mail/core/LogBase.h"
#include "mail/mime/MimeMessage2.h"

namespace {

// The text, written out whole, handed to bytes without a copy.
bool writeWhole(const AttachedMessageText& text, DataBuffer& bytes) {
  StringBuffer written;
  if (!text.appendTo(written)) return false;
  int length = 0;
  char* block = written.releaseData(&length);
  bytes.takeData(reinterpret_cast<uint8_t*>(block), uint32_t(length));
  return true;
}

}  // namespace

void Email2::writeAttachedTexts(LogBase& log) {
  for (int i = 0; i < getNumParts(); ++i) getPart(i)->writeAttachedTexts(log);
  if (m_attachedText == nullptr) return;
  DataBuffer bytes;
  if (!writeWhole(*m_attachedText, bytes)) log.logError("The attached message could not be written back.");
  m_attachedText.reset();
  m_body.moveFrom(bytes);
}

bool Email2::takeAttachedText(MimeMessage2& mime) {
  if (m_attachedText == nullptr) return true;
  DataBuffer bytes;
  if (!writeWhole(*m_attachedText, bytes)) return false;
  m_attachedText.reset();
  mime.takeBodyFrom(bytes);
  return true;
}
