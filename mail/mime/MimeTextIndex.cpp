#include "mail/mime/MimeTextIndex.h"

#include <algorithm>
#include <cstring>

namespace {

// The blanks a delimiter line may carry after its boundary (transport padding).
const char* pastBlanks(const char* at, const char* end) {
  while (at < end && (*at == ' ' || *at == '\t')) ++at;
  return at;
}

bool startsWith(const char* at, const char* end, const std::string& text) {
  return static_cast<size_t>(end - at) >= text.size() && std::equal(text.begin(), text.end(), at);
}

const char* findByte(const char* from, const char* end, char byte) {
  return from < end ? static_cast<const char*>(std::memchr(from, byte, static_cast<size_t>(end - from))) : nullptr;
}

}  // namespace

bool MimeTextIndex::startsAfter(const char* at, const Kept& kept) { return at < kept.from; }

const char* MimeTextIndex::findDelimiter(const char* body, const char* from, const char* end,
                                         const std::string& boundary, const std::string& suffix, bool padded) {
  // The body's first line may begin with the dashes without a line feed before it.
  if (const char* found = delimiterAt(body, from, end, boundary, suffix, padded)) return found;
  findDashLines();
  const char* firstDashes = std::max(body + 1, from - 2);
  auto line = std::lower_bound(dashLines_.begin(), dashLines_.end(), static_cast<uint32_t>(firstDashes - begin_));
  for (; line != dashLines_.end() && begin_ + *line + 2 < end; ++line) {
    if (const char* found = delimiterAt(begin_ + *line, from, end, boundary, suffix, padded)) return found;
  }
  return nullptr;
}

const char* MimeTextIndex::delimiterAt(const char* dashes, const char* from, const char* end,
                                       const std::string& boundary, const std::string& suffix, bool padded) const {
  const char* found = dashes + 2;
  if (found < from || end - dashes < 2 || dashes[0] != '-' || dashes[1] != '-' || !startsWith(found, end, boundary))
    return nullptr;
  const char* after = found + boundary.size();
  return startsWith(padded ? pastBlanks(after, end) : after, end, suffix) ? found : nullptr;
}

// One pass over the text, jumping from a dash to the next line: lines of encoded data hold no dash and
// cost one byte search each.
void MimeTextIndex::findDashLines() {
  if (dashLinesFound_) return;
  dashLinesFound_ = true;
  for (const char* at = begin_; at < end_;) {
    const char* dash = findByte(at, end_, '-');
    if (dash == nullptr) break;
    if ((dash == begin_ || dash[-1] == '\n') && end_ - dash >= 2 && dash[1] == '-')
      dashLines_.push_back(static_cast<uint32_t>(dash - begin_));
    const char* lineEnd = findByte(dash, end_, '\n');
    if (lineEnd == nullptr) break;
    at = lineEnd + 1;
  }
}

void MimeTextIndex::noteWithoutLineFeedPair(const char* begin, const char* end) {
  if (knownWithoutLineFeedPair(begin, end)) return;
  lineFeedPairFreeBegin_ = begin;
  lineFeedPairFreeEnd_ = end;
}

MimeTextIndex::MimeTextIndex(std::shared_ptr<std::string> repaired)
    : begin_(repaired->data()),
      end_(repaired->data() + repaired->size()),
      whole_(repaired, &(*repaired)[0]),
      wholeSharedFrom_((repaired->size() + 1) / 2) {}

std::shared_ptr<char> MimeTextIndex::keptCopy(const char* begin, const char* end) {
  if (std::shared_ptr<char> shared = keptShare(begin, end)) return shared;
  auto copy = std::make_shared<std::string>(begin, end);
  std::shared_ptr<char> start(copy, &(*copy)[0]);
  kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), begin, startsAfter), Kept{begin, copy->size(), start});
  return start;
}

// Parts are loaded in the order of the text, an enclosing part before the parts inside it: the copies
// are made in order of their starts, and the one that can hold a stretch is the last to start before it.
std::shared_ptr<char> MimeTextIndex::keptShare(const char* begin, const char* end) {
  if (whole_ != nullptr && (wholeShared_ || static_cast<size_t>(end - begin) >= wholeSharedFrom_)) {
    wholeShared_ = true;
    return std::shared_ptr<char>(whole_, whole_.get() + (begin - begin_));
  }
  auto after = std::upper_bound(kept_.begin(), kept_.end(), begin, startsAfter);
  if (after == kept_.begin()) return nullptr;
  const Kept& holder = *(after - 1);
  if (end > holder.from + holder.size) return nullptr;
  return std::shared_ptr<char>(holder.copy, holder.copy.get() + (begin - holder.from));
}

uint32_t MimeTextIndex::charsetsNamedWithin(const char* begin, const char* end) {
  if (charsetNames_ == nullptr) charsetNames_ = std::make_unique<CharsetNamePlaces>(begin_, end_);
  return charsetNames_->namedWithin(begin, end);
}
