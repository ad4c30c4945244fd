/*
 * Decodes raw deflate as a state machine that can pause wherever its input ends. inflate appends
 * new bytes to ring_ and calls runStep until the final block is over; a step handles one header, a
 * stored copy or a run of symbols and sets state_ for the next one. A step that runs dry reports
 * through outOfInput where to resume, and inflate rewinds ring_ there so that a later call can
 * repeat it. Decoded bytes go to window_, which is both the output buffer emptied by writeWindow
 * and the history that copyMatch reads from. reset has to come before another stream.
 */
#include "mail/core/InflateState2.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/Output.h"

#include <cstring>

namespace {

// With 5000 bytes left, copyStored waits until the ring holds them all; with 4095 left it copies
// whatever has arrived.
constexpr uint32_t storedWaitThreshold = 4096;
constexpr uint32_t dataBufferMinimumInput = 4096;
// Index widths asked of buildHuffmanTable: 9 bits make a first level of 512 entries, and longer
// codes continue in sub-tables.
constexpr uint32_t literalLookupBits = 9;
constexpr uint32_t distanceLookupBits = 6;
// Code-length codes have 3-bit lengths, so none is longer than 7 bits. readCodeLengths depends on
// this, as it does not follow sub-tables.
constexpr uint32_t codeLengthLookupBits = 7;
// Deflate sends at most 286 literal/length and 30 distance codes; the two
// more that fit the header's fields never stand for anything.
constexpr uint32_t maxLiteralCodes = 286;
constexpr uint32_t maxDistanceCodes = 30;
// Order in which a dynamic header sends the lengths of the code-length code. A header with four of
// them sets the lengths of 16, 17, 18 and 0 and leaves the others unused.
constexpr uint8_t codeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Takes the next count bits of a peeked value, as deflate packs from the low end: lowBits(45, 3)
// is 5. count must stay below 32, because a shift by the full width is undefined.
uint32_t lowBits(uint32_t value, uint32_t count) { return value & ((uint32_t(1) << count) - 1); }

// A code that leaves room unused is only accepted as the single one-bit code
// deflate sends when a block uses one symbol of a kind.
bool isUsableCode(int result, const uint32_t* lengths, uint32_t n) {
  // Complete also covers a code whose lengths are all 0, which has a null table. decodeSymbols
  // allows for that with distances; for literals buildDynamicTables rules it out beforehand.
  if (result == huffmanComplete) return true;
  if (result != huffmanIncomplete) return false;
  uint32_t used = 0;
  uint32_t longest = 0;
  for (uint32_t value = 0; value < n; ++value) {
    if (lengths[value] != 0) ++used;
    if (lengths[value] > longest) longest = lengths[value];
  }
  // One code of length 1 passes; one code of length 2, or several codes that leave a gap, do not.
  return used == 1 && longest == 1;
}

}  // namespace

// Lets decodeSymbols serve fixed and dynamic blocks while each keeps its own status numbers. The
// two tables below are filled by position, and since every field is an int the compiler would not
// notice a swapped pair: a change of order here must be made in both.
struct InflateState2::SymbolStatuses {
  // This and the next field belong to literals found directly in the first-level table; the "late"
  // one below is for literals reached through a sub-table.
  int noLiteral;
  int literalWriteFailed;
  int invalidLiteral;
  int noSubCode;
  int noCode;
  int lateLiteralWriteFailed;
  int noLengthExtra;
  // Also returned when a length code turns up in a block that has no distance table.
  int invalidDistance;
  int noDistanceSubCode;
  int noDistance;
  int noDistanceExtra;
  int distanceTooFar;
  int copyWriteFailed;
};

const InflateState2::SymbolStatuses InflateState2::fixedStatuses = {
    statusFixedNoLiteral,
    statusFixedLiteralWriteFailed,
    statusFixedInvalidLiteral,
    statusFixedNoSubCode,
    statusFixedNoCode,
    statusFixedLateLiteralWriteFailed,
    statusFixedNoLengthExtra,
    statusFixedInvalidDistance,
    statusFixedNoDistanceSubCode,
    statusFixedNoDistance,
    statusFixedNoDistanceExtra,
    statusFixedDistanceTooFar,
    statusFixedCopyWriteFailed,
};

