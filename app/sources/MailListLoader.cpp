#include "app/sources/MailListLoader.h"

#include <objbase.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/sources/CFile64.h"
#include "app/sources/ClassObjectCache.h"
#include "app/sources/FindSenderLine.h"
#include "app/sources/LineEndConverter.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MboxSplitter.h"
#include "app/sources/MessageBufferPool.h"
#include "app/sources/MessageCopyFile.h"
#include "app/sources/MessageFileCopy.h"
#include "app/sources/ParallelMessageReader.h"
#include "app/sources/ReadEmlAttachments.h"
#include "app/sources/ReadEmlHeaders.h"
#include "app/sources/ReadMessageBytes.h"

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

// Past this the memory of a message goes once it is listed, so that one
// large message does not hold it for the rest of the load.
const size_t kKeptMessageCapacity = 4 << 20;

void ReleaseLargeMessage(std::vector<BYTE>& message) {
  if (message.capacity() > kKeptMessageCapacity) std::vector<BYTE>().swap(message);
}

// Gathers each message the splitter cuts and queues it for the readers;
// each message read is then, in the mailbox's order, written to the
// message copy and listed: the copy holds each message in turn as its row
// is listed, and CDO reads it from memory.
class MessageCopySink : public MessageSink {
 public:
  MessageCopySink(const MailListLoadInputs& inputs, const CString& mailboxPath, MessageCopyFile& copy,
                  MessageBufferPool& buffers, MessageLocatorList& locators, MailListLoadOutput& output,
                  ParallelMessageReader& reader)
      : m_inputs(inputs),
        m_mailboxPath(mailboxPath),
        m_copy(copy),
        m_buffers(buffers),
        m_locators(locators),
        m_output(output),
        m_reader(reader) {
    m_converts = LineEndConverter::ForClient(inputs.clientKey, m_kind);
    m_holdsCopyLate = m_output.TakeCopyHolder([this] { HoldListedCopy(); });
  }
  ~MessageCopySink() override {
    if (m_holdsCopyLate) m_output.TakeCopyHolder(nullptr);
  }
  MessageCopySink(const MessageCopySink&) = delete;
  MessageCopySink& operator=(const MessageCopySink&) = delete;

  bool CopyFailed() const { return m_copyFailed || m_lateCopyFailed; }

  bool OnMessageBytes(const BYTE* bytes, size_t count) override {
    if (!m_inMessage) StartMessage();
    // A message too large for memory (a mailbox without separators, say)
    // ends the load as a copy that failed, not the worker.
    try {
      if (m_converter) {
        m_converted.clear();
        m_converter->Convert(bytes, count, m_converted);
        m_message.insert(m_message.end(), m_converted.begin(), m_converted.end());
      } else {
        m_message.insert(m_message.end(), bytes, bytes + count);
      }
    } catch (const std::bad_alloc&) {
      std::vector<BYTE>().swap(m_message);
      m_copyFailed = true;
      return false;
    }
    return !m_output.IsStopped();
  }

  bool OnMessageEnd(LONGLONG start, LONGLONG end) override {
    if (!m_inMessage) StartMessage();
    m_inMessage = false;
    m_converter.reset();
    while (!m_reader.HasRoom(m_message.size())) {
      if (!ListOldest()) return false;
    }
    ParallelMessageReader::Message message;
    message.bytes.swap(m_message);
    message.start = start;
    message.end = end;
    m_reader.Queue(std::move(message));
    // What is read shows at once.
    while (m_reader.OldestIsRead()) {
      if (!ListOldest()) return false;
    }
    return true;
  }

  // Lists the messages still queued once the split is over, those before a
  // message too large to hold included; false when the load is to stop or a
  // copy failed, and then the rest is dropped, as it is once listing ended.
  // The copy then holds the last listed message.
  bool ListRest() {
    while (!m_listingEnded && !m_reader.IsEmpty()) ListOldest();
    m_reader.Discard();
    HoldListedCopy();
    return !m_listingEnded && !CopyFailed();
  }

 private:
  void StartMessage() {
    m_message = m_buffers.Take();
    m_inMessage = true;
    if (m_converts) m_converter = std::make_unique<LineEndConverter>(m_kind);
  }

  // False, and no more listing, once a copy failed or the load is to stop.
  bool ListOldest() {
    m_listingEnded = !ListOneMessage();
    return !m_listingEnded;
  }

  // Writes the last message listed to the copy, unless it holds it already.
  void HoldListedCopy() {
    if (!m_listedUnheld) return;
    m_listedUnheld = false;
    if (!m_copy.Hold(m_listed)) m_lateCopyFailed = true;
  }

  bool ListOneMessage() {
    if (m_lateCopyFailed) return false;
    ParallelMessageReader::Message message;
    m_reader.TakeOldest(message);
    // The sender line is looked for in the copy, which must hold the message
    // first. A message that cannot be copied whole is not listed as if it were.
    if (!m_holdsCopyLate || message.header.from.IsEmpty()) {
      if (!m_copy.Hold(message.bytes)) {
        m_copyFailed = true;
        return false;
      }
      m_listedUnheld = false;
    } else {
      m_listed.swap(message.bytes);
      m_listedUnheld = true;
    }
    const MessageLocator locator(m_mailboxPath, message.start, message.end);
    m_locators.Add(locator);
    if (m_output.IsStopped()) return false;
    ParsedMessageHeader& header = message.header;
    // A copy that cannot be read as text leaves To and Subject unread.
    if (header.from.IsEmpty() && !FindSenderLine(m_copy.Path(), &header.from)) {
      header.to.Empty();
      header.subject.Empty();
    }
    m_buffers.GiveBack(message.bytes);
    if (!m_inputs.collectingForSave) {
      m_output.AddRow(MessageRow::ForMailboxMessage(header, message.hasAttachments, m_copy.Path(), locator));
    }
    return m_output.Continue() && !m_lateCopyFailed;
  }

