#pragma once

#include "mail/core/StringBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataBuffer;

// The MIME text of an attached message, kept as written: its own bytes, and the texts of the messages
// attached inside it as pieces at their places, so that each level's bytes are written once however
// deep the messages nest, and copied once more when the whole is wanted.
class AttachedMessageText {
 public:
  // The message's own bytes; pieces are placed at offsets into them.
  StringBuffer& ownText() { return m_own; }
  // The piece's text stands before the own byte at offset, after the pieces placed there before it.
  bool place(int offset, std::unique_ptr<AttachedMessageText> piece);
  uint64_t size() const;
  // Whether the text, read as body text labelled US-ASCII is read, stays as it is: 7-bit text without
  // a zero byte, or 8-bit text that shows itself UTF-8 by a lead byte of the Latin-1 range. Reads the
  // own bytes; what the pieces hold was kept when they were placed. (A piece stands between line ends
  // of the own bytes, so no such pair spans a piece's edge.)
  bool readsAsUsAsciiUnchanged() const;
  // The whole text appended to out; false when out could not grow.
  bool appendTo(StringBuffer& out) const;
  // The whole text handed to bytes, the text left empty; false when memory runs out. The largest piece
  // of own bytes alone takes the rest around it in its own block, which its spare room mostly fits,
  // rather than the whole being copied into a new one.
  bool moveWholeTo(DataBuffer& bytes);
  // Its first count bytes (all of it when shorter) appended to out.
  bool appendPrefixTo(StringBuffer& out, uint64_t count) const;

 private:
  struct Placed {
    int offset;
    std::unique_ptr<AttachedMessageText> piece;
  };
  // What the bytes hold that decides how US-ASCII reads them.
  struct Bytes {
    bool eightBit = false;
    bool zero = false;
    bool latinUtf8Pair = false;
  };
  Bytes bytesHeld() const;
  // The piece without pieces of its own that holds the most bytes; this text when it has no pieces.
  AttachedMessageText* largestLeaf();
  // The whole text but leaf's bytes: what stands before them into before, the rest into after.
  bool appendAround(const AttachedMessageText* leaf, StringBuffer& before, StringBuffer& after, bool& past) const;
  bool surround(const StringBuffer& before, const StringBuffer& after);

  StringBuffer m_own;
  std::vector<Placed> m_pieces;
  Bytes m_piecesHold;
};
