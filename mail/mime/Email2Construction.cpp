/*
 * Builds a tree of Email2 objects from parsed MIME. The entry points load the bytes, preprocess
 * them and end in createFromMimeText7, which unwraps security, reads header and caches, takes out
 * uuencoded attachments, converts the children by calling itself, and takes the body last.
 * Attached messages are converted the same way and written back as text, which may stay in pieces
 * in m_attachedText until the outer entry points join it into bodies. Sources are released early
 * to save memory, but not when a security layer was found.
 */
#include "mail/mime/Email2.h"

#include "mail/core/AsciiCase.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/mime/SecurityUnwrapper.h"
#include "mail/pki/UnwrapInfo.h"
#include "mail/mime/Uu.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>

namespace {

// The uuencode check reads this far into a body; an attached message's body holds this much of its text
// while the message around it is read.
const uint32_t uuSearchLength = 50000;

void logSecurityOutcome(const UnwrapInfo& info, LogBase& log) {
  if (info.numSigned != 0 && info.numEncrypted != 0)
    log.logInfo("A signed and encrypted email was received");
  else if (info.numSigned != 0)
    log.logInfo("A digitally signed email was received");
  else if (info.numEncrypted != 0)
    log.logInfo("An encrypted email was received");
  // A failure is logged whatever the counts say, while success is logged only when something was
  // signed; the decryption flag below follows the same pattern.
  if (!info.allSigsValid)
    log.logError("Not all signatures were valid");
  else if (info.numSigned != 0)
    log.logInfo("All signatures are valid");
  if (info.numSigned != 0 && !info.allSignersTrusted) log.logError("Not every signer is trusted");
  if (!info.allDecrypted)
    log.logError("Not all data was decrypted");
  else if (info.numEncrypted != 0)
    log.logInfo("All data successfully decrypted");
  if (info.numSigned != 0) log.logDataLong("num_parts_signed", info.numSigned);
  if (info.numEncrypted != 0) log.logDataLong("num_parts_encrypted", info.numEncrypted);
}

bool fieldEqualsYes(const MimeHeader& header, const char* name) {
  StringBuffer value;
  return header.getFieldUtf8(name, value) && value.equalsIgnoreCase("yes");
}

bool hasUuBlock(const DataBuffer& body, bool looseMarker) {
  // A cheap test before any decoding. "begin 6" is required in both modes, and the loose mode then
  // accepts "<<" in place of one of the four full modes.
  if (!body.containsString("begin 6", uuSearchLength)) return false;
  if (looseMarker) return body.containsString("<<", uuSearchLength);
  for (const char* marker : {"begin 666", "begin 600", "begin 664", "begin 644"}) {
    if (body.containsString(marker, uuSearchLength)) return true;
  }
  return false;
}

// Where a uuencoded block that starts at begin ends: after its "end" line, or at the end of the text.
const char* pastUuBlock(const char* begin) {
  const char* line = std::strchr(begin, '\n');
  // The line after "begin" is the first one tested. For "begin 644 a", data, "end" and "Bye" on
  // lines of their own, the result points at "Bye".
  while (line != nullptr) {
    ++line;
    const char* text = line + std::strspn(line, "\r");
    const char* lineEnd = std::strchr(line, '\n');
    // Comparing three characters lets a carriage return or blanks follow the word; the last line
    // may also lack its line break.
    if (std::strncmp(text, "end", 3) == 0) return lineEnd == nullptr ? text + std::strlen(text) : lineEnd + 1;
    line = lineEnd;
  }
  return begin + std::strlen(begin);
}

// A block's begin line: at the start of a line, "begin", an octal mode and a blank. Running text that
// merely holds "begin 6" stays text.
bool startsUuBlock(const char* text, const char* at) {
  if (at != text && at[-1] != '\n') return false;
  // The caller found "begin 6" at this place, so six characters on stands the first digit. In
  // "begin 644 a.txt" three digits are counted and the character after them is the blank.
  size_t digits = std::strspn(at + 6, "01234567");
  return (digits == 3 || digits == 4) && at[6 + digits] == ' ';
}

// The message text without its uuencoded blocks: what stands before, between and after them.
void textAroundUuBlocks(const char* text, StringBuffer& kept) {
  // Marks the end of the last block left out; text from here on has not been copied yet.
  const char* at = text;
  for (const char* block = std::strstr(at, "begin 6"); block != nullptr; block = std::strstr(block + 1, "begin 6")) {
    // A match before at lies inside a block already skipped and must not start another one.
    if (block < at || !startsUuBlock(text, block)) continue;
    kept.appendN(at, int(block - at));
    at = pastUuBlock(block);
  }
  kept.append(at);
}

// The data fork of an Apple double container takes the container's place.
MimeMessage2* takeDataFork(MimeMessage2& parent, int index) {
  MimeMessage2* container = parent.getPart(index);
  // Anything but a double container with at least two parts is returned untouched, so the caller
  // can use the result either way.
  if (!StringBuffer(container->getContentType()).equalsIgnoreCase("multipart/appledouble") ||
      container->getNumParts() < 2)
    return container;
  MimeMessage2* dataFork = container->detachAppleDoubleDataPart();
  if (dataFork == nullptr) return container;
  // With this disposition the fork counts as an attachment under the rules for both mixed and
  // related containers.
  dataFork->setDisposition("attachment");
  parent.replacePart(index, dataFork);
  // The parent's slot holds the data fork by now, so the emptied container can go. The index stays
  // valid for the caller's loop.
  delete container;
  return dataFork;
}

// Hands the caller's bytes back, unless they were consumed, however the parse
// ends: a parse that throws must not lose them.
struct BytesGivenBack {
  DataBuffer& bytes;
  // Null once the release callback has run, which is how the destructor knows that the bytes were
  // consumed.
  std::shared_ptr<DataBuffer>& shared;
  ~BytesGivenBack() {
    if (shared != nullptr) bytes.moveFrom(*shared);
  }
};

}  // namespace

