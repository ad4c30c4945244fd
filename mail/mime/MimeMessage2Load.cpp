#include "mail/mime/MimeMessage2.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/mime/MimeTextIndex.h"
#include "mail/mime/MimeTextSearch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int largestHeaderOnlyText = 20000000;

void logInfo(LogBase& log, bool verbose, const char* text) {
  if (verbose) log.logInfo(text);
}

// The bytes of [begin, end) but its CRs.
void appendWithoutCrs(std::string& out, const char* begin, const char* end) {
  for (const char* cr;
       (cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<size_t>(end - begin)))) != nullptr;) {
    out.append(begin, cr);
    begin = cr + 1;
  }
  out.append(begin, end);
}

#if defined(__SSE2__)
// Text without a CR with a CR written before every LF, sixteen bytes at a time: each block is stored
// whole, and where it holds a LF the output goes on from right after the CR LF written there.
std::string withCrBeforeEveryLineFeed(const char* begin, const char* end) {
  const __m128i lineFeed = _mm_set1_epi8('\n');
  auto lineFeedsIn = [&lineFeed](const char* at) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lineFeed)));
  };
  // Counted a byte lane at a time: each lane adds one for every line feed it sees, and the lanes are
  // summed before one of them can pass 255.
  size_t lineFeeds = 0;
  const char* c = begin;
  while (end - c >= 16) {
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && end - c >= 16; ++round, c += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lineFeed));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    lineFeeds += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
  lineFeeds += static_cast<size_t>(std::count(c, end, '\n'));
  std::string out(static_cast<size_t>(end - begin) + lineFeeds, '\0');
  // The room left is never less than the bytes left to read.
  char* to = &out[0];
  for (c = begin; end - c >= 16;) {
    const unsigned found = lineFeedsIn(c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(c)));
    if (found == 0) {
      c += 16;
      to += 16;
      continue;
    }
    const int before = __builtin_ctz(found);
    to[before] = '\r';
    to[before + 1] = '\n';
    to += before + 2;
    c += before + 1;
  }
  for (; c != end; ++c) {
    if (*c == '\n') *to++ = '\r';
    *to++ = *c;
  }
  return out;
}
#endif

