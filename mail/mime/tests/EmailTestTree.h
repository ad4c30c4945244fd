#pragma once

#include "mail/charset/_mkCharset.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

// Hand-built entities for the e-mail tests: a content type with an optional charset, a body, and an
// optional disposition with a filename.
inline Email2* newEntity(const char* type, const char* body = "", const char* disposition = nullptr,
                         const char* filename = nullptr, const char* charsetName = nullptr) {
  auto* entity = new Email2();
  _mkCharset charset;
  if (charsetName != nullptr) charset.setByName(charsetName);
  entity->setContentType(type, nullptr, nullptr, nullptr, charset, nullptr, nullptr, nullptr);
  if (disposition != nullptr) entity->setDisposition(disposition, filename);
  entity->appendBody(reinterpret_cast<const uint8_t*>(body), uint32_t(std::strlen(body)));
  return entity;
}

inline Email2* withParts(Email2* container, std::initializer_list<Email2*> parts) {
  for (Email2* part : parts) container->addPart(part);
  return container;
}

inline std::string fieldNames(const Email2& email) {
  std::string joined;
  for (int i = 0; i < email.getNumHeaderFields(); ++i) {
    StringBuffer name;
    email.getHeaderFieldName(i, name);
    joined += (i == 0 ? "" : ",") + text(name);
  }
  return joined;
}

inline std::string field(const Email2& email, const char* name) {
  StringBuffer out;
  return email.getHeaderField(name, out) ? text(out) : "<none>";
}

inline std::string bodyText(const Email2& email) {
  StringBuffer out;
  email.getBodyText(out);
  return text(out);
}

inline std::string typeOf(const Email2& entity) {
  StringBuffer type;
  entity.getContentType(type);
  return text(type);
}

// The attachment file names, joined by commas.
inline std::string attachmentNames(Email2& root) {
  LogNull log;
  std::string joined;
  int count = root.getNumAttachments(log);
  for (int i = 0; i < count; ++i) {
    StringBuffer name;
    root.getAttachment(i)->getAttachmentFilename(name);
    joined += (i == 0 ? "" : ",") + text(name);
  }
  return joined;
}

// Keeps the info lines, one a line.
class RecordingLog : public LogBase {
 public:
  bool logInfo(const char* text) override {
    infos += std::string(text) + "\n";
    return true;
  }
  std::string infos;
};

// The message read from its text, its security layers kept as they came.
inline std::unique_ptr<Email2> loadEmail(const std::string& mime) {
  StringBuffer source;
  source.appendN(mime.data(), int(mime.size()));
  LogNull log;
  LayersKeptUnwrapper unwrapper;
  return std::unique_ptr<Email2>(Email2::createFromMimeObject2(source, true, unwrapper, log, false));
}

// The message written back as text.
inline std::string assembled(Email2& email) {
  StringBuffer out;
  LogNull log;
  EXPECT_TRUE(email.AssembleMime(&email, out, log, 0));
  return text(out);
}
