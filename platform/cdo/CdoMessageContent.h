#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class Email2;

// What the CDO message answers about one parsed message: header texts with
// encoded words decoded, the bodies, the two dates and the attachment
// names. Texts are UTF-8; dates are automation dates in local time, 0 when
// the message carries none.
class CdoMessageContent {
 public:
  CdoMessageContent();
  ~CdoMessageContent();

  // False when the bytes do not make a message.
  bool load(const BYTE* bytes, size_t count);
  bool load(const std::vector<BYTE>& bytes) { return load(bytes.data(), bytes.size()); }

  std::string from() const { return addressField("From"); }
  std::string to() const { return addressField("To"); }
  std::string cc() const { return addressField("CC"); }
  std::string bcc() const { return addressField("BCC"); }
  std::string subject() const;
  std::string textBody() const;
  std::string htmlBody() const;
  DATE receivedTime() const;
  DATE sentOn() const;
  // One name per attachment, unnamed ones under a name made from their type.
  std::vector<std::string> attachmentNames() const;
  // The parsed message, for readers that need more of it; null before a load.
  Email2* email() const { return m_email.get(); }
  // The parts the bodies come from; null for a body the message does not have.
  Email2* plainBodyPart() const;
  Email2* htmlBodyPart() const;

 private:
  std::string addressField(const char* name) const;
  std::string headerField(const char* name) const;

  std::unique_ptr<Email2> m_email;
};