// Every CR removed, then every LF written CR LF; the bytes between line
// feeds go over a line at a time.
std::string withCrLfLineEnds(const char* begin, const char* end) {
  // Text of bare line feeds, the most common, is not searched for carriage returns line by line.
  const bool hasCrs = std::memchr(begin, '\r', static_cast<size_t>(end - begin)) != nullptr;
#if defined(__SSE2__)
  if (!hasCrs) return withCrBeforeEveryLineFeed(begin, end);
#endif
  std::string out;
  out.reserve(static_cast<size_t>(end - begin) + static_cast<size_t>(end - begin) / 16);
  for (const char* c = begin; c != end;) {
    const char* lineFeed = static_cast<const char*>(std::memchr(c, '\n', static_cast<size_t>(end - c)));
    if (hasCrs)
      appendWithoutCrs(out, c, lineFeed != nullptr ? lineFeed : end);
    else
      out.append(c, lineFeed != nullptr ? lineFeed : end);
    if (lineFeed == nullptr) break;
    out.append("\r\n", 2);
    c = lineFeed + 1;
  }
  return out;
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The text being parsed: the caller's, or a repaired copy of it, with the index of the text it lies in
// (shared with the enclosing part when the text is a stretch of that part's text).
class MimeText {
 public:
  MimeText(const char* text, int length, MimeTextIndex* shared) : begin_(text), end_(text + length) {
    if (shared != nullptr && shared->covers(begin_, end_)) {
      index_ = shared;
    } else {
      ownIndex_ = std::make_unique<MimeTextIndex>(begin_, end_);
      index_ = ownIndex_.get();
    }
  }

  const char* begin() const { return begin_; }
  const char* end() const { return end_; }
  MimeTextIndex& index() { return *index_; }
  // The first occurrence before the first zero byte, where the text ends as a C text. Searched up to
  // the occurrence only, so that finding a header's end costs the header's length.
  const char* find(const std::string& pattern) const { return beforeZero(findIn(begin_, end_, pattern), pattern); }
  const char* findLineFeedPair() {
    if (index_->knownWithoutLineFeedPair(begin_, end_)) return nullptr;
    const std::string pair = "\n\n";
    const char* found = findIn(begin_, end_, pair);
    if (found == nullptr) index_->noteWithoutLineFeedPair(begin_, end_);
    return beforeZero(found, pair);
  }
  void replace(std::string repaired) {
    ownIndex_ = std::make_unique<MimeTextIndex>(std::make_shared<std::string>(std::move(repaired)));
    index_ = ownIndex_.get();
    begin_ = index_->begin();
    end_ = index_->end();
  }
  // Every line feed then follows a carriage return: the parts inside need not look for a pair again.
  void replaceWithCrLfLineEnds(const char* begin, const char* end) {
    replace(withCrLfLineEnds(begin, end));
    index_->noteWithoutLineFeedPair(begin_, end_);
  }

 private:
  const char* beforeZero(const char* found, const std::string& pattern) const {
    if (found == nullptr) return nullptr;
    return std::memchr(begin_, 0, static_cast<size_t>(found - begin_) + pattern.size()) == nullptr ? found : nullptr;
  }

  const char* begin_;
  const char* end_;
  MimeTextIndex* index_ = nullptr;
  std::unique_ptr<MimeTextIndex> ownIndex_;
};

// Repairs line ends where needed and returns where the header ends; null when it does not.
const char* findHeaderEnd(MimeText& text, bool fromText, LogBase& log, bool verbose) {
  const char* received = text.begin();
  const char* receivedEnd = text.end();
  // Text of bare line feeds has none of the carriage-return patterns looked
  // for below, each a search of the whole text: it goes straight to the
  // conversion its pair of line feeds leads to.
  if (std::memchr(received, '\r', static_cast<size_t>(receivedEnd - received)) == nullptr &&
      text.findLineFeedPair() != nullptr) {
    if (fromText) logInfo(log, verbose, "Double CRLF not found, but found double-LF");
    logInfo(log, verbose, "Found LFLF, converting to CRLF");
    text.replaceWithCrLfLineEnds(received, receivedEnd);
    return text.find("\r\n\r\n");
  }
  const char* headerEnd = nullptr;
  if (receivedEnd - received >= 2 && received[0] == '\r' && received[1] == '\n') {
    headerEnd = received;
    logInfo(log, verbose, "MIME is missing initial header because it begins with CRLF");
  } else {
    headerEnd = text.find("\r\n\r\n");
  }
  const char* doubleLf = fromText ? text.findLineFeedPair() : nullptr;
  if (doubleLf != nullptr && headerEnd == nullptr) {
    logInfo(log, verbose, "Double CRLF not found, but found double-LF");
    if (findIn(received, doubleLf, "\r\n") != nullptr) {
      logInfo(log, verbose, "Also found CRLF.  The MIME contains a mixture of bare-LF's and CRLF's");
      headerEnd = doubleLf;
    }
  }
  if (headerEnd != nullptr && doubleLf != nullptr) {
    logInfo(log, verbose, "Converting all line endings to CRLF.");
    text.replaceWithCrLfLineEnds(received, receivedEnd);
    return text.find("\r\n\r\n");
  }
  if (headerEnd != nullptr) return headerEnd;
  const struct {
    const char* pattern;
    const char* message;
  } oddEnds[] = {{"\r\n\r\r\n", "Found CRLFCRCRLF."}, {"\r\n\r", "Found CRLFCR."}, {"\n\r\n", "Found LFCRLF."}};
  for (const auto& odd : oddEnds) {
    if ((headerEnd = text.find(odd.pattern)) != nullptr) {
      logInfo(log, verbose, odd.message);
      return headerEnd;
    }
  }
  if (text.findLineFeedPair() != nullptr) {
    logInfo(log, verbose, "Found LFLF, converting to CRLF");
    text.replaceWithCrLfLineEnds(received, receivedEnd);
    return text.find("\r\n\r\n");
  }
  logInfo(log, verbose, "Found CRCRLF. Fixing..");
  std::string original(received, receivedEnd);
  text.replace(replacedAll(replacedAll(original, "\r\r\r\n", "\r\n"), "\r\r\n", "\r\n"));
  if ((headerEnd = text.find("\r\n\r\n")) != nullptr || original.find("\r\r") == std::string::npos) return headerEnd;
  logInfo(log, verbose, "Found CRCR.");
  text.replace(replacedAll(original, "\r", "\r\n"));
  return text.find("\r\n\r\n");
}

// A header field line: a name of visible characters, blanks allowed only before its colon.
bool isFieldLine(const char* line, const char* end) {
  const char* name = line;
  while (name<end&& * name> ' ' && *name < 0x7F && *name != ':') ++name;
  const char* colon = name;
  while (colon < end && (*colon == ' ' || *colon == '\t')) ++colon;
  return name != line && colon < end && *colon == ':';
}

bool isMboxSeparator(const char* line, const char* end) {
  return end - line >= 5 && std::equal(line, line + 5, "From ");
}

// The first line of [begin, end) that is neither a field, the continuation of one nor an mbox separator;
// null when there is none.
const char* firstBodyLine(const char* begin, const char* end) {
  end = textEnd(begin, end);
  bool inField = false;
  for (const char* line = begin; line < end;) {
    const char* lineEnd = std::find(line, end, '\n');
    const char* lineText = lineEnd != line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    bool continuation = inField && (*line == ' ' || *line == '\t');
    if (isFieldLine(line, lineText))
      inField = true;
    else if (!continuation && !isMboxSeparator(line, lineText))
      return line;
    line = lineEnd == end ? end : lineEnd + 1;
  }
  return nullptr;
}

}  // namespace

