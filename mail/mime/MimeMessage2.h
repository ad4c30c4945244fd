#pragma once

#include "mail/charset/_mkCharset.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/mime/MimeHeader.h"

#include <memory>
#include <string>

class LogBase;
class MimeTextIndex;

// A MIME part with its header, body and sub-parts. A multipart node holds its parts as children and no
// body; the values of the four content fields and their parameters are cached in members, and every
// setter of one of those fields rewrites the header field and the cache together.
class MimeMessage2 : public ZuradidObject {
 public:
  MimeMessage2();
  ~MimeMessage2() override;
  MimeMessage2(const MimeMessage2&) = delete;
  MimeMessage2& operator=(const MimeMessage2&) = delete;

  void clear();
  bool isModified() const { return m_modified; }

  // Cached values, appended; nothing when empty.
  void getContentTypeSb(StringBuffer& out) const { out.appendSb2(m_contentType); }
  void getDisposition(StringBuffer& out) const { out.appendSb2(m_disposition); }
  void getEncoding(StringBuffer& out) const { out.appendSb2(m_encoding); }
  void getContentId(StringBuffer& out) const { out.appendSb2(m_contentId); }
  void getNameParam(StringBuffer& out) const { out.appendSb2(m_nameParam); }
  void getProtocol(StringBuffer& out) const { out.appendSb2(m_protocol); }
  void getMicalg(StringBuffer& out) const { out.appendSb2(m_micalg); }
  void getBoundary(StringBuffer& out) const { out.appendSb2(m_boundary); }
  void getSmimeType(StringBuffer& out) const { out.appendSb2(m_smimeType); }
  void getFilename(StringBuffer& out) const { out.appendSb2(m_filename); }
  // The charset name, for text and message types only.
  void getCharsetForText(StringBuffer& out) const;
  const char* getContentType() const { return m_contentType.getString(); }
  const char* getEncodingStr() const { return m_encoding.getString(); }
  const _mkCharset& getCharset() const { return m_charset; }
  int getHeaderCodePage() const { return m_header.getCodePage(); }
  const MimeHeader& getHeader() const { return m_header; }

  // Header access.
  bool getHeaderFieldDecoded(const char* name, StringBuffer& out) const;
  void getAddressList(const char* name, ExtPtrArray& out) const;
  void combineHeaderFields(const char* name) { m_header.combineFields(name); }
  void assembleHeader(StringBuffer& out, LogBase& log, bool verbose) const;

  // Predicates.
  bool isMultipart() const;
  bool isMultipartMixed() const;
  bool isAttachmentDisposition() const;
  bool isMultipartSigned() const;
  bool isEnvelopedData() const;
  bool isSignedData() const;
  // application/pkcs7-signature or its x- form.
  bool isPkcs7Signature() const;

  // Parts; the node owns its children.
  int getNumParts() const { return m_parts.getSize(); }
  MimeMessage2* getPart(int index) const { return static_cast<MimeMessage2*>(m_parts.elementAt(index)); }
  void addPart(MimeMessage2* part);
  void prependPart(MimeMessage2* part);
  // Hands the child and its ownership to the caller; null when out of range.
  MimeMessage2* removePart(int index);
  // Puts the part into the slot without deleting its occupant; returns the index, or the number of
  // children (changing nothing) when the index is out of range.
  int replacePart(int index, MimeMessage2* part);
  // Takes the other part's sub-parts, body, signed content and content header fields in place of this
  // part's own, leaving other empty: a security layer removed this way keeps the part at its place.
  void absorbPart(MimeMessage2& other);
  // The data fork of a multipart/appledouble node, handed to the caller; null otherwise.
  MimeMessage2* detachAppleDoubleDataPart();

  // Body.
  DataBuffer& getMimeBodyDb() { return m_body; }
  void copyBodyTo(DataBuffer& out) const;
  // A body borrowed from kept text is handed out as a copy of its own.
  void takeBody(DataBuffer& out);
  void clearBody();
  void setBodyBytes(const void* bytes, int count);
  // The bytes become the body as they are, without a copy; bytes is left empty.
  void takeBodyFrom(DataBuffer& bytes);
  const DataBuffer& getSignedContentDb() const { return m_signedContent; }
  void setSignedContent(const void* bytes, int count);

  // Content fields: caching from the header and writing through the setters.
  void cacheHeaderFields();
  void cacheContentType();
  void cacheContentId();
  void cacheDisposition();
  void cacheEncoding();
  void setHeaderField(const char* name, const char* value);
  void setContentType(const char* type, const char* name, const char* protocol, const char* micalg, const char* charset,
                      const char* boundary, const char* smimeType, const char* typeParam);
  void setContentTypeRaw(const char* type, const char* name, const char* protocol, const char* micalg,
                         const char* charset, const char* boundary, const char* smimeType, const char* typeParam);
  void setContentTypeText(const char* type);
  void setBoundary(const char* boundary);
  void setCharset(const _mkCharset& charset);
  void setCharsetName(const char* name);
  void setNameParam(const char* name);
  void setDispositionAndFilename(const char* disposition, const char* filename);
  void setFilename(const char* filename);
  void setDisposition(const char* disposition);
  void setEncoding(const char* encoding);

  // Bodies from transferred text; the results tell whether Latin-1 was read as windows-1252.
  void setBodyConverted(const void* bytes, int count, const _mkCharset& charset, bool isText);
  // The same with the bytes taken over, not copied; bytes is left empty.
  void takeBodyConverted(DataBuffer& bytes, const _mkCharset& charset, bool isText);
  void setBodyFromBase64(const char* text, int count, const _mkCharset& charset);
  bool setBodyFromQp(const char* text, int count, const _mkCharset& charset);
  bool setBodyFromEncoded(const char* encoding, const void* bytes, int count, const _mkCharset& charset, bool isText);
  void convertUuencodedBody();
  void initMultipartAlternative();
  // False for a page the charset engine knows by name but cannot convert text from.
  static bool canConvertToUtf8(int codePage);

