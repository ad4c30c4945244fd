#include "app/sources/ReadMessageBytes.h"

#include "app/sources/CdoMessageFields.h"
#include "app/sources/CdoMessageFile.h"

namespace {

// Parses the bytes once, lets readFields take what it needs of the message
// into the header, and notes whether the message has attachments; the
// calling thread's COM apartment must stand.
template <class ReadFields>
ParsedMessageHeader ReadParsedMessage(const BYTE* bytes, size_t count, bool& hasAttachments, ReadFields readFields) {
  ParsedMessageHeader header;
  CStringArray names;
  // Freed body strings go straight back to the heap, as ReadEmlHeaders lets them.
  SetOaNoCache();
  {
    CdoMessageFile message;
    if (message.Load(bytes, count)) {
      readFields(message.Message(), header);
      AppendAttachmentNames(message.Message(), &names);
    }
  }
  hasAttachments = names.GetSize() > 0;
  return header;
}

// The same with COM initialised for the call.
template <class ReadFields>
ParsedMessageHeader ReadLoadedMessage(const BYTE* bytes, size_t count, bool& hasAttachments, ReadFields readFields) {
  CoInitialize(nullptr);
  const ParsedMessageHeader header = ReadParsedMessage(bytes, count, hasAttachments, readFields);
  CoUninitialize();
  return header;
}

}  // namespace

ParsedMessageHeader ReadMessageBytes(const BYTE* bytes, size_t count, const CString& path, bool& hasAttachments) {
  return ReadLoadedMessage(bytes, count, hasAttachments,
                           [&path](CdoMessageInterface* message, ParsedMessageHeader& header) {
                             ReadMessageFields(message, path, &header.bcc, &header.cc, &header.from, &header.to,
                                               &header.htmlBody, &header.textBody, &header.subject, &header.date);
                           });
}

ParsedMessageHeader ReadListedMessageBytes(const BYTE* bytes, size_t count, bool& hasAttachments) {
  return ReadParsedMessage(bytes, count, hasAttachments, [](CdoMessageInterface* message, ParsedMessageHeader& header) {
    ReadListedFields(message, &header.from, &header.to, &header.subject, &header.date);
  });
}