  const MailListLoadInputs& m_inputs;
  CString m_mailboxPath;
  MessageCopyFile& m_copy;
  MessageBufferPool& m_buffers;
  MessageLocatorList& m_locators;
  MailListLoadOutput& m_output;
  ParallelMessageReader& m_reader;
  bool m_converts = false;
  LineEndConverter::Kind m_kind = LineEndConverter::Kind::CrToCrLf;
  std::unique_ptr<LineEndConverter> m_converter;  // one per message: a CR may end one and not the next
  std::string m_converted;
  std::vector<BYTE> m_message;    // the current message, converted
  bool m_holdsCopyLate = false;   // the output asks for the copy before it shows rows
  std::vector<BYTE> m_listed;     // the last message listed, when the copy is written late
  bool m_listedUnheld = false;    // the copy does not hold it yet
  bool m_lateCopyFailed = false;  // it could not be written when rows were to show
  bool m_inMessage = false;
  bool m_copyFailed = false;
  bool m_listingEnded = false;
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
    : m_inputs(std::move(inputs)), m_locators(locators), m_output(output), m_copy(MessageCopyPath()) {}

LoadResult MailListLoader::Run() {
  const LoadApartment apartment;
  // Every message creates the same reader objects; their classes are
  // looked up once for the load, and let go before the apartment ends.
  const ClassObjectCache classObjects;
  const LoadResult result = LoadFiles();
  m_reader.reset();
  m_copy.Close();
  return result;
}

LoadResult MailListLoader::LoadFiles() {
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
  const std::unique_ptr<CFile64> file =
      m_inputs.makeMailboxFile ? m_inputs.makeMailboxFile() : std::make_unique<CFile64>();
  CFile64& mailbox = *file;
  if (!mailbox.OpenForReading(path)) {
    m_output.ShowEmptyPage();
    return LoadResult::Finished;
  }
  if (mailbox.GetLength() <= 0) return LoadResult::Finished;
  ListCopy();
  const bool broken = GetExtensionToken(GetFileNamePart(path)) == L".broken";
  if (!m_reader) m_reader = std::make_unique<ParallelMessageReader>();
  MessageCopySink sink(m_inputs, path, m_copy, m_buffers, m_locators, m_output, *m_reader);
  MboxSplitter splitter(m_inputs.clientKey, broken);
  SplitResult split = splitter.Split(mailbox, sink);
  if (split == SplitResult::ReadFailed) {
    // What was read of the message the failure cut short is listed too.
    m_partlyRead.push_back(path);
    const LONGLONG start = splitter.OpenMessageStart();
    if (splitter.ReadEnd() > start && !sink.OnMessageEnd(start, splitter.ReadEnd())) split = SplitResult::Stopped;
  }
  const bool listed = sink.ListRest();
  if (sink.CopyFailed()) return LoadResult::CopyFailed;
  if (split == SplitResult::Stopped || !listed) return LoadResult::Stopped;
  return LoadResult::Finished;
}

LoadResult MailListLoader::LoadMessageFile(const CString& path) {
  ListCopy();
  const bool inMemory = CopyMessageFile(path);
  if (m_output.IsStopped()) return LoadResult::Stopped;
  bool hasAttachments = false;
  const ParsedMessageHeader header =
      inMemory ? ReadMessageBytes(m_message.data(), m_message.size(), m_copy.Path(), hasAttachments)
               : ReadMessageHeader(m_copy.Path(), m_inputs.tempFolder, hasAttachments);
  ReleaseLargeMessage(m_message);
  if (header.from.IsEmpty() && header.to.IsEmpty() && header.subject.IsEmpty() && header.htmlBody.IsEmpty()) {
    return LoadResult::Finished;
  }
  if (!m_inputs.collectingForSave) {
    m_output.AddRow(MessageRow::ForMessageFile(header, hasAttachments, m_copy.Path(), path, m_inputs.clientKey));
  }
  return m_output.IsStopped() ? LoadResult::Stopped : LoadResult::Finished;
}

// True when the copy holds the message read into memory, which is then
// read from there; a copy cut short still lists what it holds. A file that
// cannot be read, or a copy that cannot be written, is copied file to file
// as before, and what the copy then holds is read from it.
bool MailListLoader::CopyMessageFile(const CString& path) {
  if (ReadEmlxMessage(path, m_message) != MessageFileRead::Unreadable && m_copy.Hold(m_message)) return true;
  // Written apart from the load's handle, the copy's length is read anew.
  // The last message's copy goes first: a file that cannot be opened then
  // leaves an empty copy, read as no message, instead of the message
  // before listed again under this file's name.
  m_copy.Close();
  ::DeleteFileW(m_copy.Path());
  CopyEmlxMessage(path, m_copy.Path());
  return false;
}