// The attached message of the part: the one read with it, or else one read from its body now. The body
// is let go once the message shows no security layer.
Email2* Email2::convertAttachedMessage(MimeMessage2& mime, SecurityUnwrapper& unwrapper, LogBase& log, bool verbose,
                                       int depth) {
  std::unique_ptr<MimeMessage2> loaded = mime.takeAttachedMessage();
  const DataBuffer& body = mime.getMimeBodyDb();
  if (loaded == nullptr)
    return createFromMimeBytes(
        reinterpret_cast<const char*>(body.getData()), int(body.getSize()), [&mime] { mime.clearBody(); }, unwrapper,
        log, verbose, depth);
  return createFromLoadedMessage(
      *loaded, [&mime] { mime.clearBody(); }, unwrapper, log, verbose, depth);
}

// An attached message becomes a message of its own, written back as MIME text in place of the original.
// A signed or encrypted one stays as it came: written back unwrapped, it would lose its signature or
// its encryption. A longer text than the uuencode check reads is returned in pieces, the part's body
// holding its first bytes.
std::unique_ptr<AttachedMessageText> Email2::rewriteAttachedMessage(MimeMessage2& mime, SecurityUnwrapper& unwrapper,
                                                                    LogBase& log, bool verbose, int depth) {
  LogContextScope context(log, "createFromMimeText7", true);
  // Taken before the conversion, which may clear the body. It keeps a part that was empty from the
  // start from being reported as lost text.
  const bool hadText = mime.getMimeBodyDb().getSize() != 0;
  // The raised depth is what makes messages nested in messages reach the bound in
  // createFromMimeText7.
  std::unique_ptr<Email2> attached(convertAttachedMessage(mime, unwrapper, log, verbose, depth + 1));
  std::unique_ptr<AttachedMessageText> text(new (std::nothrow) AttachedMessageText());
  if (attached == nullptr || text == nullptr || attached->securityRecord().hadSecurityLayer ||
      !attached->assemble(attached.get(), text->ownText(), text.get(), log, 0)) {
    if (hadText && mime.getMimeBodyDb().getSize() == 0) log.logError("The attached message could not be written back.");
    return nullptr;
  }
  StringBuffer encoding;
  attached->getEncoding(encoding);
  const bool eightBit = encoding.equalsIgnoreCase("8bit");
  _mkCharset charset;
  charset.setByName(eightBit ? "utf-8" : "us-ascii");
  // Text taken as UTF-8 reads as written, and so does most text read as US-ASCII; any other is
  // converted whole, as one body.
  const bool asWritten = eightBit || text->readsAsUsAsciiUnchanged();
  // Text that reads as written is split off above 50000 bytes: one of 60000 bytes leaves its first
  // 50000 in the part's body and is returned in pieces, while one of exactly 50000 becomes the
  // body whole.
  const bool whole = !asWritten || text->size() <= uuSearchLength;
  DataBuffer bytes;
  if (whole) {
    if (!text->moveWholeTo(bytes)) log.logError("The attached message could not be written back.");
    mime.takeBodyConverted(bytes, charset, true);
    // Null here means that the text is the part's body and there is nothing more to carry.
    return nullptr;
  }
  // This prefix is as long as the stretch hasUuBlock searches, so that check gives the same answer
  // as on the whole text.
  StringBuffer head;
  if (!text->appendPrefixTo(head, uuSearchLength)) {
    log.logError("The attached message could not be written back.");
    return nullptr;
  }
  int length = 0;
  // The block changes owner without a copy, so its length has to come from the same call.
  char* block = head.releaseData(&length);
  bytes.takeData(reinterpret_cast<uint8_t*>(block), uint32_t(length));
  mime.takeBodyFrom(bytes);
  return text;
}