  // Loading from MIME text.
  bool loadMimeSb(const StringBuffer& source, LogBase& log, bool utf8, bool verbose);
  bool loadMimeDb(const DataBuffer& source, LogBase& log, bool verbose);
  bool LoadMimeComplete2(const char* text, int length, bool fromText, LogBase& log, bool utf8, bool verbose);
  // As LoadMimeComplete2, and the body of each attached message (message/rfc822 not transfer-encoded) is
  // read as a message of its own in the same pass, as LoadMimeComplete2 would read it from text: nested
  // messages share the index of the text and one copy of it, which their parts' bodies borrow.
  bool loadWithAttachedMessages(const char* text, int length, bool fromText, LogBase& log, bool verbose);
  // The same from bytes read as they came: where parts keep text as it came they share the bytes' block
  // rather than copy it, which keeps the block while any of them does.
  bool loadWithAttachedMessages(std::shared_ptr<DataBuffer> bytes, LogBase& log, bool verbose);
  // The attached message read with this part, handed to the caller; null when none was read.
  std::unique_ptr<MimeMessage2> takeAttachedMessage() { return std::move(m_attached); }

  // Content types for file names, from the two built-in tables of extensions. An extension in neither
  // gives an empty output, which callers take as no information.
  static void contentTypeFromFilename(const char* fileName, StringBuffer& out, LogBase& log);
  static void contentTypeFromExtension(const char* extension, StringBuffer& out, LogBase& log);
  // The second table's type for the extension (case ignored), "application/octet-stream" when it has none.
  static const char* getMimeTypeFromExtTable2(const char* extension);

 private:
  void storeContentType(const char* type, const char* name, const char* protocol, const char* micalg,
                        const char* charset, const char* boundary, const char* smimeType, const char* typeParam);
  void writeContentType(bool addTextDefault);
  // Text in the charset becomes UTF-8: undeclared 8-bit text as UTF-8 or Latin-1, by its bytes.
  void convertBodyText(const _mkCharset& charset, bool isText);
  // The loads below share the index of the text their part lies in with the parts nested in it; a
  // part whose text lies elsewhere (enclosing null or not covering it) makes its own.
  void parseMimeBody(const char* encoding, const char* body, int length, bool fromText, LogBase& log, bool utf8,
                     bool verbose, int depth, MimeTextIndex& index);
  bool loadAtDepth(const char* text, int length, bool fromText, LogBase& log, bool utf8, bool verbose, int depth,
                   MimeTextIndex* enclosing);
  void loadHeaderAndBody(const char* begin, const char* bodyLine, const char* end, bool fromText, LogBase& log,
                         bool utf8, bool verbose, int depth, MimeTextIndex& index);
  void parseBodyAt(const char* body, const char* end, bool fromText, LogBase& log, bool utf8, bool verbose, int depth,
                   MimeTextIndex& index);
  void parseHeaderOf(const char* begin, const char* headerEnd, const char* end, LogBase& log, bool verbose,
                     MimeTextIndex& index);
  void splitMultipart(const char* body, int length, bool fromText, LogBase& log, bool utf8, bool verbose, int depth,
                      MimeTextIndex& index);
  void relabelBoundary(const std::string& boundary);
  void decodeSinglePart(const char* encoding, const char* body, int length, LogBase& log, bool utf8, bool verbose);
  // Text that opens with <x-html> is HTML whatever its type says.
  void takeXHtmlAsHtml(const char* body, int length);
  bool holdsUnencodedMessage(const char* encoding) const;
  void readAttachedMessage(const char* body, int length, LogBase& log, bool verbose, int depth, MimeTextIndex& index);
  // The body is the text as it came, borrowed from the block the index keeps it in.
  void borrowBody(const char* body, int length, MimeTextIndex& index);
  // The same where a block already holds the text; a copy of the body's own otherwise.
  void keepBodyText(const char* body, int length, MimeTextIndex& index);
  // The signed part's text as it came, in a copy shared with the signed parts nested in it.
  void keepSignedContent(const char* text, int length, MimeTextIndex& index);
  void forgetSignedContent();

  DataBuffer m_signedContent;
  // The block m_signedContent borrows its bytes from when the parser kept them; null when it owns them.
  std::shared_ptr<char> m_signedText;
  bool m_modified = false;
  // Set on a tree loaded with its attached messages, for every part of it.
  bool m_readsAttachedMessages = false;
  DataBuffer m_body;
  // The block m_body borrows its bytes from when the part keeps its text as it came (an attached message,
  // or the text past the nesting bound); null when it owns them.
  std::shared_ptr<char> m_bodyText;
  std::unique_ptr<MimeMessage2> m_attached;
  MimeHeader m_header;
  ExtPtrArray m_parts;
  StringBuffer m_contentType;
  StringBuffer m_disposition;
  StringBuffer m_encoding;
  StringBuffer m_nameParam;
  StringBuffer m_filename;
  StringBuffer m_protocol;
  StringBuffer m_micalg;
  _mkCharset m_charset;
  StringBuffer m_boundary;
  StringBuffer m_contentId;
  StringBuffer m_smimeType;
  StringBuffer m_typeParam;
  // Content-Type parameters the node does not cache (format, delsp, report-type, ...), written back
  // by the setters as they were read.
  StringBuffer m_otherParams;
};