const InflateState2::SymbolStatuses InflateState2::dynamicStatuses = {
    statusDynamicNoLiteral,
    statusDynamicLiteralWriteFailed,
    statusDynamicInvalidLiteral,
    statusDynamicNoSubCode,
    statusDynamicNoCode,
    statusDynamicLateLiteralWriteFailed,
    statusDynamicNoLengthExtra,
    statusDynamicInvalidDistance,
    statusDynamicNoDistanceSubCode,
    statusDynamicNoDistance,
    statusDynamicNoDistanceExtra,
    statusDynamicDistanceTooFar,
    statusDynamicCopyWriteFailed,
};

// Has the shared tables built early. A failure is not reported here; runStep finds the null table
// when a fixed block comes up.
InflateState2::InflateState2() { buildFixedTables(); }

// The fixed tables are shared by the whole process and must not be freed here.
InflateState2::~InflateState2() { freeDynamicTables(); }

void InflateState2::reset(uint32_t windowSize) {
  // The size is a mask for window positions: anything but a power of two
  // within the window would write outside it.
  bool powerOfTwo = windowSize != 0 && (windowSize & (windowSize - 1)) == 0;
  // Sizes such as 0, 1000 or 65536 fall back to 32768.
  windowSize_ = powerOfTwo && windowSize <= maxWindowSize ? windowSize : maxWindowSize;
  state_ = stateBlockHeader;
  lastBlock_ = false;
  storedRemaining_ = 0;
  windowPosition_ = 0;
  flushedPosition_ = 0;
  // With no history, decodeSymbols rejects distances into the previous stream, so the old bytes in
  // window_ need no clearing.
  history_ = 0;
  freeDynamicTables();
  ring_.reset();
}

bool InflateState2::inflateDb(const DataBuffer& input, bool finalInput, Output& sink, bool& finished, LogBase& log,
                              int& status) {
  return inflate(input.getData(), input.getSize(), finalInput, sink, finished, log, status, dataBufferMinimumInput);
}

bool InflateState2::inflate(const uint8_t* bytes, uint32_t count, bool finalInput, Output& sink, bool& finished,
                            LogBase& log, int& status, uint32_t minimumInput) {
  status = statusNone;
  finished = false;
  // A final call without new bytes goes on, since input buffered earlier may still have to be
  // decoded.
  if (!finalInput && (bytes == nullptr || count == 0)) {
    status = statusNeedInput;
    return true;
  }
  if (!ring_.append(bytes, count)) {
    status = statusOutOfMemory;
    return false;
  }
  // lastBlock_ is set when the final block's header is read, but state_ returns to the block
  // header only after that block's data, so both are needed to tell that the stream is over.
  while (!(state_ == stateBlockHeader && lastBlock_)) {
    // Checked before each step, not once per call: decoding pauses as soon as the ring falls below
    // the minimum, and the final call decodes the rest.
    if (!finalInput && minimumInput > 0 && !ring_.hasBytes(minimumInput)) {
      status = statusBelowMinimum;
      return true;
    }
    // Cleared per step, so that an earlier shortage cannot make a data error look like missing
    // input.
    outOfInput_ = false;
    int stepStatus = runStep(minimumInput, sink, log);
    if (stepStatus == statusNone) continue;
    if (outOfInput_ && !finalInput) {
      // Nothing of the unfinished step is kept: it starts over when more input comes.
      ring_.restore(resumeAt_);
      // Symbols completed before the shortage are already in the window and will not be decoded
      // again; they go to the sink now.
      if (!writeWindow(sink, log)) {
        status = statusFinalWriteFailed;
        return false;
      }
      status = statusInputEndedInBlock;
      return true;
    }
    // Reached by data and write errors, by waits that need no rewind, and by a shortage in final
    // input, where the step's own status tells what was cut off.
    status = stepStatus;
    return stepStatus >= statusNeedInput;
  }
  // Set before the last write, so a caller can see finished as true together with a false result
  // when that write fails.
  finished = true;
  if (!writeWindow(sink, log)) {
    status = statusFinalWriteFailed;
    return false;
  }
  status = statusFinished;
  return true;
}

