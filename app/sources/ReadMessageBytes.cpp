#include "app/sources/ReadMessageBytes.h"

#include "app/sources/CdoMessageFields.h"
#include "app/sources/CdoMessageFile.h"

ParsedMessageHeader ReadMessageBytes(const BYTE* bytes, size_t count, const CString& path, bool& hasAttachments) {
  ParsedMessageHeader header;
  CStringArray names;
  // Freed body strings go straight back to the heap, as ReadEmlHeaders lets them.
  SetOaNoCache();
  CoInitialize(nullptr);
  {
    CdoMessageFile message;
    if (message.Load(bytes, count)) {
      ReadMessageFields(message.Message(), path, &header.bcc, &header.cc, &header.from, &header.to, &header.htmlBody,
                        &header.textBody, &header.subject, &header.date);
      AppendAttachmentNames(message.Message(), &names);
    }
  }
  CoUninitialize();
  hasAttachments = names.GetSize() > 0;
  return header;
}
