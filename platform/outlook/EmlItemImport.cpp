#include "platform/outlook/EmlItemImport.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/Email2.h"
#include "mail/mime/HtmlHelp.h"
#include "mail/mime/Rfc822Address.h"
#include "platform/cdo/BstrText.h"
#include "platform/cdo/CdoMessageContent.h"
#include "platform/outlook/AttachedMessageBytes.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/MsgFileReader.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr UINT windows1252 = 1252;

std::wstring wide(const std::string& utf8) {
  BSTR text = BstrText::fromUtf8(utf8);
  std::wstring result(text, SysStringLen(text));
  SysFreeString(text);
  return result;
}

std::wstring wide(const StringBuffer& utf8) {
  return wide(std::string(utf8.getString(), static_cast<size_t>(utf8.getSize())));
}

// A header line's raw 8-bit text is read in the charset it came in: UTF-8
// when its bytes are UTF-8, else Windows-1252, as mail without a charset is
// read. Each line on its own: the hops that added the fields may differ.
std::wstring headerLineText(const char* bytes, size_t length) {
  const int size = static_cast<int>(length);
  UINT codePage = CP_UTF8;
  int characters = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
  if (characters == 0) {
    codePage = windows1252;
    characters = MultiByteToWideChar(codePage, 0, bytes, size, nullptr, 0);
  }
  std::wstring text(static_cast<size_t>(characters), L'\0');
  if (characters > 0) MultiByteToWideChar(codePage, 0, bytes, size, &text[0], characters);
  return text;
}

// A field ("Name: value").
bool isFieldLine(const std::string& text, size_t start, size_t end) {
  size_t at = start;
  while (at < end && text[at] > ' ' && text[at] < 127 && text[at] != ':') ++at;
  return at > start && at < end && text[at] == ':';
}

// The header block: up to the blank line that ends it, or, in a message
// whose body follows without one, up to the first line that is neither a
// field nor the continuation of one.
std::wstring transportHeaders(const std::vector<BYTE>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::wstring headers;
  size_t end = 0;
  while (end < text.size()) {
    const size_t lineFeed = text.find('\n', end);
    const size_t next = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
    size_t contentEnd = lineFeed == std::string::npos ? text.size() : lineFeed;
    if (contentEnd > end && text[contentEnd - 1] == '\r') --contentEnd;
    // The mbox separator a message file may begin with is of the block but
    // no field: a reader that rebuilds the message from the headers would
    // end them there and take it for the body.
    const bool separator = end == 0 && text.compare(0, 5, "From ") == 0;
    const bool continuation = end > 0 && (text[end] == ' ' || text[end] == '\t');
    if (contentEnd == end || !(separator || continuation || isFieldLine(text, end, contentEnd))) break;
    if (!separator) headers += headerLineText(text.data() + end, next - end);
    end = next;
  }
  return headers;
}

// Every entry of the field, null addresses included.
std::vector<StoreRecipient> entriesOf(Email2& email, const char* field, StoreRecipient::Type type) {
  StringBuffer value;
  email.getHeaderField(field, value);
  ExtPtrArray parsed;
  parsed.setOwnsObjects(true);
  LogNull log;
  parseAddressList(value.getString(), true, parsed, false, log);
  std::vector<StoreRecipient> entries;
  for (int i = 0; i < parsed.getSize(); ++i) {
    auto* address = static_cast<Rfc822Address*>(parsed.elementAt(i));
    StringBuffer name;
    address->getNameDecoded(name);
    entries.push_back({type, wide(name), wide(std::string(address->getAddress()))});
  }
  return entries;
}

// A null address names no one to send to.
std::vector<StoreRecipient> addressesOf(Email2& email, const char* field, StoreRecipient::Type type) {
  std::vector<StoreRecipient> recipients = entriesOf(email, field, type);
  recipients.erase(std::remove_if(recipients.begin(), recipients.end(),
                                  [](const StoreRecipient& recipient) { return recipient.address.empty(); }),
                   recipients.end());
  return recipients;
}

