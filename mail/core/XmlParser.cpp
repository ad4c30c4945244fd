/*
 * Reads XML text into a tree of TreeNode objects in one forward pass, and brings the raw bytes of
 * a file to UTF-8 beforehand. The file and byte entry points load and convert, then hand a
 * ParseEngine to the reader, whose loop chooses its step by whether an element is open. An open
 * tag makes its element the current one, a close tag climbs to the parent, and closing a top-level
 * element finishes a document. Prolog, stylesheets, DOCTYPE and instruction text wait in the
 * reader until then. The steps share one cursor, so each relies on where the one before it
 * stopped.
 */
#include "mail/core/XmlParser.h"

#include "mail/charset/CharsetNames.h"
#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/core/ParseEngine.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TextMatch.h"
#include "mail/core/TreeInfo.h"
#include "mail/core/TreeNode.h"

#include <cstring>
#include <initializer_list>

namespace {

const char* const whitespace = " \t\r\n";
const char* const cdataStart = "<![CDATA[";

// One pass over the entities of a run; "&amp;" comes last so that every
// reference is decoded exactly once.
void decodeEntities(StringBuffer& text, const char* const (*order)[2], int count) {
  if (!text.containsChar('&')) return;
  // For "&amp;lt;" the first pass finds no "&lt;", and the last turns "&amp;" into "&", which
  // leaves the literal text "&lt;". With the ampersand decoded first, the result would be "<".
  for (int i = 0; i < count; ++i) text.replaceAllOccurances(order[i][0], order[i][1]);
}

const char* const contentEntities[][2] = {
    {"&lt;", "<"}, {"&apos;", "'"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
const char* const attributeEntities[][2] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
const char* const prologEntities[][2] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};

// The state of a single parse. Nodes on the way to the result are owned here: the open tree
// through current_, the finished one through result_, and the prolog nodes until finishDocument
// passes them on.
class XmlTextParser {
 public:
  XmlTextParser(ParseEngine& text, LogBase& log, ProgressMonitor* monitor, bool trim)
      : text_(text), log_(log), monitor_(monitor), trim_(trim) {}
  ~XmlTextParser();
  XmlTextParser(const XmlTextParser&) = delete;
  XmlTextParser& operator=(const XmlTextParser&) = delete;

  TreeNode* run();

 private:
  void readInsideElement();
  void readOutsideElements();
  void readCdata();
  void addRun(StringBuffer& run);
  void readMarkup();
  void readDeclaration();
  void readComment();
  void readDocType();
  void readProcessingInstruction();
  void readCloseTag();
  void readOpenTag();
  void readAttributes(TreeNode& element, bool& selfClosing);
  void closeCurrent();
  void finishDocument(TreeNode* top);
  void closeUnfinished();

  ParseEngine& text_;
  LogBase& log_;
  ProgressMonitor* monitor_;
  bool trim_;
  bool stopped_ = false;
  // The innermost open element; null between top-level elements, which is what run tests to choose
  // its next step.
  TreeNode* current_ = nullptr;
  TreeNode* result_ = nullptr;
  // Belongs to the reader until a top-level element closes; a second declaration before that
  // replaces it.
  TreeNode* pendingProlog_ = nullptr;
  ExtPtrArray pendingStylesheets_;
  StringBuffer docType_;
  StringBuffer piText_;
  StringBuffer whitespace_;
};

// Frees prolog and stylesheet nodes that are still pending, as after a text that has a declaration
// but no element.
XmlTextParser::~XmlTextParser() {
  delete pendingProlog_;
  for (int i = 0; i < pendingStylesheets_.getSize(); ++i) delete pendingStylesheets_.elementAt(i);
}

// Steps until the text ends or a step sets stopped_, then settles what is still open. Clearing
// result_ passes ownership of the tree to the caller.
TreeNode* XmlTextParser::run() {
  if (monitor_ != nullptr && text_.getLength() > 0) monitor_->reset(uint32_t(text_.getLength()));
  while (!stopped_ && !text_.atEnd()) {
    if (current_ != nullptr)
      readInsideElement();
    else
      readOutsideElements();
  }
  closeUnfinished();
  if (monitor_ != nullptr) monitor_->consumeRemaining();
  TreeNode* result = result_;
  result_ = nullptr;
  return result;
}

// Reads one text run and the markup that ends it. The whitespace in front is taken off first so
// that a CDATA section behind it is recognised at once.
void XmlTextParser::readInsideElement() {
  if (trim_) {
    text_.skipChars(whitespace);
  } else {
    whitespace_.clear();
    text_.captureRunOf(whitespace, whitespace_);
  }
  if (text_.lookingAt(cdataStart)) {
    readCdata();
    return;
  }
  StringBuffer run;
  text_.captureToNextChar('<', run);
  text_.advance(1);
  if (trim_) {
    while (run.getSize() > 0 && std::strchr(whitespace, run.lastChar()) != nullptr) run.shorten(1);
  }
  // The leading whitespace was taken separately, so a run of nothing but whitespace is empty here
  // and adds no content, even without trim. Indentation between tags therefore never becomes text.
  if (run.getSize() > 0) addRun(run);
  // The '<' is already consumed, so the comparison starts at the marker's second character. Moving
  // back one puts the cursor on the full marker, whose length readCdata skips.
  if (text_.lookingAt(cdataStart + 1)) {
    text_.moveBack(1);
    readCdata();
    return;
  }
  readMarkup();
}

// Adds a run to the current element, with a space between it and earlier content: in
// "<p>a<b/>c</p>" the element p ends up with "a c".
void XmlTextParser::addRun(StringBuffer& run) {
  decodeEntities(run, contentEntities, 5);
  // Must be asked before getOrCreateContent, which may create the very content being tested for.
  bool wasEmpty = !current_->hasContent();
  StringBuffer* content = current_->getOrCreateContent();
  if (content == nullptr) return;
  if (!trim_) content->appendSb2(whitespace_);
  if (!wasEmpty) content->appendChar(' ');
  content->appendSb2(run);
}

void XmlTextParser::readOutsideElements() {
  text_.skipChars(whitespace);
  if (text_.atEnd()) return;
  // Text outside the elements has no node to go to and is passed over.
  if (text_.currentChar() != '<') text_.seekChar('<');
  text_.advance(1);
  readMarkup();
}

// Copies one or more CDATA sections into the current element without decoding entities. Needs
// current_ set and the cursor on the '<' of the marker; the markup that follows the last section
// is read before it returns.
void XmlTextParser::readCdata() {
  do {
    text_.advance(int(std::strlen(cdataStart)));
    StringBuffer* content = current_->getOrCreateContent();
    if (content == nullptr) {
      stopped_ = true;
      return;
    }
    // The section's bytes are the element's text whether or not its end marker came.
    current_->setCdata(true);
    if (!text_.seekAndCopyNoCase("]]>", *content)) {
      text_.captureToNextChar('\0', *content);
      stopped_ = true;
      return;
    }
    // The copy includes the "]]>" itself, so its three characters come off again.
    content->shorten(3);
    text_.seekChar('<');
  } while (text_.lookingAt(cdataStart));
  text_.advance(1);
  readMarkup();
}

// Expects the cursor just past the '<'. The '!' and the '/' stay unread because readDeclaration
// compares from the '!' and readCloseTag looks for the '>' itself; only the '?' is consumed here.
void XmlTextParser::readMarkup() {
  char first = text_.currentChar();
  text_.skipChars(whitespace);
  if (text_.atEnd()) return;
  switch (first) {
    case '!':
      readDeclaration();
      break;
    case '?':
      text_.advance(1);
      readProcessingInstruction();
      break;
    case '/':
      readCloseTag();
      break;
    default:
      readOpenTag();
      break;
  }
}

void XmlTextParser::readDeclaration() {
  if (text_.lookingAt("!--")) {
    readComment();
  } else if (text_.lookingAtNoCase("!DOCTYPE")) {
    readDocType();
  } else {
    // Other declarations leave nothing in the tree; they are skipped through their first '>'.
    text_.seekChar('>');
    text_.advance(1);
  }
}

void XmlTextParser::readComment() {
  text_.advance(3);
  // Without an end the remaining text counts as comment, so the parse stops and closeUnfinished
  // deals with the elements still open.
  if (!text_.seekAndSkip("-->")) {
    log_.logError("Unclosed comment");
    stopped_ = true;
  }
}

// The '<' was consumed before the dispatch, so it is written by hand and the matching counts one
// bracket as already open. Nested declarations in an internal subset therefore do not end the
// DOCTYPE early. A failure is logged and the parse goes on.
void XmlTextParser::readDocType() {
  docType_.appendChar('<');
  if (!text_.captureToMatching('<', '>', 1, docType_)) log_.logError("Failed to parse DTD");
  docType_.appendChar('\n');
}

void XmlTextParser::readProcessingInstruction() {
  // The space keeps longer names, such as "xml-stylesheet", from passing as the declaration.
  bool declaration = text_.lookingAtNoCase("xml ");
  if (!declaration && !text_.lookingAtNoCase("xml-stylesheet")) {
    // An instruction without its end is dropped: written back, it would swallow the document.
    StringBuffer instruction("<?");
    if (text_.seekAndCopyNoCase("?>", instruction)) {
      piText_.appendSb2(instruction);
      piText_.appendChar('\n');
    }
    return;
  }
  StringBuffer name;
  text_.captureToAnyOf(" \t\r\n/>", name);
  text_.skipChars(whitespace);
  if (text_.currentChar() == '/') text_.advance(1);
  TreeNode* node = TreeNode::createRoot(name.getString());
  if (node == nullptr) return;
  if (declaration) {
    delete pendingProlog_;
    pendingProlog_ = node;
  } else if (!pendingStylesheets_.appendPtr(node)) {
    delete node;
    return;
  }
  parsePrologLineAttr(text_, *node, log_);
}

// Closes the current element without comparing names. When a '<' comes before the '>', the tag is
// logged as broken, but the element is still closed so that the nesting keeps in step, and the '<'
// is left for the next round.
void XmlTextParser::readCloseTag() {
  if (monitor_ != nullptr) {
    bool abort = false;
    monitor_->setAmountDone32(uint32_t(text_.getPosition()), &abort);
  }
  if (!text_.seekCharUnlessStop('>', '<')) {
    log_.logError("Error in closing tag");
    if (current_ != nullptr) log_.logData("error_tag", current_->getTag());
  } else if (text_.atEnd()) {
    stopped_ = true;
    return;
  } else {
    text_.advance(1);
  }
  closeCurrent();
}

// Creates the element, makes it current and reads its attributes. A tag cut off by the end of the
// text within its name creates no element and stops the parse.
void XmlTextParser::readOpenTag() {
  StringBuffer name;
  text_.captureToAnyOf(" \t\r\n/>", name);
  if (text_.atEnd()) {
    stopped_ = true;
    return;
  }
  // The capture does not stop at '<', so the name in "<a<b>" arrives as "a<b" and becomes "ab".
  name.removeChar('<');
  text_.skipChars(whitespace);
  bool selfClosing = false;
  if (text_.currentChar() == '/') {
    selfClosing = true;
    text_.advance(1);
  }
  TreeNode* element =
      current_ != nullptr ? TreeNode::createChild(current_, name.getString()) : TreeNode::createRoot(name.getString());
  // A child that did not end up under current_ belongs to no tree, so it must be deleted here.
  if (element == nullptr || (current_ != nullptr && element->getParent() != current_)) {
    delete element;
    stopped_ = true;
    return;
  }
  current_ = element;
  text_.skipChars(whitespace);
  readAttributes(*element, selfClosing);
  if (text_.currentChar() == '>') text_.advance(1);
  // An element such as "<a/>" has no close tag to come, so it is closed at once; at top level this
  // also finishes the document.
  if (selfClosing) closeCurrent();
}

// Reads name and value pairs and leaves the '>' for the caller. In "<a x="1" y/>" the first round
// adds x with "1", the second adds y with an empty value, and the '/' after it sets selfClosing.
void XmlTextParser::readAttributes(TreeNode& element, bool& selfClosing) {
  while (!text_.atEnd() && text_.currentChar() != '>') {
    StringBuffer name;
    StringBuffer value;
    text_.captureToAnyOf(" \t\r\n=/>", name);
    name.removeChar('"');
    name.removeChar('\'');
    name.removeChar('<');
    text_.skipChars(whitespace);
    if (text_.currentChar() == '=') {
      text_.advance(1);
      text_.skipChars(whitespace);
      char quote = text_.currentChar();
      if (quote == '"' || quote == '\'') {
        text_.advance(1);
        text_.captureToNextChar(quote, value);
      } else {
        text_.captureToAnyOf("\"'", value);
      }
      // Decoding waits until the value is cut out, so a "&quot;" inside it cannot be taken for the
      // closing quote.
      decodeEntities(value, attributeEntities, 5);
      if (text_.currentChar() == '"' || text_.currentChar() == '\'') text_.advance(1);
    }
    // A round that starts at a stray '=' or '/' captures no name and adds nothing.
    if (name.getSize() > 0) element.addAttribute(name.getString(), value.getString());
    text_.skipChars(whitespace);
    if (text_.currentChar() == '/') {
      selfClosing = true;
      text_.advance(1);
      text_.skipChars(whitespace);
    }
  }
}

// Climbs to the parent. A close tag with no element open changes nothing. For a top-level element
// the parent is null, which sends run back to reading outside elements.
void XmlTextParser::closeCurrent() {
  if (current_ == nullptr) return;
  TreeNode* parent = current_->getParent();
  if (parent == nullptr) finishDocument(current_);
  current_ = parent;
}

// Gives the pending prolog parts to the document of top and makes it the result. Since a later
// top-level element replaces an earlier one, the last one wins.
void XmlTextParser::finishDocument(TreeNode* top) {
  TreeInfo* document = top->getTreeInfo();
  if (pendingProlog_ != nullptr) {
    delete document->prolog;
    document->prolog = pendingProlog_;
    // The document owns the node from here on; left set, the pointer would make the destructor
    // free it a second time.
    pendingProlog_ = nullptr;
  }
  transferPointers(pendingStylesheets_, document->stylesheets);
  top->setDocTypeText(docType_.getString());
  top->setExtraPiText(piText_.getString());
  if (result_ != nullptr && result_->checkValid()) delete result_;
  result_ = top;
}

// Settles elements the text never closed. With no finished document the partial tree becomes the
// result, so "<a><b>x" gives a with its child b. After a finished one, as in "<a/><b>", the
// partial tree is deleted and a stays the result.
void XmlTextParser::closeUnfinished() {
  if (current_ == nullptr) return;
  TreeNode* top = current_;
  while (top->getParent() != nullptr) top = top->getParent();
  current_ = nullptr;
  if (result_ == nullptr)
    finishDocument(top);
  else if (top != result_)
    delete top;
}

}  // namespace

bool parseXmlText(ParseEngine& text, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim) {
  if (root == nullptr) return false;
  // Declared before the parser, which keeps a reference to the log for its whole life.
  LogNull noLog;
  XmlTextParser parser(text, log != nullptr ? *log : noLog, monitor, trim);
  *root = parser.run();
  return true;
}

bool parseXmlString(const StringBuffer& text, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim) {
  ParseEngine engine;
  engine.setString(text.getString());
  return parseXmlText(engine, log, monitor, root, trim);
}

// Works like readAttributes, but a '?' also ends a name and is stepped over after a value. For
// version="1.0"?> it adds version with "1.0", skips the '?', leaves the loop at the '>' and moves
// past it.
void parsePrologLineAttr(ParseEngine& text, TreeNode& node, LogBase&) {
  text.skipChars(whitespace);
  while (!text.atEnd() && text.currentChar() != '>') {
    StringBuffer name;
    StringBuffer value;
    text.captureToAnyOf(" \t\r\n=?>", name);
    name.removeChar('"');
    text.skipChars(whitespace);
    if (text.currentChar() == '=') {
      text.advance(1);
      text.skipChars(whitespace);
      bool quoted = false;
      for (char quote : {'"', '\''}) {
        if (text.currentChar() == quote) {
          text.advance(1);
          quoted = true;
        }
      }
      // A quoted value may contain spaces and tabs, while a bare one ends at the first of them. A
      // line break ends both, which confines a missing closing quote to its line.
      text.captureToAnyOf(quoted ? "\"'\r\n" : " \t\"'\r\n", value);
      value.removeChar('"');
      decodeEntities(value, prologEntities, 5);
      for (char quote : {'"', '\''}) {
        if (text.currentChar() == quote) text.advance(1);
      }
    }
    node.addAttribute(name.getString(), value.getString());
    text.skipChars(whitespace);
    if (text.currentChar() == '?') {
      text.advance(1);
      text.skipChars(whitespace);
    }
  }
  text.advance(1);
}

namespace {

constexpr int utf16LittleEndian = 1200;
constexpr int utf16BigEndian = 1201;
constexpr int utf8CodePage = 65001;

bool startsWith(const DataBuffer& bytes, const char* prefix, uint32_t count) {
  return bytes.getSize() >= count && std::memcmp(bytes.getData(), prefix, count) == 0;
}

void replaceContent(DataBuffer& bytes, DataBuffer& converted) {
  bytes.clear();
  bytes.append(converted);
}

// The charset the declaration names, without spaces and in lower case; empty when there is none.
void declaredEncoding(const DataBuffer& bytes, StringBuffer& out) {
  StringBuffer text;
  text.appendN(reinterpret_cast<const char*>(bytes.getData()), int(bytes.getSize()));
  const char* start = stristr(text.getString(), "<?xml");
  if (start == nullptr) return;
  const char* end = std::strchr(start, '>');
  if (end == nullptr) return;
  StringBuffer declaration;
  declaration.appendN(start, int(end - start));
  // With the spaces gone and the letters lowered, one plain search is enough: Encoding =
  // "ISO-8859-1" becomes encoding="iso-8859-1" and yields iso-8859-1.
  declaration.removeChar(' ');
  declaration.toLowerCase();
  char quote = '"';
  const char* value = std::strstr(declaration.getString(), "encoding=\"");
  if (value == nullptr) {
    quote = '\'';
    value = std::strstr(declaration.getString(), "encoding='");
  }
  if (value == nullptr) return;
  // Both search strings are ten characters long, so the one length fits either kind of quote.
  value += std::strlen("encoding=\"");
  const char* close = std::strchr(value, quote);
  // A value without its closing quote leaves out empty, which the caller treats as no declaration.
  if (close != nullptr) out.appendN(value, int(close - value));
}

}  // namespace

// A byte-order mark is tested first and outranks the declaration. Bytes with neither a mark nor a
// usable charset name are left as they are and count as success.
bool convertXmlToUtf8(DataBuffer& bytes, LogBase&, bool& converted) {
  converted = false;
  if (bytes.getSize() == 0) return false;
  int fromCodePage = 0;
  if (startsWith(bytes, "\xFF\xFE", 2))
    fromCodePage = utf16LittleEndian;
  else if (startsWith(bytes, "\xFE\xFF", 2))
    fromCodePage = utf16BigEndian;
  if (fromCodePage != 0) {
    DataBuffer utf8;
    EncodingConvert().EncConvert(fromCodePage, utf8CodePage, bytes.getData(), bytes.getSize(), utf8);
    replaceContent(bytes, utf8);
    converted = true;
    return true;
  }
  // Removing this mark does not count as a conversion: converted stays false, and parseXmlDocument
  // leaves the declared encoding alone.
  if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
    bytes.removeFromStart(3);
    return true;
  }
  StringBuffer charset;
  declaredEncoding(bytes, charset);
  // A page without a conversion would leave nothing of the document.
  if (charset.getSize() == 0 || !isKnownCharsetName(charset.getString()) || charset.equalsIgnoreCase("utf-8") ||
      !EncodingConvert::isConvertiblePage(charsetNameToCodePage(charset.getString())))
    return true;
  DataBuffer utf8;
  EncodingConvert().ChConvert3(charset.getString(), utf8CodePage, bytes.getData(), bytes.getSize(), utf8);
  replaceContent(bytes, utf8);
  converted = true;
  return true;
}

