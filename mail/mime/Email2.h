#pragma once

#include "mail/charset/_mkCharset.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/mime/AttachedMessageText.h"
#include "mail/mime/ExpressionTermSource.h"
#include "mail/mime/MimeHeader.h"
#include "mail/pki/UnwrapInfo.h"

#include <functional>
#include <memory>

class LogBase;
class MimeMessage2;
class Rfc822Address;
class SecurityUnwrapper;

// One e-mail entity: its header, its decoded body (text in UTF-8 whatever the declared charset) and its
// child entities. The values of the content fields are cached beside the header; every setter writes the
// field and its cache together, so readers never parse header text again.
class Email2 : public ZuradidObject, public ExpressionTermSource {
 public:
  // An empty entity dated now (UTC), with no header fields.
  Email2();
  ~Email2() override;
  Email2(const Email2&) = delete;
  Email2& operator=(const Email2&) = delete;

  // A new message with the standard fields; null only when memory runs out.
  static Email2* createNewEmail();

  // The part tree. The entity owns its children.
  int getNumParts() const { return m_parts.getSize(); }
  Email2* getPart(int index) const;
  // Takes ownership; false, the part still the caller's, when the list cannot grow.
  bool addPart(Email2* part);

  // Header fields; names compare ignoring case.
  bool getHeaderField(const char* name, StringBuffer& out) const;
  void setHeaderField(const char* name, const char* value, bool insertFirst = false);
  void removeHeaderField(const char* name);
  int getNumHeaderFields() const { return m_header.getNumFields(); }
  bool getHeaderFieldName(int index, StringBuffer& out) const;
  bool getHeaderFieldValue(int index, StringBuffer& out) const;
  bool headerFieldMatches(const char* name, const char* pattern, bool caseSensitive) const;
  void getSubject(StringBuffer& out) const;
  int getHeaderCodePage() const { return m_header.getCodePage(); }

  // Sender, recipients and date.
  void setFromFullAddress(const char* text);
  void setReplyTo(const char* text);
  void getFromFullAddress(StringBuffer& out) const;
  bool getToAddr(int index, StringBuffer& out) const;
  void setDate(const char* text);
  void getDate(ZuradidSysTime& out) const { out = m_date; }

  // The content fields, each written to the header and its cache together.
  void setContentType(const char* type, const char* name, const char* protocol, const char* micalg,
                      const _mkCharset& charset, const char* boundary, const char* smimeType, const char* typeParam);
  void setDisposition(const char* disposition, const char* filename);
  void setEncoding(const char* encoding);
  void setContentId(const char* contentId);
  void setCharset(const _mkCharset& charset);
  void setCharsetByName(const char* name);
  void setTypeParam(const char* typeParam);
  void setFlowed(bool flowed) { m_flowed = flowed; }
  // Writes Content-Type again from the cached values.
  void rebuildContentType();
  void getContentType(StringBuffer& out) const { out.setSb(m_contentType); }
  void getEncoding(StringBuffer& out) const { out.appendSb2(m_encoding); }
  void getCharsetName(StringBuffer& out) const { out.append(m_charset.getName()); }
  int getCodePage() const { return m_charset.getCodePage(); }

  bool isMultipart() const;
  bool isMultipartMixed() const;
  bool isMixedContainer() const;
  bool isMultipartAlternative() const;
  bool isMultipartRelated() const;
  bool isMultipartFax() const;
  bool contentTypeEquals(const char* type) const { return m_contentType.equalsIgnoreCase(type); }

  // The message body among the parts.
  static void collectBodyParts(Email2* root, ExtPtrArray& list);
  Email2* findHtmlAlternative();
  Email2* findPlainAlternative();
  Email2* findHtmlBody();
  void getBodyText(StringBuffer& out) const;
  bool isAttachmentSimple() const;
  int getEffectiveCodePage();
  void ensureCharset();

  void generateMessageId();

  // The built-in table of content types and extensions (extension in lower case, without the dot).
  static void contentTypeForExtension(const char* extension, StringBuffer& out);
  static bool extensionForContentType(const char* type, StringBuffer& out);