// Looks ahead and then restores the position, so repeated calls give the same bytes. If the final
// block ends 3 bits into a byte, the other 5 are skipped first. hasBytes is asked before takeBytes
// so that destination is not filled in part.
bool InflateState2::peekTrailer(uint8_t* destination, uint32_t count) {
  if (!(state_ == stateBlockHeader && lastBlock_)) return false;
  CircBuf::Position start = ring_.position();
  uint32_t padding = ring_.bitsToByteBoundary();
  bool present = (padding == 0 || ring_.dropBits(padding)) && ring_.hasBytes(count) &&
                 ring_.takeBytes(destination, count) == count;
  ring_.restore(start);
  return present;
}

int InflateState2::runStep(uint32_t minimumInput, Output& sink, LogBase& log) {
  switch (state_) {
    case stateBlockHeader:
      return readBlockHeader(minimumInput > 0, sink, log);
    case stateStoredHeader:
      return readStoredHeader();
    case stateStoredCopy:
      return copyStored(sink, log);
    case stateFixedSymbols: {
      const FixedHuffmanTables& fixed = buildFixedTables();
      if (fixed.literals == nullptr) return statusOutOfMemory;
      return decodeSymbols(fixed.literals, fixed.literalBits, fixed.distances, fixed.distanceBits, fixedStatuses, sink,
                           log);
    }
    case stateDynamicHeader:
      return readDynamicHeader();
    case stateDynamicSymbols: {
      int status =
          decodeSymbols(literalTable_, literalBits_, distanceTable_, distanceBits_, dynamicStatuses, sink, log);
      // A return to the block header means the block has ended. After a mere shortage the tables
      // must stay, because the next call goes on with symbols without reading the header again.
      if (state_ == stateBlockHeader) freeDynamicTables();
      return status;
    }
    default:
      return statusUnknownState;
  }
}

// Records the shortage and passes the status through, so a step can return it in one expression.
// Whether it means a wait or an error is decided in inflate, which knows if more input may come.
int InflateState2::outOfInput(int status, const CircBuf::Position& resumeAt) {
  outOfInput_ = true;
  resumeAt_ = resumeAt;
  return status;
}

int InflateState2::readBlockHeader(bool hasMinimum, Output& sink, LogBase& log) {
  if (!ring_.hasInput()) return statusNoInput;
  CircBuf::Position start = ring_.position();
  // Peeked before anything is dropped, so bits still holds all three header bits; the drops below
  // confirm that they really arrived.
  uint32_t bits = ring_.peekBits();
  if (!ring_.dropBits(1)) {
    if (hasMinimum) return statusNoBlockHeader;
    return writeWindow(sink, log) ? statusInputEndedAtHeader : statusFinalWriteFailed;
  }
  if (!ring_.dropBits(2)) return outOfInput(statusNoBlockType, start);
  // Bit 0 marks the last block and bits 1 and 2 give the type: the bits 101 mean a last block of
  // type 2, a dynamic one.
  uint32_t type = (bits >> 1) & 3;
  if (type == 3) return statusBadBlockType;
  // Members change only after all three bits are in and the type is valid, so a repeated step
  // starts from unchanged state.
  lastBlock_ = (bits & 1) != 0;
  state_ = type == 0 ? stateStoredHeader : type == 1 ? stateFixedSymbols : stateDynamicHeader;
  return statusNone;
}