bool MimeMessage2::loadMimeSb(const StringBuffer& source, LogBase& log, bool utf8, bool verbose) {
  return LoadMimeComplete2(source.getString(), source.getSize(), true, log, utf8, verbose);
}

bool MimeMessage2::loadMimeDb(const DataBuffer& source, LogBase& log, bool verbose) {
  return LoadMimeComplete2(reinterpret_cast<const char*>(source.getData()), static_cast<int>(source.getSize()), false,
                           log, false, verbose);
}

bool MimeMessage2::LoadMimeComplete2(const char* text, int length, bool fromText, LogBase& log, bool utf8,
                                     bool verbose) {
  return loadAtDepth(text, length, fromText, log, utf8, verbose, 0, nullptr);
}

bool MimeMessage2::loadWithAttachedMessages(const char* text, int length, bool fromText, LogBase& log, bool verbose) {
  m_readsAttachedMessages = true;
  return loadAtDepth(text, length, fromText, log, false, verbose, 0, nullptr);
}

bool MimeMessage2::loadWithAttachedMessages(std::shared_ptr<DataBuffer> bytes, LogBase& log, bool verbose) {
  m_readsAttachedMessages = true;
  const int length = static_cast<int>(bytes->getSize());
  std::shared_ptr<char> text(bytes, reinterpret_cast<char*>(bytes->getData()));
  MimeTextIndex index(text, static_cast<size_t>(length));
  return loadAtDepth(text.get(), length, false, log, false, verbose, 0, &index);
}

