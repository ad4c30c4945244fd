/*
 * Stores a text as a tree, own bytes with child texts at offsets into them, and measures, copies
 * or hands over the whole. The walks that write text are recursive and alternate between a stretch
 * of own bytes and the next child, so children must be placed in ascending order of offset.
 * Handing the whole over empties the tree, after one leaf's block has taken in all the rest.
 */
#include "mail/mime/AttachedMessageText.h"

#include "mail/core/DataBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

bool AttachedMessageText::place(int offset, std::unique_ptr<AttachedMessageText> piece) {
  // Read before the move, which leaves piece null. The flags are merged only after push_back
  // succeeds, so a failed call leaves this text as it was, though the piece is gone.
  const Bytes held = piece->bytesHeld();
  try {
    m_pieces.push_back({offset, std::move(piece)});
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_piecesHold.eightBit = m_piecesHold.eightBit || held.eightBit;
  m_piecesHold.zero = m_piecesHold.zero || held.zero;
  m_piecesHold.latinUtf8Pair = m_piecesHold.latinUtf8Pair || held.latinUtf8Pair;
  return true;
}

uint64_t AttachedMessageText::size() const {
  uint64_t total = uint64_t(m_own.getSize());
  for (const Placed& placed : m_pieces) total += placed.piece->size();
  return total;
}

AttachedMessageText::Bytes AttachedMessageText::bytesHeld() const {
  const auto* own = reinterpret_cast<const uint8_t*>(m_own.getString());
  const size_t size = size_t(m_own.getSize());
  // Passes without an early exit, so that the loops run over whole words at a time.
  uint8_t high = 0;
  uint8_t zero = 0;
  for (size_t i = 0; i < size; ++i) {
    high |= own[i] & 0x80;
    zero |= own[i] == 0;
  }
  uint8_t pair = 0;
  if (high != 0) {
    // The bytes C3 A9 set pair, E2 82 AC do not. The bound i + 1 < size keeps the look ahead
    // inside the text.
    for (size_t i = 0; i + 1 < size; ++i) pair |= (own[i] == 0xC2 || own[i] == 0xC3) && own[i + 1] >= 0x80;
  }
  Bytes held = m_piecesHold;
  held.eightBit = held.eightBit || high != 0;
  held.zero = held.zero || zero != 0;
  held.latinUtf8Pair = held.latinUtf8Pair || pair != 0;
  return held;
}

bool AttachedMessageText::readsAsUsAsciiUnchanged() const {
  const Bytes held = bytesHeld();
  // With C3 A9 present the answer is true even beside a zero byte; in pure 7-bit text one zero
  // byte makes it false.
  return held.eightBit ? held.latinUtf8Pair : !held.zero;
}

bool AttachedMessageText::appendTo(StringBuffer& out) const {
  int written = 0;
  for (const Placed& placed : m_pieces) {
    // With pieces at 40, 40 and 70 in 100 own bytes, the own stretches are 40, 0 and 30 bytes,
    // then 30 after the loop.
    if (!out.appendN(m_own.getString() + written, placed.offset - written) || !placed.piece->appendTo(out))
      return false;
    written = placed.offset;
  }
  return out.appendN(m_own.getString() + written, m_own.getSize() - written);
}

bool AttachedMessageText::moveWholeTo(DataBuffer& bytes) {
  AttachedMessageText* leaf = largestLeaf();
  StringBuffer before;
  StringBuffer after;
  bool past = false;
  if (leaf != this && (!appendAround(leaf, before, after, past) || !leaf->surround(before, after))) return false;
  int length = 0;
  char* block = leaf->m_own.releaseData(&length);
  bytes.takeData(reinterpret_cast<uint8_t*>(block), uint32_t(length));
  // The leaf may live inside m_pieces, so the pieces go only after its block has been released.
  m_own.clear();
  m_pieces.clear();
  m_piecesHold = Bytes();
  return true;
}

AttachedMessageText* AttachedMessageText::largestLeaf() {
  AttachedMessageText* largest = m_pieces.empty() ? this : nullptr;
  for (Placed& placed : m_pieces) {
    AttachedMessageText* leaf = placed.piece->largestLeaf();
    // The first leaf replaces the null, so a result is certain; among equals the earlier one
    // stays.
    if (largest == nullptr || leaf->m_own.getSize() > largest->m_own.getSize()) largest = leaf;
  }
  return largest;
}

bool AttachedMessageText::appendAround(const AttachedMessageText* leaf, StringBuffer& before, StringBuffer& after,
                                       bool& past) const {
  if (this == leaf) {
    past = true;
    return true;
  }
  int written = 0;
  for (const Placed& placed : m_pieces) {
    // The whole recursion shares past, which flips at the leaf: own bytes "AB" with the leaf at
    // offset 1 put "A" into before and "B" into after.
    if (!(past ? after : before).appendN(m_own.getString() + written, placed.offset - written) ||
        !placed.piece->appendAround(leaf, before, after, past))
      return false;
    written = placed.offset;
  }
  return (past ? after : before).appendN(m_own.getString() + written, m_own.getSize() - written);
}

bool AttachedMessageText::surround(const StringBuffer& before, const StringBuffer& after) {
  const int size = m_own.getSize();
  const int count = before.getSize();
  if (!m_own.expectNumBytes(count + after.getSize()) || !m_own.appendCharN(' ', count)) return false;
  // Taken after the growth, which may move the block. With count 3 and size 10, bytes 0 to 9 shift
  // to 3 to 12; the ranges overlap, hence memmove.
  char* own = m_own.charAt(0);
  std::memmove(own + count, own, size_t(size));
  std::memcpy(own, before.getString(), size_t(count));
  return m_own.appendSb2(after);
}

bool AttachedMessageText::appendPrefixTo(StringBuffer& out, uint64_t count) const {
  // The size out must reach. For own bytes "abcdef", a piece "XY" at 4 and count 5, "abcd" is
  // copied, the piece is asked for 1 byte, and "abcdX" results.
  const int end = out.getSize() + int(std::min<uint64_t>(count, size()));
  auto ownUpTo = [&](int from, int to) {
    return out.appendN(m_own.getString() + from, std::min(to, from + end - out.getSize()) - from);
  };
  int written = 0;
  for (const Placed& placed : m_pieces) {
    if (out.getSize() == end) return true;
    if (!ownUpTo(written, placed.offset) || !placed.piece->appendPrefixTo(out, uint64_t(end - out.getSize())))
      return false;
    written = placed.offset;
  }
  return out.getSize() == end || ownUpTo(written, m_own.getSize());
}