// The parts share the bytes where they keep text as it came, instead of copying it; bytes that go back
// to the caller go back once the parts are gone.
Email2* Email2::createFromMimeObject1(DataBuffer& bytes, bool consume, SecurityUnwrapper& unwrapper, LogBase& log,
                                      bool verbose) {
  auto shared = std::make_shared<DataBuffer>();
  // The caller's buffer gives up its bytes for the length of the parse; givenBack returns them
  // unless release has dropped them.
  shared->moveFrom(bytes);
  // Drops this reference alone. Parts that share the bytes keep them alive until they go
  // themselves.
  auto release = [&shared] { shared.reset(); };
  Email2* email = nullptr;
  {
    BytesGivenBack givenBack{bytes, shared};  // after the parts, whose shares it outlives
    MimeMessage2 mime;
    mime.loadWithAttachedMessages(shared, log, verbose);
    preprocessMime(mime);
    LogContextScope context(log, "createFromMimeObject1", true);
    unwrapper.beginMessage();
    email = createFromMimeText7(mime, true, true, unwrapper, log, verbose, 0,
                                consume ? std::function<void()>(release) : nullptr);
  }
  // Conversion leaves long attached texts in pieces; joining them here gives the caller ordinary
  // bodies throughout the tree.
  if (email != nullptr) email->writeAttachedTexts(log);
  return email;
}

Email2* Email2::createFromMimeObject2(StringBuffer& text, bool consume, SecurityUnwrapper& unwrapper, LogBase& log,
                                      bool verbose, int depth) {
  auto release = [&text] {
    text.clear();
    text.minimizeMemory();
  };
  // Without consume the callback is empty and the caller's text is left as it is.
  Email2* email =
      createFromMimeBytes(text.getString(), text.getSize(), consume ? std::function<void()>(release) : nullptr,
                          unwrapper, log, verbose, depth);
  if (email != nullptr) email->writeAttachedTexts(log);
  return email;
}

// Does not join attached texts. convertAttachedMessage relies on that: assemble can then place the
// pieces in the outer text instead of copying them.
Email2* Email2::createFromMimeBytes(const char* text, int length, const std::function<void()>& releaseText,
                                    SecurityUnwrapper& unwrapper, LogBase& log, bool verbose, int depth) {
  MimeMessage2 mime;
  // Text handed in is message text as it came, not text already converted to UTF-8.
  mime.loadWithAttachedMessages(text, length, true, log, verbose);
  return createFromLoadedMessage(mime, releaseText, unwrapper, log, verbose, depth);
}

Email2* Email2::createFromLoadedMessage(MimeMessage2& mime, const std::function<void()>& releaseText,
                                        SecurityUnwrapper& unwrapper, LogBase& log, bool verbose, int depth) {
  preprocessMime(mime);
  LogContextScope context(log, "createFromMimeObject2", true);
  return createFromMimeText7(mime, true, true, unwrapper, log, verbose, depth, releaseText);
}

// The steps depend on their order, since each reads what earlier ones left in mime and in the new
// object. A result of null means that the object could not be allocated.
Email2* Email2::createFromMimeText7(MimeMessage2& mime, bool moveBodies, bool security, SecurityUnwrapper& unwrapper,
                                    LogBase& log, bool verbose, int depth, const std::function<void()>& releaseSource) {
  std::unique_ptr<AttachedMessageText> attachedText;
  // Comes before the other steps because they look at the body, which this replaces with the
  // rewritten text or its first bytes.
  if (compareIgnoreCaseAscii(mime.getContentType(), "message/rfc822") == 0) {
    if (depth < deepestNesting)
      attachedText = rewriteAttachedMessage(mime, unwrapper, log, verbose, depth);
    else
      log.logInfo("Attached message nested too deeply; kept as it is.");
  }
  auto* email = new (std::nothrow) Email2();
  if (email == nullptr) return nullptr;
  email->m_attachedText = std::move(attachedText);
  // Unwrapping comes before header, recipients and children are read, so that they are taken from
  // the message as the unwrapper left it.
  if (security) email->takeSecurityAndSender(mime, unwrapper, log, verbose);
  // With a security layer the source is kept, since rewriteAttachedMessage then needs the original
  // text of the attached message.
  if (releaseSource && !email->m_security.hadSecurityLayer) releaseSource();
  email->takeRecipientsDateAndHeader(mime, log);
  ExtPtrArray uuContents;
  ExtPtrArray uuNames;
  // Both lists own their objects, so decoded data is freed on return, whatever became of it.
  uuContents.setOwnsObjects(true);
  uuNames.setOwnsObjects(true);
  bool uuEncoded = email->takeUuAttachments(mime, uuContents, uuNames);
  // Has to precede reshapeLoneAttachment, which decides by the cached disposition and file name.
  email->takeContentCaches(mime);
  if (!uuEncoded) email->reshapeLoneAttachment(mime, log);
  email->takeChildren(mime, moveBodies, unwrapper, log, depth);
  // After the children, so that uuencoded attachments are added behind the parts the message
  // already had.
  email->takeBody(mime, moveBodies, uuContents, uuNames, log);
  email->decodeUtf16Html();
  return email;
}