bool MimeMessage2::loadAtDepth(const char* text, int length, bool fromText, LogBase& log, bool utf8, bool verbose,
                               int depth, MimeTextIndex* enclosing) {
  clear();
  if (text == nullptr) return false;
  LogContextScope context(log, "LoadMimeComplete2", verbose);
  MimeText mime(text, length < 0 ? 0 : length, enclosing);
  const char* headerEnd = findHeaderEnd(mime, fromText, log, verbose);
  if (headerEnd != nullptr) {
    logInfo(log, verbose, "Found end-of-header.");
    if (const char* bodyLine = firstBodyLine(mime.begin(), headerEnd)) {
      loadHeaderAndBody(mime.begin(), bodyLine, mime.end(), fromText, log, utf8, verbose, depth, mime.index());
      return true;
    }
    if (headerEnd != mime.begin()) {
      parseHeaderOf(mime.begin(), headerEnd, mime.end(), log, verbose, mime.index());
      cacheHeaderFields();
    }
    // Past the line end of the last field and the empty line; an empty header is that line alone, and a
    // blank line after it is the body's own.
    const int lineEnds = headerEnd == mime.begin() ? 1 : 2;
    const char* body = headerEnd;
    for (int skipped = 0; skipped < lineEnds && mime.end() - body >= 2 && body[0] == '\r' && body[1] == '\n'; ++skipped)
      body += 2;
    parseBodyAt(body, mime.end(), fromText, log, utf8, verbose, depth, mime.index());
    return true;
  }
  logInfo(log, verbose, "End-of-header not found.");
  if (mime.end() - mime.begin() >= 2 && mime.begin()[0] == '\r' && mime.begin()[1] == '\n') {
    logInfo(log, verbose, "Parsing MIME assuming an empty header.  The default content-type is text/plain.");
    m_header.ParseMimeHeader("Content-Type: text/plain", log, verbose);
    cacheHeaderFields();
    setBodyConverted(mime.begin(), static_cast<int>(mime.end() - mime.begin()), m_charset, true);
    return true;
  }
  if (const char* bodyLine = firstBodyLine(mime.begin(), mime.end())) {
    loadHeaderAndBody(mime.begin(), bodyLine, mime.end(), fromText, log, utf8, verbose, depth, mime.index());
    return true;
  }
  logInfo(log, verbose, "Assuming the entire MIME message is a header with no body.");
  if (mime.end() - mime.begin() > largestHeaderOnlyText) {
    log.logError("Header larger than 20MB?  This cannot be MIME...");
    clear();
    return false;
  }
  parseHeaderOf(mime.begin(), mime.end(), mime.end(), log, verbose, mime.index());
  cacheHeaderFields();
  return true;
}

// A line that is no header field ends the header without a blank line: that line starts the body.
void MimeMessage2::loadHeaderAndBody(const char* begin, const char* bodyLine, const char* end, bool fromText,
                                     LogBase& log, bool utf8, bool verbose, int depth, MimeTextIndex& index) {
  logInfo(log, verbose, "Header ends at a line that is no header field; that line begins the body.");
  if (bodyLine != begin) {
    parseHeaderOf(begin, bodyLine, end, log, verbose, index);
    cacheHeaderFields();
  }
  parseBodyAt(bodyLine, end, fromText, log, utf8, verbose, depth, index);
}

void MimeMessage2::parseBodyAt(const char* body, const char* end, bool fromText, LogBase& log, bool utf8, bool verbose,
                               int depth, MimeTextIndex& index) {
  if (body >= end) return;
  std::string encoding(m_encoding.getString());
  parseMimeBody(encoding.c_str(), body, static_cast<int>(end - body), fromText, log, utf8, verbose, depth, index);
}

// The header parser reads a C text: it gets its own copy, ended at the header so that it never reads
// into a neighbouring part. Only an 8-bit header also sees its body, where a charset may be named; the
// body is read where it stands, not copied.
void MimeMessage2::parseHeaderOf(const char* begin, const char* headerEnd, const char* end, LogBase& log, bool verbose,
                                 MimeTextIndex& index) {
  std::string header(begin, textEnd(begin, headerEnd));
  bool eightBit = std::any_of(header.begin(), header.end(), [](char c) { return (c & 0x80) != 0; });
  header += "\r\n\r\n";
  if (eightBit)
    m_header.parseMimeHeaderBefore(
        header.c_str(), [&] { return index.charsetsNamedWithin(headerEnd, textEnd(headerEnd, end)); }, log, verbose);
  else
    m_header.ParseMimeHeader(header.c_str(), log, verbose);
}