// Alignment, length and complement form one step: a shortage in any of them goes back to before
// the padding.
int InflateState2::readStoredHeader() {
  CircBuf::Position start = ring_.position();
  uint32_t padding = ring_.bitsToByteBoundary();
  if (padding > 0 && !ring_.dropBits(padding)) return outOfInput(statusNoStoredAlignment, start);
  uint32_t length = ring_.peekBits() & 0xFFFF;
  if (!ring_.dropBits(16)) return outOfInput(statusNoStoredLength, start);
  uint32_t complement = ring_.peekBits() & 0xFFFF;
  // Both halves must be there before they are compared: a missing one reads as zeros.
  if (!ring_.dropBits(16)) return outOfInput(statusNoStoredComplement, start);
  // The second half is the bitwise complement of the first: length 5 must be followed by 0xFFFA.
  if (length != (~complement & 0xFFFF)) return statusStoredLengthMismatch;
  storedRemaining_ = length;
  state_ = length == 0 ? stateBlockHeader : stateStoredCopy;
  return statusNone;
}

// Unlike the header steps, this one keeps its progress: storedRemaining_ counts down as bytes are
// taken, and a shortage resumes at the current position rather than at the start.
int InflateState2::copyStored(Output& sink, LogBase& log) {
  uint32_t buffered = 0;
  if (storedRemaining_ >= storedWaitThreshold && !ring_.countBytes(storedRemaining_, buffered))
    return statusStoredWaiting;
  while (storedRemaining_ > 0) {
    // A run stops at the window's end. At position 32000 of 32768 with 1000 bytes left, 768 are
    // copied, the window is written and starts over at 0, and the other 232 follow.
    uint32_t room = windowSize_ - windowPosition_;
    uint32_t wanted = storedRemaining_ < room ? storedRemaining_ : room;
    uint32_t copied = ring_.takeBytes(window_ + windowPosition_, wanted);
    windowPosition_ += copied;
    storedRemaining_ -= copied;
    // Capped at the window size, because older bytes have been overwritten.
    history_ = history_ + copied < windowSize_ ? history_ + copied : windowSize_;
    if (windowPosition_ == windowSize_ && !writeWindow(sink, log)) return statusStoredWriteFailed;
    if (copied < wanted) return outOfInput(statusNoStoredByte, ring_.position());
  }
  state_ = stateBlockHeader;
  return statusNone;
}

// The whole header is a single step: a shortage anywhere rewinds to its first bit and the next
// attempt parses it all again, overwriting codeLengths_.
int InflateState2::readDynamicHeader() {
  freeDynamicTables();
  CircBuf::Position start = ring_.position();
  uint32_t bits = ring_.peekBits();
  if (!ring_.dropBits(5)) return outOfInput(statusNoLiteralCount, start);
  uint32_t literalCount = lowBits(bits, 5) + 257;
  bits = ring_.peekBits();
  if (!ring_.dropBits(5)) return outOfInput(statusNoDistanceCount, start);
  uint32_t distanceCount = lowBits(bits, 5) + 1;
  bits = ring_.peekBits();
  if (!ring_.dropBits(4)) return outOfInput(statusNoCodeLengthCount, start);
  uint32_t codeLengthCount = lowBits(bits, 4) + 4;
  // Besides refusing unusable counts, this keeps the sum at 316 or less, within the 320 elements
  // of codeLengths_.
  if (literalCount > maxLiteralCodes || distanceCount > maxDistanceCodes) return statusTooManyCodes;

  uint32_t codeLengthLengths[19] = {};
  for (uint32_t i = 0; i < codeLengthCount; ++i) {
    bits = ring_.peekBits();
    if (!ring_.dropBits(3)) return outOfInput(statusNoCodeLengthLengths, start);
    codeLengthLengths[codeLengthOrder[i]] = lowBits(bits, 3);
  }
  HuffmanEntry* codeLengthTable = nullptr;
  uint32_t codeLengthBits = codeLengthLookupBits;
  // With the literal limit equal to n, all 19 values decode as plain literals, so no bases or
  // extras are needed.
  int result = buildHuffmanTable(codeLengthLengths, 19, 19, nullptr, nullptr, &codeLengthTable, codeLengthBits);
  // A null table with a complete result means that all lengths were 0, which leaves nothing to
  // decode with.
  if (result != huffmanComplete || codeLengthTable == nullptr) {
    freeHuffmanTables(codeLengthTable);
    return result == huffmanOutOfMemory ? statusOutOfMemory : statusBadCodeLengthCode;
  }
  int status = readCodeLengths(codeLengthTable, codeLengthBits, literalCount + distanceCount, start);
  // Freed before the status is looked at, so each outcome of readCodeLengths releases it.
  freeHuffmanTables(codeLengthTable);
  if (status != statusNone) return status;
  status = buildDynamicTables(literalCount, distanceCount);
  if (status != statusNone) return status;
  state_ = stateDynamicSymbols;
  return statusNone;
}