// An attached message without a file name of its own is named by its subject.
std::wstring attachedMessageName(const std::vector<BYTE>& bytes) {
  CdoMessageContent attached;
  std::wstring subject;
  if (attached.load(bytes)) subject = wide(attached.subject());
  for (wchar_t& c : subject) {
    if (c < 0x20 || std::wcschr(L"\\/:*?\"<>|", c) != nullptr) c = L'_';
  }
  return (subject.empty() ? std::wstring(L"message") : subject) + L".eml";
}

bool hasOwnFileName(Email2& part) {
  StringBuffer name;
  part.getHeaderField("Content-Disposition", name);
  if (name.containsSubstringNoCase("filename")) return true;
  name.clear();
  part.getHeaderField("Content-Type", name);
  return name.containsSubstringNoCase("name=") || name.containsSubstringNoCase("name*");
}

// The attachment is embedded as the message its bytes hold, read as an item
// of its own so that its bodies, attachments and headers are its own as
// sent; bytes that hold no message stay a file.
void embedHeldMessage(StoreAttachment& attachment, bool messageFile, int depth) {
  if (depth >= StoreAttachment::deepestEmbedding) return;
  auto item = std::make_shared<StoreItem>();
  try {
    if (messageFile)
      MsgFileReader::fill(attachment.data, *item, depth + 1);
    else
      EmlItemImport::fill(attachment.data, *item, depth + 1);
  } catch (const AutomationError&) {
    return;
  }
  attachment.embedded = std::move(item);
}

// An attached message keeps its bytes as they came when the source's
// attached messages pair off with those the library read.
void embedAttachedMessage(StoreAttachment& attachment, Email2& part, const std::vector<BYTE>* asItCame, int depth) {
  if (asItCame != nullptr) attachment.data = *asItCame;
  if (!hasOwnFileName(part)) attachment.fileName = attachedMessageName(attachment.data);
  embedHeldMessage(attachment, false, depth);
}

bool endsWithNoCase(const std::wstring& text, const wchar_t* ending) {
  size_t length = std::wcslen(ending);
  return text.size() >= length && _wcsicmp(text.c_str() + text.size() - length, ending) == 0;
}

StoreAttachment attachmentOf(Email2& part) {
  StoreAttachment attachment;
  StringBuffer text;
  part.getAttachmentFilename(text);
  attachment.fileName = wide(text);
  text.clear();
  part.getContentType(text);
  attachment.mimeType = wide(text);
  text.clear();
  part.getHeaderField("Content-ID", text);
  attachment.contentId = wide(text);
  // A text leaf is held as UTF-8: the file gets the bytes of the charset the part declares.
  DataBuffer body;
  LogNull log;
  part.getDeclaredCharsetBody(body, log);
  attachment.data.assign(body.getData(), body.getData() + body.getSize());
  return attachment;
}

// The boundary the entity's Content-Type field names, without its quotes.
std::string boundaryOf(Email2& entity) {
  StringBuffer field;
  entity.getHeaderField("Content-Type", field);
  std::string type(field.getString(), static_cast<size_t>(field.getSize()));
  std::string lower = type;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  size_t at = lower.find("boundary=");
  if (at == std::string::npos) return std::string();
  std::string value = type.substr(at + 9);
  if (!value.empty() && value[0] == '"') return value.substr(1, value.find('"', 1) - 1);
  return value.substr(0, value.find_first_of("; \t\r\n"));
}

// A multipart without parts holds nothing when its text is only blank lines and
// its own delimiters, as a part list closed at once leaves it.
bool isEmptyMultipart(Email2& entity) {
  if (!entity.isMultipart() || entity.getNumParts() != 0) return false;
  const DataBuffer& body = *entity.getBodyBuffer();
  std::string text(reinterpret_cast<const char*>(body.getData()), body.getSize());
  std::string delimiter = "--" + boundaryOf(entity);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (line != delimiter && line != delimiter + "--") return false;
  }
  return true;
}

