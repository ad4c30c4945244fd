#include "app/sources/MboxSplitter.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const BYTE kFrom[] = {'F', 'r', 'o', 'm', ' '};
const size_t kFromLength = sizeof(kFrom);
// Room the quick acceptance looks at after a candidate.
const size_t kQuickAcceptanceSpan = 25;

bool IsLineEnd(BYTE byte) { return byte == '\n' || byte == '\r'; }

bool Contains(const BYTE* bytes, size_t count, const char* pattern) {
  const size_t length = std::strlen(pattern);
  for (size_t i = 0; i + length <= count; ++i) {
    if (std::memcmp(bytes + i, pattern, length) == 0) return true;
  }
  return false;
}

// The first index in [from, end), from 1 on, of an "F" that begins a line;
// end when there is none. The runtime's byte search under Wine looks at one
// byte at a time, and a mailbox is almost all bytes that start no line: the
// search looks at sixteen at once, each beside the byte before it.
size_t FindLineStartF(const BYTE* data, size_t from, size_t end) {
  size_t at = std::max<size_t>(from, 1);
#if defined(__SSE2__)
  const __m128i letter = _mm_set1_epi8('F');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  for (; at + 16 <= end; at += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at - 1));
    const __m128i lineEnds = _mm_or_si128(_mm_cmpeq_epi8(before, lineFeed), _mm_cmpeq_epi8(before, carriageReturn));
    const int starts = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, letter), lineEnds));
    if (starts != 0) return at + static_cast<size_t>(__builtin_ctz(starts));
  }
  for (; at < end; ++at) {
    if (data[at] == 'F' && IsLineEnd(data[at - 1])) return at;
  }
#else
  while (at < end) {
    const void* found = std::memchr(data + at, 'F', end - at);
    if (found == nullptr) break;
    at = static_cast<const BYTE*>(found) - data;
    if (IsLineEnd(data[at - 1])) return at;
    ++at;
  }
#endif
  return end;
}

}  // namespace

MboxSplitter::MboxSplitter(const CString& clientKey, bool brokenMailbox, DWORD blockSize)
    : m_rules(clientKey), m_broken(brokenMailbox), m_blockSize(blockSize) {}

SplitResult MboxSplitter::Split(CFile64& mailbox, MessageSink& sink) {
  m_size = 0;
  m_windowStart = 0;
  m_delivered = 0;
  m_scan = 0;
  m_atEnd = false;
  LONGLONG messageStart = 0;
  mailbox.Seek(0, FILE_BEGIN);
  // The first block, read before any byte is delivered, tells the sink
  // how the lines end.
  ReadBlock(mailbox, sink);
  sink.OnLineEnd(FindMailboxLineEnd(m_window.data(), m_size));

  for (;;) {
    size_t candidate = 0;
    size_t lineEnd = 0;
    if (!FindCandidate(candidate)) {
      // A "From " may begin in the last bytes and end in the next block.
      const size_t open = m_size >= kFromLength ? m_size - (kFromLength - 1) : 0;
      m_scan = std::max(m_scan, open);
      if (m_atEnd) break;
      if (!ReadBlock(mailbox, sink)) return SplitResult::Stopped;
      continue;
    }
    const bool lineComplete = FindLineEnd(candidate, lineEnd);
    const bool needsMore = !lineComplete || (m_rules.HasQuickAcceptance() && candidate + kQuickAcceptanceSpan > m_size);
    if (needsMore && !m_atEnd && m_size - candidate <= kMaxStartLine) {
      m_scan = candidate;
      if (!ReadBlock(mailbox, sink)) return SplitResult::Stopped;
      continue;
    }
    // A "From " line the file ends inside, with no line end, is the last
    // message's tail, not a message of its own.
    if (!lineComplete || lineEnd - candidate > kMaxStartLine) {
      m_scan = candidate + 1;
      continue;
    }
    if (IsMessageStart(candidate, lineEnd)) {
      const LONGLONG start = m_windowStart + static_cast<LONGLONG>(candidate);
      if (!Deliver(candidate, sink) || !sink.OnMessageEnd(messageStart, start)) return SplitResult::Stopped;
      messageStart = start;
    }
    m_scan = lineEnd;
  }

  const LONGLONG end = m_windowStart + static_cast<LONGLONG>(m_size);
  if (!Deliver(m_size, sink)) return SplitResult::Stopped;
  m_openMessageStart = messageStart;
  m_readEnd = end;
  if (end < mailbox.GetLength()) return SplitResult::ReadFailed;
  if (end > messageStart && !sink.OnMessageEnd(messageStart, end)) return SplitResult::Stopped;
  return SplitResult::Finished;
}

bool MboxSplitter::FindCandidate(size_t& candidate) const {
  const BYTE* const data = m_window.data();
  if (m_size < kFromLength) return false;
  const size_t last = m_size - (kFromLength - 1);
  // The file's own first line is the first message's, never a candidate.
  for (size_t at = m_scan; (at = FindLineStartF(data, at, last)) < last; ++at) {
    if (std::memcmp(data + at, kFrom, kFromLength) == 0) {
      candidate = at;
      return true;
    }
  }
  return false;
}

bool MboxSplitter::FindLineEnd(size_t candidate, size_t& lineEnd) const {
  const BYTE* const data = m_window.data();
  for (size_t i = candidate + kFromLength; i < m_size; ++i) {
    if (IsLineEnd(data[i])) {
      lineEnd = i;
      return true;
    }
  }
  lineEnd = m_size;
  return false;
}

bool MboxSplitter::IsMessageStart(size_t candidate, size_t lineEnd) const {
  if (!m_rules.SplitsMailboxes()) return false;
  if (m_broken) return true;
  const BYTE* const tail = m_window.data() + candidate;
  const size_t tailLength = m_size - candidate;
  if (m_rules.HasQuickAcceptance()) {
    // The index of the line feed, which a CR LF line has one byte later.
    size_t lineFeed = lineEnd - candidate;
    if (lineFeed + 1 < tailLength && tail[lineFeed] == '\r' && tail[lineFeed + 1] == '\n') ++lineFeed;
    const size_t span = std::min(tailLength, kQuickAcceptanceSpan);
    if (lineFeed < 10 && (Contains(tail, span, "Return-Path:") || Contains(tail, span, "X-Mozilla-Status:"))) {
      return true;
    }
  }
  return m_rules.IsMessageStartLine(WidenBytes(tail, lineEnd - candidate));
}

bool MboxSplitter::Deliver(size_t index, MessageSink& sink) {
  if (index > m_delivered && !sink.OnMessageBytes(m_window.data() + m_delivered, index - m_delivered)) {
    return false;
  }
  m_delivered = std::max(m_delivered, index);
  return true;
}

bool MboxSplitter::ReadBlock(CFile64& mailbox, MessageSink& sink) {
  // Keep the byte before the scan point: it tells whether a line starts there.
  const size_t keep = m_scan > 0 ? m_scan - 1 : 0;
  if (!Deliver(keep, sink)) return false;
  if (keep > 0) std::memmove(m_window.data(), m_window.data() + keep, m_size - keep);
  m_size -= keep;
  m_windowStart += static_cast<LONGLONG>(keep);
  m_delivered -= keep;
  m_scan -= keep;

  // The window only grows: a resize on every block would clear it first.
  if (m_window.size() < m_size + m_blockSize) m_window.resize(m_size + m_blockSize);
  const DWORD read = mailbox.Read(m_window.data() + m_size, m_blockSize);
  m_size += read;
  if (read == 0) m_atEnd = true;
  return true;
}