  // "body" answers the message text; any other name the value of that header field.
  void getExpressionTermValue(const char* name, StringBuffer& out) override;

  // Which entities are attachments, and their names.
  bool isStrictAttachment() const;
  static bool isAttachment_A(const Email2& entity, bool inMixed, LogBase& log, bool verbose);
  static void collectAttachments(Email2* entity, bool inMixed, ExtPtrArray& list, LogBase& log);
  int getNumAttachments(LogBase& log);
  Email2* getAttachment(int index);
  void getAttachmentFilename(StringBuffer& out) const;

  // Structure edits: attachments and bodies added in the right place of the tree.
  static Email2* createAttachmentPart(const char* fileName, const char* contentType, const uint8_t* bytes,
                                      uint32_t length);
  bool addAttachmentPart(Email2* part);
  void convertToMixed();
  void convertRelatedToMixed();
  void convertToAlternative();
  static Email2* newRelatedContainer();
  void setBody(const StringBuffer& text, bool html, LogBase& log);
  void setHtmlBody(const StringBuffer& html, LogBase& log);
  static Email2* newPlainAlternative(const StringBuffer& text, int codePage, LogBase& log);
  static Email2* newHtmlAlternative(const StringBuffer& html, const _mkCharset& charset, LogBase& log);
  void addAlternativeBody(Email2* part, LogBase& log);
  void setEncodingForCodePage(int codePage);
  void appendBody(const uint8_t* bytes, uint32_t count) { m_body.appendBytes(bytes, count); }
  DataBuffer* getBodyBuffer();

  // The entity as MIME text, appended to out; root is the message root, depth 0 at the root. False
  // when out could not grow.
  bool AssembleMime(Email2* root, StringBuffer& out, LogBase& log, int depth);
  // The body's bytes as they are written: text converted back to its declared charset, appended to out.
  bool getDeclaredCharsetBody(DataBuffer& out, LogBase& log) const;
  // The body converted to the declared charset and transfer-encoded, appended to out.
  bool getEncodedBody(StringBuffer& out, LogBase& log) const;
  // Every body that would be written with 8-bit bytes gets quoted-printable (text) or base64.
  void encodeEightBitBodies(LogBase& log);

  // Construction from MIME: the parsed tree is normalized, its security layers handed to the unwrapper,
  // and every entity converted. A new entity, null only when memory runs out. Consumed bytes are let go
  // once the message shows no security layer; a secured message's bytes, like bytes not consumed, are
  // handed back as they came.
  static Email2* createFromMimeObject1(DataBuffer& bytes, bool consume, SecurityUnwrapper& unwrapper, LogBase& log,
                                       bool verbose);
  // A consumed text is let go once the message shows no security layer; a secured message's text stays
  // with the caller, who may need it as it came.
  static Email2* createFromMimeObject2(StringBuffer& text, bool consume, SecurityUnwrapper& unwrapper, LogBase& log,
                                       bool verbose, int depth = 0);
  static void preprocessMime(MimeMessage2& root);
  // What unwrapping found in this message (attached messages keep their own record): flags, counts
  // and the signer and decryption certificates.
  const UnwrapInfo& securityRecord() const { return m_security; }
  static void groupAlternatives(MimeMessage2& root);
  // Relative Content-Location values and no file list, for a page saved as a single-file web page.
  void fixMhtContentLocations(LogBase& log);

  static constexpr int deepestNesting = 64;