// Every leaf of the tree but the two bodies is kept: inline pictures,
// signatures and attached messages as much as the files shown as
// attachments, so that nothing of the message is lost. A multipart without
// parts is a leaf too when it has text: that text is all it holds.
void collectLeaves(Email2& entity, const CdoMessageContent& content, std::vector<Email2*>& leaves) {
  for (int i = 0; i < entity.getNumParts(); ++i) collectLeaves(*entity.getPart(i), content, leaves);
  if (entity.getNumParts() == 0 && &entity != content.plainBodyPart() && &entity != content.htmlBodyPart() &&
      !isEmptyMultipart(entity))
    leaves.push_back(&entity);
}

// The null sender of a bounce still shows its name ("MAILER DAEMON <>").
void fillSender(Email2& email, StoreItem& item) {
  std::vector<StoreRecipient> senders = entriesOf(email, "From", StoreRecipient::to);
  auto named = std::find_if(senders.begin(), senders.end(), [](const StoreRecipient& sender) {
    return !sender.address.empty() || !sender.name.empty();
  });
  if (named == senders.end()) return;
  item.senderName = named->name.empty() ? named->address : named->name;
  item.senderAddress = named->address;
}

// The stored page is UTF-8: a META that names another charset would make
// readers decode it wrongly.
std::string utf8Page(const std::string& html) {
  StringBuffer page;
  page.appendN(html.data(), static_cast<int>(html.size()));
  StringBuffer declared;
  HtmlHelp::getCharset(page, declared);
  if (declared.getSize() == 0 || declared.equalsIgnoreCase("utf-8")) return html;
  HtmlHelp::ensureHtmlStructure(page);
  HtmlHelp::removeCharsetMeta(page);
  HtmlHelp::addCharsetMeta(page, "utf-8");
  return std::string(page.getString(), static_cast<size_t>(page.getSize()));
}

}  // namespace

void EmlItemImport::load(const std::wstring& path, StoreItem& item) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) throw AutomationError("Cannot open " + BstrText::toUtf8(path.c_str()) + ".");
  std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  fill(bytes, item);
}

void EmlItemImport::fill(const std::vector<BYTE>& bytes, StoreItem& item, int depth) {
  CdoMessageContent content;
  if (!content.load(bytes)) throw AutomationError("The message cannot be read.");
  Email2& email = *content.email();
  item.messageClass = L"IPM.Note";
  item.subject = wide(content.subject());
  fillSender(email, item);
  for (auto [field, type] : {std::pair<const char*, StoreRecipient::Type>{"To", StoreRecipient::to},
                             {"CC", StoreRecipient::cc},
                             {"BCC", StoreRecipient::bcc}}) {
    for (StoreRecipient& recipient : addressesOf(email, field, type)) item.recipients.push_back(std::move(recipient));
  }
  item.sentOn = content.sentOn();
  item.receivedTime = content.receivedTime() != 0 ? content.receivedTime() : item.sentOn;
  item.textBody = wide(content.textBody());
  item.htmlBody = utf8Page(content.htmlBody());
  StringBuffer messageId;
  email.getHeaderField("Message-ID", messageId);
  item.messageId = wide(messageId);
  StringBuffer mailer;
  email.getHeaderField("X-Mailer", mailer);
  item.mailer = wide(mailer);
  item.transportHeaders = transportHeaders(bytes);
  std::vector<Email2*> leaves;
  collectLeaves(email, content, leaves);
  std::vector<std::vector<BYTE>> attached = AttachedMessageBytes::of(bytes);
  auto isMessage = [](Email2* leaf) { return leaf->contentTypeEquals("message/rfc822"); };
  bool paired = attached.size() == static_cast<size_t>(std::count_if(leaves.begin(), leaves.end(), isMessage));
  size_t next = 0;
  for (Email2* leaf : leaves) {
    item.attachments.push_back(attachmentOf(*leaf));
    if (isMessage(leaf))
      embedAttachedMessage(item.attachments.back(), *leaf, paired ? &attached[next++] : nullptr, depth);
    else
      readMessageFile(item.attachments.back(), depth);
  }
}

void EmlItemImport::readMessageFile(StoreAttachment& attachment, int depth) {
  bool eml = endsWithNoCase(attachment.fileName, L".eml");
  if (!eml && !endsWithNoCase(attachment.fileName, L".msg")) return;
  attachment.messageFile = true;
  embedHeldMessage(attachment, !eml, depth);
}