// The code-length code is complete and no longer than its lookup, so every
// entry of its single table is a code length or a repeat.
int InflateState2::readCodeLengths(const HuffmanEntry* codeLengthTable, uint32_t codeLengthBits, uint32_t count,
                                   const CircBuf::Position& headerStart) {
  // Literal and distance lengths form one sequence, so a repeat may run across the border between
  // them.
  uint32_t i = 0;
  while (i < count) {
    HuffmanEntry entry = codeLengthTable[lowBits(ring_.peekBits(), codeLengthBits)];
    if (!ring_.dropBits(entry.bits)) return outOfInput(statusNoCodeLength, headerStart);
    uint32_t symbol = entry.value;
    if (symbol < 16) {
      codeLengths_[i++] = symbol;
      continue;
    }
    uint32_t bits = ring_.peekBits();
    uint32_t repeat = 0;
    uint32_t length = 0;
    if (symbol == 16) {
      if (!ring_.dropBits(2)) return outOfInput(statusNoRepeatCount, headerStart);
      // Symbol 16 repeats the previous length 3 to 6 times, and at the start there is none.
      if (i == 0) return statusBadRepeat;
      repeat = 3 + lowBits(bits, 2);
      length = codeLengths_[i - 1];
      // A run past the declared count is an error, not cut short; the check comes before the loop
      // that writes the lengths.
      if (i + repeat > count) return statusBadRepeat;
    } else if (symbol == 17) {
      if (!ring_.dropBits(3)) return outOfInput(statusNoShortZeroRun, headerStart);
      repeat = 3 + lowBits(bits, 3);
      if (i + repeat > count) return statusShortZeroRunTooLong;
    } else {
      if (!ring_.dropBits(7)) return outOfInput(statusNoLongZeroRun, headerStart);
      // Seven bits give runs of 11 to 138 zeros, as length is still 0 here; symbol 17 covers 3 to
      // 10.
      repeat = 11 + lowBits(bits, 7);
      if (i + repeat > count) return statusLongZeroRunTooLong;
    }
    while (repeat-- > 0) codeLengths_[i++] = length;
  }
  return statusNone;
}

int InflateState2::buildDynamicTables(uint32_t literalCount, uint32_t distanceCount) {
  // A block without an end-of-block code could never end.
  if (codeLengths_[256] == 0) return statusBadLiteralCode;
  literalBits_ = literalLookupBits;
  // Values below 256 become literals, 256 ends the block, and from 257 on they index the length
  // bases: 260 takes entry 3. literalBits_ comes back as the width really used, which
  // decodeSymbols needs for its lookups.
  int result = buildHuffmanTable(codeLengths_, literalCount, 257, huffmanLengthBases, huffmanLengthExtras,
                                 &literalTable_, literalBits_);
  if (!isUsableCode(result, codeLengths_, literalCount)) {
    // An incomplete code still produces a table, so a rejected one has to be released too.
    freeDynamicTables();
    return result == huffmanOutOfMemory ? statusOutOfMemory : statusBadLiteralCode;
  }
  // Distance lengths follow directly after the literal ones: with 270 literal codes they begin at
  // index 270.
  const uint32_t* distanceLengths = codeLengths_ + literalCount;
  distanceBits_ = distanceLookupBits;
  result = buildHuffmanTable(distanceLengths, distanceCount, 0, huffmanDistanceBases, huffmanDistanceExtras,
                             &distanceTable_, distanceBits_);
  if (!isUsableCode(result, distanceLengths, distanceCount)) {
    freeDynamicTables();
    return result == huffmanOutOfMemory ? statusOutOfMemory : statusBadDistanceCode;
  }
  return statusNone;
}

