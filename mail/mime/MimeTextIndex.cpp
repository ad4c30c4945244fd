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

// Parts are loaded in the order of the text, an enclosing part before the parts inside it: the copies
// are made in order of their starts, and the one that can hold a stretch is the last to start before it.
std::shared_ptr<std::string> MimeTextIndex::keptCopy(const char* begin, const char* end, char*& at) {
  auto after = std::upper_bound(kept_.begin(), kept_.end(), begin,
                                [](const char* from, const Kept& kept) { return from < kept.from; });
  if (after != kept_.begin()) {
    const Kept& holder = *(after - 1);
    if (end <= holder.from + holder.copy->size()) {
      at = &(*holder.copy)[static_cast<size_t>(begin - holder.from)];
      return holder.copy;
    }
  }
  if (repaired_ != nullptr && kept_.empty() && 2 * (end - begin) >= end_ - begin_) {
    kept_.push_back(Kept{begin_, repaired_});
    at = &(*repaired_)[static_cast<size_t>(begin - begin_)];
    return repaired_;
  }
  auto inserted = kept_.insert(after, Kept{begin, std::make_shared<std::string>(begin, end)});
  at = &(*inserted->copy)[0];
  return inserted->copy;
}

uint32_t MimeTextIndex::charsetsNamedWithin(const char* begin, const char* end) {
  if (charsetNames_ == nullptr) charsetNames_ = std::make_unique<CharsetNamePlaces>(begin_, end_);
  return charsetNames_->namedWithin(begin, end);
}