// The conversion happens in place, so the caller's buffer holds the UTF-8 text afterwards.
bool parseXmlDocument(DataBuffer& bytes, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim) {
  if (root == nullptr) return false;
  LogNull noLog;
  bool converted = false;
  // An empty file is no document, whichever entry loaded it.
  if (!convertXmlToUtf8(bytes, log != nullptr ? *log : noLog, converted)) {
    *root = nullptr;
    return false;
  }
  ParseEngine engine(bytes);
  if (!parseXmlText(engine, log, monitor, root, trim)) return false;
  StringBuffer encoding;
  bool declared = false;
  if (converted && *root != nullptr) {
    (*root)->getEncoding(encoding, declared);
    // The declaration still names the charset the bytes came in, which no longer fits the tree. A
    // document that declared no encoding gets none added.
    if (declared) (*root)->setEncoding("utf-8");
  }
  return true;
}

// Only the bytes are converted; a declaration in out keeps the charset name it had, and the caller
// is not told whether a conversion took place.
bool loadXmlFileUtf8(const char* pathUtf8, DataBuffer& out, LogBase& log) {
  bool converted = false;
  return out.loadFileUtf8(pathUtf8, &log) && convertXmlToUtf8(out, log, converted);
}

bool parseXmlFile(const char* pathUtf8, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim) {
  if (root == nullptr) return false;
  LogNull noLog;
  DataBuffer bytes;
  // A failed load returns before root is written, whereas an empty file sets it to null.
  if (!bytes.loadFileUtf8(pathUtf8, log != nullptr ? log : &noLog)) return false;
  return parseXmlDocument(bytes, log, monitor, root, trim);
}