// Only this file calls it, on the hot path of every length and distance.
inline int InflateState2::decodeEntry(const HuffmanEntry* table, uint32_t bits, int noSubCode, int noCode, int invalid,
                                      const CircBuf::Position& symbolStart, HuffmanEntry& entry) {
  entry = table[lowBits(ring_.peekBits(), bits)];
  // An operation of 19 leads to a sub-table indexed by 19 - 16 = 3 more bits. The bits of the
  // upper level are dropped first, so that the next peek begins at those three.
  while (entry.operation > huffmanLiteral && entry.operation != huffmanInvalid) {
    if (!ring_.dropBits(entry.bits)) return outOfInput(noSubCode, symbolStart);
    entry = entry.subTable[lowBits(ring_.peekBits(), entry.operation - huffmanLiteral)];
  }
  // An invalid code is only judged once its bits have all arrived; before
  // that the lookup may have used stand-ins for them.
  if (!ring_.dropBits(entry.bits)) return outOfInput(noCode, symbolStart);
  return entry.operation == huffmanInvalid ? invalid : statusNone;
}

// Decodes symbols until the end of the block, the end of the input or an
// error. Each symbol is one step: when the input ends inside one, the reader
// goes back to its start.
int InflateState2::decodeSymbols(const HuffmanEntry* literals, uint32_t literalBits, const HuffmanEntry* distances,
                                 uint32_t distanceBits, const SymbolStatuses& statuses, Output& sink, LogBase& log) {
  for (;;) {
    CircBuf::Position start = ring_.position();
    HuffmanEntry entry = literals[lowBits(ring_.peekBits(), literalBits)];
    // Short path for literals that the first level resolves. For other entries nothing has been
    // dropped yet, so decodeEntry can repeat the lookup from the same position.
    if (entry.operation == huffmanLiteral) {
      if (!ring_.dropBits(entry.bits)) return outOfInput(statuses.noLiteral, start);
      if (!putByte(static_cast<uint8_t>(entry.value), sink, log)) return statuses.literalWriteFailed;
      continue;
    }
    int status =
        decodeEntry(literals, literalBits, statuses.noSubCode, statuses.noCode, statuses.invalidLiteral, start, entry);
    if (status != statusNone) return status;
    if (entry.operation == huffmanLiteral) {
      if (!putByte(static_cast<uint8_t>(entry.value), sink, log)) return statuses.lateLiteralWriteFailed;
      continue;
    }
    if (entry.operation == huffmanEndOfBlock) {
      state_ = stateBlockHeader;
      return statusNone;
    }
    uint32_t length = entry.value;
    // The operation is the number of extra bits: base 13 with one extra bit that is set gives
    // length 14.
    if (entry.operation > 0) {
      uint32_t extra = lowBits(ring_.peekBits(), entry.operation);
      // Resumes at the symbol's start, not at the extra bits, since the length decoded so far
      // lives in locals and is lost on return.
      if (!ring_.dropBits(entry.operation)) return outOfInput(statuses.noLengthExtra, start);
      length += extra;
    }
    if (distances == nullptr) {
      // A block that declared no distance codes has no way to say one.
      if (!ring_.dropBits(1)) return outOfInput(statuses.noDistance, start);
      return statuses.invalidDistance;
    }
    status = decodeEntry(distances, distanceBits, statuses.noDistanceSubCode, statuses.noDistance,
                         statuses.invalidDistance, start, entry);
    if (status != statusNone) return status;
    uint32_t distance = entry.value;
    if (entry.operation > 0) {
      uint32_t extra = lowBits(ring_.peekBits(), entry.operation);
      if (!ring_.dropBits(entry.operation)) return outOfInput(statuses.noDistanceExtra, start);
      distance += extra;
    }
    // Reaching before the first byte of the stream means corrupt data, not zeros.
    if (distance > history_) return statuses.distanceTooFar;
    status = copyMatch(length, distance, statuses.copyWriteFailed, sink, log);
    if (status != statusNone) return status;
  }
}

