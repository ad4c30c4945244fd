#pragma once

#include "mail/mime/HeaderCodePage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the load of one message text learns about it once, for the parts nested in it to share: where
// the lines that begin with "--" stand (a delimiter can stand nowhere else), where charsets are named, a
// stretch known to hold no pair of line feeds, and the copies of stretches that parts keep as they came.
// Without it every nesting level would search, or copy, the bytes of all the levels inside it again.
class MimeTextIndex {
 public:
  MimeTextIndex(const char* begin, const char* end) : begin_(begin), end_(end) {}
  // The text is a repaired copy: a part that keeps most of it shares the copy instead of making another.
  explicit MimeTextIndex(std::shared_ptr<std::string> repaired)
      : begin_(repaired->data()), end_(repaired->data() + repaired->size()), repaired_(std::move(repaired)) {}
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

  // A copy of the text holding [begin, end), shared with every other part that keeps a stretch of it;
  // at receives where the stretch begins in the copy. Nested stretches thus cost one copy of the
  // outermost, and a stretch of at least half of a repaired text none.
  std::shared_ptr<std::string> keptCopy(const char* begin, const char* end, char*& at);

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
    std::shared_ptr<std::string> copy;
  };
  std::vector<Kept> kept_;
  std::shared_ptr<std::string> repaired_;
};