 private:
  static Email2* createBarePart();
  // The readers below leave the texts of attached messages as pieces (see m_attachedText); the public
  // ones above write them out before handing the message over.
  // As createFromMimeObject2, from MIME text in place; releaseText, when given, lets the text go.
  static Email2* createFromMimeBytes(const char* text, int length, const std::function<void()>& releaseText,
                                     SecurityUnwrapper& unwrapper, LogBase& log, bool verbose, int depth);
  // The same from a message loaded by MimeMessage2::loadWithAttachedMessages.
  static Email2* createFromLoadedMessage(MimeMessage2& mime, const std::function<void()>& releaseText,
                                         SecurityUnwrapper& unwrapper, LogBase& log, bool verbose, int depth);
  // depth counts the entities above, attached messages included; beyond the bound an attached message
  // stays as it is. releaseSource, when given, lets go of the text mime was read from, as above.
  static Email2* createFromMimeText7(MimeMessage2& mime, bool moveBodies, bool security, SecurityUnwrapper& unwrapper,
                                     LogBase& log, bool verbose, int depth,
                                     const std::function<void()>& releaseSource = nullptr);
  static Email2* convertAttachedMessage(MimeMessage2& mime, SecurityUnwrapper& unwrapper, LogBase& log, bool verbose,
                                        int depth);
  static std::unique_ptr<AttachedMessageText> rewriteAttachedMessage(MimeMessage2& mime, SecurityUnwrapper& unwrapper,
                                                                     LogBase& log, bool verbose, int depth);
  // Every attached message's text in the tree becomes its part's body.
  void writeAttachedTexts(LogBase& log);
  // The body in full where only its first bytes are held; false when memory runs out.
  bool takeAttachedText(MimeMessage2& mime);
  // AssembleMime; with pieces given, an attached message's text, and text kept as read past the
  // nesting bound, join them in place of a copy. The kept text's body is handed to the pieces.
  bool assemble(Email2* root, StringBuffer& out, AttachedMessageText* pieces, LogBase& log, int depth);
  bool writeBody(StringBuffer& out, AttachedMessageText* pieces, LogBase& log);
  bool writeKeptText(StringBuffer& out, AttachedMessageText* pieces);
  // The body's bytes as written: the body itself, or converted holding them.
  const DataBuffer& declaredCharsetBytes(DataBuffer& converted, LogBase& log) const;
  void setFieldRaw(const char* name, const char* value);
  void copyContentTypeFrom(const Email2& other);
  Email2* firstLeafNonAttachment() const;
  Email2* firstBodyPart() const;
  void setBodyOnEntity(const StringBuffer& text, bool html, LogBase& log);
  void moveChildrenTo(Email2& target);
  bool insertPart(int index, Email2* part);
  static void collectInto(Email2* entity, ExtPtrArray& list);
  void headerCharsetFor(Email2& root, int depth, LogBase& log, _mkCharset& out) const;
  void declareUndeclared8bitText(const _mkCharset& headerCharset, LogBase& log);
  void takeSecurityAndSender(MimeMessage2& mime, SecurityUnwrapper& unwrapper, LogBase& log, bool verbose);
  void takeRecipientsDateAndHeader(MimeMessage2& mime, LogBase& log);
  bool takeUuAttachments(MimeMessage2& mime, ExtPtrArray& contents, ExtPtrArray& names);
  void takeContentCaches(const MimeMessage2& mime);
  void reshapeLoneAttachment(MimeMessage2& mime, LogBase& log);
  void takeChildren(MimeMessage2& mime, bool moveBodies, SecurityUnwrapper& unwrapper, LogBase& log, int depth);
  void takeBody(MimeMessage2& mime, bool moveBodies, ExtPtrArray& uuContents, ExtPtrArray& uuNames, LogBase& log);
  void decodeUtf16Html();

  DataBuffer m_body;
  MimeHeader m_header;
  ExtPtrArray m_parts;
  ExtPtrArray m_to;
  ExtPtrArray m_cc;
  ExtPtrArray m_bcc;
  Rfc822Address* m_from = nullptr;
  ZuradidSysTime m_date;
  StringBuffer m_contentType;
  StringBuffer m_disposition;
  StringBuffer m_encoding;
  StringBuffer m_contentId;
  StringBuffer m_name;
  StringBuffer m_protocol;
  StringBuffer m_micalg;
  _mkCharset m_charset;
  StringBuffer m_boundary;
  StringBuffer m_smimeType;
  StringBuffer m_filename;
  StringBuffer m_typeParam;
  bool m_flowed = false;
  UnwrapInfo m_security;
  // While a message is read, an attached message's text stays in pieces here and the body holds only
  // its first bytes, so that nesting does not copy the text again at every level.
  std::unique_ptr<AttachedMessageText> m_attachedText;
};