void Email2::takeSecurityAndSender(MimeMessage2& mime, SecurityUnwrapper& unwrapper, LogBase& log, bool verbose) {
  LogContextScope context(log, "security", true);
  StringBuffer from;
  StringBuffer to;
  mime.getHeaderFieldDecoded("From", from);
  mime.getHeaderFieldDecoded("To", to);
  if (from.getSize() != 0) log.logData("FromHeader", from.getString());
  if (to.getSize() != 0) log.logData("ToHeader", to.getString());

  unwrapper.unwrapAllSecurity(mime, m_security, log, verbose);
  if (m_security.hadSecurityLayer) logSecurityOutcome(m_security, log);

  // Read again because the sender must come from the header as it stands after unwrapping; the
  // first reading served the log.
  from.clear();
  mime.getHeaderFieldDecoded("From", from);
  delete m_from;
  m_from = createRfc822Address(from, log);
  if (!m_security.hadSecurityLayer) return;
  log.logData("from", m_from != nullptr ? m_from->getAddress() : from.getString());
  StringBuffer messageId;
  mime.getHeaderFieldDecoded("Message-ID", messageId);
  messageId.removeChar('<');
  messageId.removeChar('>');
  messageId.trim2();
  log.logData("message_id", messageId.getString());
}

void Email2::takeRecipientsDateAndHeader(MimeMessage2& mime, LogBase& log) {
  mime.getAddressList("To", m_to);
  mime.getAddressList("Cc", m_cc);
  mime.getAddressList("Bcc", m_bcc);

  StringBuffer date;
  // Delivery-Date stands in when Date is absent or empty.
  if (!mime.getHeaderFieldDecoded("Date", date) || date.getSize() == 0)
    mime.getHeaderFieldDecoded("Delivery-Date", date);
  // setDate also writes a Date field, but the header is cleared and filled again below, so the
  // lasting effect is on m_date.
  if (date.getSize() != 0) setDate(date.getString());

  StringBuffer header;
  mime.assembleHeader(header, log, false);
  // The empty line ends the header for the parser. Going through text gives the message a header
  // of its own, independent of mime.
  header.append("\r\n\r\n");
  m_header.clear();
  m_header.ParseMimeHeader(header.getString(), log, false);
  m_contentType.setString(mime.getContentType());
}

bool Email2::takeUuAttachments(MimeMessage2& mime, ExtPtrArray& contents, ExtPtrArray& names) {
  bool looseMarker = m_contentType.getSize() == 0 && fieldEqualsYes(m_header, "X-MS-Has-Attach");
  // The body may hold just the start of a long attached text. Once a block is found there, the
  // full text is put back so that decoding sees all of it; if that fails, nothing is decoded.
  if (!hasUuBlock(mime.getMimeBodyDb(), looseMarker) || !takeAttachedText(mime)) return false;
  Uu::uu_decodeAll(mime.getMimeBodyDb(), contents, names);
  return true;
}

void Email2::takeContentCaches(const MimeMessage2& mime) {
  mime.getDisposition(m_disposition);
  mime.getEncoding(m_encoding);
  mime.getContentId(m_contentId);
  mime.getNameParam(m_name);
  mime.getProtocol(m_protocol);
  mime.getMicalg(m_micalg);
  StringBuffer charset;
  mime.getCharsetForText(charset);
  m_charset.setByName(charset.getString());
  mime.getBoundary(m_boundary);
  mime.getSmimeType(m_smimeType);
  mime.getFilename(m_filename);
  StringBuffer format;
  m_flowed = mime.getHeader().getFieldParam("Content-Type", "format", format) && format.equalsIgnoreCase("flowed");
}

