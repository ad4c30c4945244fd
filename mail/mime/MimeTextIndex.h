#pragma once

#include "mail/mime/HeaderCodePage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the load of one message text learns about it once, for the parts nested in it to share: where
// the lines that begin with "--" stand (a delimiter can stand nowhere else), where charsets are named, a
// stretch known to hold no pair of line feeds, and the stretches that parts keep as they came.
// Without it every nesting level would search, or copy, the bytes of all the levels inside it again.
class MimeTextIndex {
 public:
  MimeTextIndex(const char* begin, const char* end) : begin_(begin), end_(end) {}
  // The text is a repaired copy: a part that keeps most of it shares the copy instead of making another.
  explicit MimeTextIndex(std::shared_ptr<std::string> repaired);
  // The text's owner keeps it while any part holds a share: every stretch kept is a share of it, never
  // a copy.
  MimeTextIndex(std::shared_ptr<char> text, size_t size)
      : begin_(text.get()), end_(text.get() + size), whole_(std::move(text)) {}
  MimeTextIndex(const MimeTextIndex&) = delete;
  MimeTextIndex& operator=(const MimeTextIndex&) = delete;

  const char* begin() const { return begin_; }
  const char* end() const { return end_; }
  bool covers(const char* begin, const char* end) const { return begin >= begin_ && end <= end_; }

  // The first boundary text at or after from, wholly before end, that stands on a delimiter line of the
  // body starting at body: "--" at the start of a line (or of the body) right before it and the suffix
  // right after it, past blanks when padded. Null when there is none.
  const char* findDelimiter(const char* body, const char* from, const char* end, const std::string& boundary,
                            const std::string& suffix, bool padded);

  bool knownWithoutLineFeedPair(const char* begin, const char* end) const {
    return lineFeedPairFreeBegin_ != nullptr && begin >= lineFeedPairFreeBegin_ && end <= lineFeedPairFreeEnd_;
  }
  // [begin, end) was searched and holds no "\n\n".
  void noteWithoutLineFeedPair(const char* begin, const char* end);

  // The charsets named in [begin, end) (charsetsNamedIn), the text read for them once.
  uint32_t charsetsNamedWithin(const char* begin, const char* end);

  // [begin, end) as it stands in a block shared with every other part that keeps a stretch of it,
  // pointing at the stretch's first byte. Nested stretches thus cost one copy of the outermost, a
  // stretch of at least half of a repaired text none, and a stretch of a text kept by its owner none.
  std::shared_ptr<char> keptCopy(const char* begin, const char* end);
  // The same where it costs no copy; null otherwise.
  std::shared_ptr<char> keptShare(const char* begin, const char* end);

 private:
  void findDashLines();
  const char* delimiterAt(const char* dashes, const char* from, const char* end, const std::string& boundary,
                          const std::string& suffix, bool padded) const;

  const char* begin_;
  const char* end_;
  bool dashLinesFound_ = false;
  std::vector<uint32_t> dashLines_;  // offsets from begin_, ascending
  std::unique_ptr<CharsetNamePlaces> charsetNames_;
  const char* lineFeedPairFreeBegin_ = nullptr;
  const char* lineFeedPairFreeEnd_ = nullptr;
  struct Kept {
    const char* from;  // where the copy's first byte stands in the text
    size_t size;
    std::shared_ptr<char> copy;
  };
  static bool startsAfter(const char* at, const Kept& kept);
  std::vector<Kept> kept_;
  // The text itself, when parts may share it: from the first stretch of at least wholeSharedFrom_
  // bytes on, and for every stretch once one shares it.
  std::shared_ptr<char> whole_;
  size_t wholeSharedFrom_ = 0;
  bool wholeShared_ = false;
};
