#include "app/sources/MailListLoader.h"

#include <objbase.h>

#include <memory>
#include <string>

#include "app/sources/CFile64.h"
#include "app/sources/ClassObjectCache.h"
#include "app/sources/LineEndConverter.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MboxSplitter.h"
#include "app/sources/MessageFileCopy.h"
#include "app/sources/ReadEmlAttachments.h"
#include "app/sources/ReadEmlHeaders.h"

namespace {

bool KeepsOneMessagePerFile(const CString& clientKey) {
  return clientKey == L"ClawsMail" || clientKey == L"Sylpheedail" || clientKey == L"GyazMail" ||
         clientKey == L"Sparrow";
}

// Keeps the worker's COM apartment, and the CDO server in it, alive for the
// whole load: each message's reading initialises COM for itself, and
// without an apartment around them every message would build one and tear
// it down again, freeing the server's library with it.
class LoadApartment {
 public:
  LoadApartment() : m_initialised(SUCCEEDED(::CoInitialize(nullptr))) {}
  LoadApartment(const LoadApartment&) = delete;
  LoadApartment& operator=(const LoadApartment&) = delete;
  ~LoadApartment() {
    if (m_initialised) ::CoUninitialize();
  }

 private:
  bool m_initialised;
};

// Copies each message the splitter cuts into the message file, then lists
// it. The file is written anew for every message.
class MessageCopySink : public MessageSink {
 public:
  MessageCopySink(const MailListLoadInputs& inputs, const CString& mailboxPath, const CString& copyPath,
                  MessageLocatorList& locators, MailListLoadOutput& output)
      : m_inputs(inputs), m_mailboxPath(mailboxPath), m_copyPath(copyPath), m_locators(locators), m_output(output) {
    m_converts = LineEndConverter::ForClient(inputs.clientKey, m_kind);
  }

  bool CopyFailed() const { return m_copyFailed; }

  bool OnMessageBytes(const BYTE* bytes, size_t count) override {
    if (!m_copy.IsOpen() && !OpenCopy()) return false;
    if (m_converter) {
      m_converted.clear();
      m_converter->Convert(bytes, count, m_converted);
      if (!Write(reinterpret_cast<const BYTE*>(m_converted.data()), m_converted.size())) return false;
    } else if (!Write(bytes, count)) {
      return false;
    }
    return !m_output.IsStopped();
  }

  bool OnMessageEnd(LONGLONG start, LONGLONG end) override {
    if (!m_copy.IsOpen() && !OpenCopy()) return false;
    m_copy.Close();
    m_converter.reset();
    const MessageLocator locator(m_mailboxPath, start, end);
    m_locators.Add(locator);
    if (m_output.IsStopped()) return false;
    bool hasAttachments = false;
    const ParsedMessageHeader header = ReadMessageHeader(m_copyPath, m_inputs.tempFolder, hasAttachments);
    if (!m_inputs.collectingForSave) {
      m_output.AddRow(MessageRow::ForMailboxMessage(header, hasAttachments, m_copyPath, locator));
    }
    return m_output.Continue();
  }

 private:
  bool OpenCopy() {
    if (!m_copy.Open(m_copyPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {
      m_copyFailed = true;
      return false;
    }
    if (m_converts) m_converter = std::make_unique<LineEndConverter>(m_kind);
    return true;
  }

  // A message that cannot be copied whole is not listed as if it were.
  bool Write(const BYTE* bytes, size_t count) {
    if (count == 0 || m_copy.Write(bytes, static_cast<DWORD>(count)) == count) return true;
    m_copy.Close();
    m_copyFailed = true;
    return false;
  }

  const MailListLoadInputs& m_inputs;
  CString m_mailboxPath;
  CString m_copyPath;
  MessageLocatorList& m_locators;
  MailListLoadOutput& m_output;
  bool m_converts = false;
  LineEndConverter::Kind m_kind = LineEndConverter::Kind::CrToCrLf;
  std::unique_ptr<LineEndConverter> m_converter;  // one per message: a CR may end one and not the next
  std::string m_converted;
  CFile64 m_copy;
  bool m_copyFailed = false;
};

}  // namespace

ParsedMessageHeader ReadMessageHeader(const CString& path, const CString& tempFolder, bool& hasAttachments) {
  ParsedMessageHeader header;
  ReadEmlHeaders(path, tempFolder, &header.bcc, &header.cc, &header.from, &header.to, &header.htmlBody,
                 &header.textBody, &header.subject, &header.date);
  CStringArray names;
  ReadEmlAttachments(path, &names);
  hasAttachments = names.GetSize() > 0;
  return header;
}

MailListLoader::MailListLoader(MailListLoadInputs inputs, MessageLocatorList& locators, MailListLoadOutput& output)
    : m_inputs(std::move(inputs)), m_locators(locators), m_output(output) {}

LoadResult MailListLoader::Run() {
  const LoadApartment apartment;
  // Every message creates the same reader objects; their classes are
  // looked up once for the load, and let go before the apartment ends.
  const ClassObjectCache classObjects;
  for (const CString& path : m_inputs.files) {
    const LoadResult result = m_output.IsStopped()  ? LoadResult::Stopped
                              : IsMessageFile(path) ? LoadMessageFile(path)
                                                    : LoadMailbox(path);
    if (result == LoadResult::Stopped) m_output.ShowEmptyPage();
    if (result != LoadResult::Finished) return result;
  }
  return LoadResult::Finished;
}

void MailListLoader::ListCopy() {
  if (m_copyListed) return;
  m_output.AddTemporaryFile(MessageCopyPath());
  m_copyListed = true;
}

bool MailListLoader::IsMessageFile(const CString& path) const {
  return GetExtensionToken(GetFileNamePart(path)) == L".emlx" || KeepsOneMessagePerFile(m_inputs.clientKey);
}

LoadResult MailListLoader::LoadMailbox(const CString& path) {
  CFile64 mailbox;
  if (!mailbox.OpenForReading(path)) {
    m_output.ShowEmptyPage();
    return LoadResult::Finished;
  }
  if (mailbox.GetLength() <= 0) return LoadResult::Finished;
  const CString copyPath = MessageCopyPath();
  ListCopy();
  const bool broken = GetExtensionToken(GetFileNamePart(path)) == L".broken";
  MessageCopySink sink(m_inputs, path, copyPath, m_locators, m_output);
  const SplitResult split = MboxSplitter(m_inputs.clientKey, broken).Split(mailbox, sink);
  if (sink.CopyFailed()) return LoadResult::CopyFailed;
  if (split == SplitResult::Stopped) return LoadResult::Stopped;
  return LoadResult::Finished;
}

LoadResult MailListLoader::LoadMessageFile(const CString& path) {
  const CString copyPath = MessageCopyPath();
  ListCopy();
  // A copy cut short still lists what it holds.
  CopyEmlxMessage(path, copyPath);
  if (m_output.IsStopped()) return LoadResult::Stopped;
  bool hasAttachments = false;
  const ParsedMessageHeader header = ReadMessageHeader(copyPath, m_inputs.tempFolder, hasAttachments);
  if (header.from.IsEmpty() && header.to.IsEmpty() && header.subject.IsEmpty() && header.htmlBody.IsEmpty()) {
    return LoadResult::Finished;
  }
  if (!m_inputs.collectingForSave) {
    m_output.AddRow(MessageRow::ForMessageFile(header, hasAttachments, copyPath, path, m_inputs.clientKey));
  }
  return m_output.IsStopped() ? LoadResult::Stopped : LoadResult::Finished;
}