void Email2::reshapeLoneAttachment(MimeMessage2& mime, LogBase& log) {
  // Applies to a message whose header claims attachments and whose whole body is one named
  // attachment. A pkcs7-mime body is left alone.
  if (!fieldEqualsYes(m_header, "X-MS-Has-Attach") || m_contentType.containsSubstringNoCase("pkcs7-mime") ||
      !m_disposition.equals("attachment") || m_filename.getSize() == 0)
    return;
  if (!takeAttachedText(mime)) return;
  log.logInfo("This email has no body and is simply an attachment...");
  const DataBuffer& body = mime.getMimeBodyDb();
  // The part is built from mime's body, so the body can be cleared only afterwards. takeBody then
  // finds it empty and the bytes do not appear twice.
  Email2* attachment = createAttachmentPart(m_filename.getString(), nullptr, body.getData(), body.getSize());
  if (attachment == nullptr) return;
  mime.clearBody();
  // These fields described the attachment. What remains is an empty text/plain message with the
  // attachment as its part.
  removeHeaderField("content-disposition");
  removeHeaderField("content-transfer-encoding");
  setContentType("text/plain", nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  // A part that was not accepted still belongs to this method.
  if (!addAttachmentPart(attachment)) delete attachment;
}

void Email2::takeChildren(MimeMessage2& mime, bool moveBodies, SecurityUnwrapper& unwrapper, LogBase& log, int depth) {
  for (int i = 0; i < mime.getNumParts(); ++i) {
    MimeMessage2* child = takeDataFork(mime, i);
    // Decoded before the conversion, so that the child takes over the data rather than its
    // uuencoded text.
    if (compareIgnoreCaseAscii(child->getEncodingStr(), "X-UUencode") == 0) child->convertUuencodedBody();
    LogContextScope context(log, "createFromMimeObject4", true);
    // No release callback is passed, because the children do not own the source text.
    Email2* converted = createFromMimeText7(*child, moveBodies, true, unwrapper, log, false, depth + 1);
    if (converted != nullptr && !addPart(converted)) delete converted;
  }
}

void Email2::takeBody(MimeMessage2& mime, bool moveBodies, ExtPtrArray& uuContents, ExtPtrArray& uuNames,
                      LogBase& log) {
  // Also the path for a body that passed the uuencode check but gave no content: it is kept as it
  // came.
  if (uuContents.getSize() == 0) {
    if (moveBodies)
      mime.takeBody(m_body);
    else
      mime.copyBodyTo(m_body);
    return;
  }
  for (int i = 0; i < uuContents.getSize(); ++i) {
    // The two lists run in parallel: the name at an index belongs to the content at the same
    // index.
    auto* content = static_cast<DataBuffer*>(uuContents.elementAt(i));
    auto* name = static_cast<StringBuffer*>(uuNames.elementAt(i));
    Email2* attachment = createAttachmentPart(name != nullptr ? name->getString() : nullptr, nullptr,
                                              content->getData(), content->getSize());
    if (attachment != nullptr && !addAttachmentPart(attachment)) delete attachment;
  }
  // Frees the decoded data before the body text is copied for the next step.
  uuContents.removeAllObjects();
  const DataBuffer& body = mime.getMimeBodyDb();
  // The string functions below stop at a zero byte, so the text is cut at the first one; the
  // search itself is bounded by the size.
  const void* zero = std::memchr(body.getData(), 0, body.getSize());
  StringBuffer text;
  text.appendN(reinterpret_cast<const char*>(body.getData()),
               zero == nullptr ? int(body.getSize()) : int(static_cast<const uint8_t*>(zero) - body.getData()));
  if (std::strstr(text.getString(), "begin 6") == nullptr) return;
  StringBuffer kept;
  textAroundUuBlocks(text.getString(), kept);
  // The blocks became attachments above, so the body keeps just the text around them.
  setBody(kept, false, log);
}

void Email2::decodeUtf16Html() {
  // Zero bytes in HTML without a charset point to UTF-16, where plain ASCII characters carry one
  // each. A declared charset is trusted instead.
  if (!m_contentType.equals("text/html") || m_charset.getName()[0] != '\0' || !m_body.containsChar(0)) return;
  StringBuffer filename;
  getAttachmentFilename(filename);
  if (filename.containsSubstringNoCase(".doc")) return;
  setCharsetByName("utf-8");
  // The conversion needs a buffer of its own, since m_body is both its source and its destination.
  StringBuffer utf8;
  m_body.toUtf8Sb(utf8);
  m_body.clear();
  m_body.appendSb(utf8);
}