// Relies on the caller having checked distance against history_, which also keeps it within the
// window.
int InflateState2::copyMatch(uint32_t length, uint32_t distance, int writeFailed, Output& sink, LogBase& log) {
  uint32_t mask = windowSize_ - 1;
  // The unsigned subtraction may wrap and the mask brings it back: position 10 and distance 20 in
  // a window of 32768 give 32758. This works because the size is a power of two.
  uint32_t from = (windowPosition_ - distance) & mask;
  history_ = history_ + length < windowSize_ ? history_ + length : windowSize_;
  // Most matches are short and lie clear of the window's end: copied byte by
  // byte, which also repeats the bytes of an overlapping match as it should.
  if (length < 64 && windowPosition_ + length < windowSize_ && from + length <= windowSize_) {
    // The strict comparison with the window's end leaves at least one position free, so this path
    // never has to write the window.
    uint8_t* to = window_ + windowPosition_;
    const uint8_t* source = window_ + from;
    for (uint32_t i = 0; i < length; ++i) to[i] = source[i];
    windowPosition_ += length;
    return statusNone;
  }
  while (length > 0) {
    uint32_t run = length;
    // Each run stops at the nearer of two ends, that of the target or that of the source, and the
    // loop goes on from 0 for whichever was reached.
    if (run > windowSize_ - windowPosition_) run = windowSize_ - windowPosition_;
    if (run > windowSize_ - from) run = windowSize_ - from;
    uint8_t* to = window_ + windowPosition_;
    const uint8_t* source = window_ + from;
    // memcpy must not be given overlapping ranges. With distance 1 and length 100 the source
    // starts one byte before the target, so the loop below is used and repeats that byte.
    if (source + run <= to || to + run <= source) {
      std::memcpy(to, source, run);
    } else {
      // Overlapping: a short distance repeats bytes this copy has just written.
      for (uint32_t i = 0; i < run; ++i) to[i] = source[i];
    }
    windowPosition_ += run;
    from = (from + run) & mask;
    length -= run;
    // Writing moves the position back to 0 but leaves the bytes in place, so the rest of the match
    // can still read its source.
    if (windowPosition_ == windowSize_ && !writeWindow(sink, log)) return writeFailed;
  }
  return statusNone;
}

// Stores before checking, so it needs a free position on entry; writing the window as soon as it
// fills provides that.
bool InflateState2::putByte(uint8_t byte, Output& sink, LogBase& log) {
  window_[windowPosition_++] = byte;
  if (history_ < windowSize_) ++history_;
  return windowPosition_ < windowSize_ || writeWindow(sink, log);
}

// Writes the window from the flushed position to the write position; a full
// window starts over at 0.
bool InflateState2::writeWindow(Output& sink, LogBase& log) {
  // Nothing new counts as success without calling the sink. The pending bytes go out as one item,
  // hence the comparison with 1; on failure both positions stay as they were.
  if (windowPosition_ > flushedPosition_ &&
      sink.writeItems(window_ + flushedPosition_, windowPosition_ - flushedPosition_, 1, nullptr, log) != 1)
    return false;
  if (windowPosition_ == windowSize_) windowPosition_ = 0;
  // From flushed position 100 and write position 300, 200 bytes go out and both become 300; after
  // a full window both become 0.
  flushedPosition_ = windowPosition_;
  return true;
}

void InflateState2::freeDynamicTables() {
  freeHuffmanTables(literalTable_);
  freeHuffmanTables(distanceTable_);
  // Set to null because reset, the next dynamic header and the destructor call this again, and a
  // kept pointer would be freed twice.
  literalTable_ = nullptr;
  distanceTable_ = nullptr;
}
