#pragma once

#include "mail/core/CircBuf.h"
#include "mail/core/HuffmanTable.h"

#include <cstdint>

class DataBuffer;
class LogBase;
class Output;

// The library's own decoder of raw deflate data (RFC 1951). Input may come in
// pieces of any size over many calls; output collects in a sliding window and
// goes to the sink in runs.
class InflateState2 {
 public:
  // Why inflate stopped. The calls that stop with a status of 1000 or above
  // return true and may be continued; the others return false and leave the
  // inflater unfit for further input.
  enum Status {
    statusNone = 0,
    statusNoBlockHeader = 1,  // input ended at a block header while a minimum was asked
    statusNoBlockType = 2,
    statusBadBlockType = 3,
    statusNoStoredAlignment = 4,
    statusNoStoredLength = 5,
    statusStoredLengthMismatch = 6,
    statusNoStoredComplement = 7,
    statusNoLiteralCount = 8,
    statusNoDistanceCount = 9,
    statusNoCodeLengthCount = 10,
    statusTooManyCodes = 11,
    statusNoCodeLengthLengths = 12,
    statusBadCodeLengthCode = 13,
    statusNoCodeLength = 15,
    statusNoRepeatCount = 16,
    statusBadRepeat = 17,
    statusNoShortZeroRun = 18,
    statusShortZeroRunTooLong = 19,
    statusNoLongZeroRun = 20,
    statusLongZeroRunTooLong = 21,
    statusBadLiteralCode = 22,
    statusNoStoredByte = 23,
    statusStoredWriteFailed = 24,
    statusFixedNoLiteral = 25,
    statusFixedLiteralWriteFailed = 26,
    statusFixedInvalidLiteral = 27,
    statusFixedNoSubCode = 28,
    statusFixedNoCode = 29,
    statusFixedLateLiteralWriteFailed = 30,
    statusFixedNoLengthExtra = 31,
    statusFixedInvalidDistance = 32,
    statusFixedNoDistance = 33,
    statusFixedNoDistanceExtra = 34,
    statusFixedCopyWriteFailed = 35,
    statusFixedDistanceTooFar = 36,
    statusFixedNoDistanceSubCode = 37,
    statusDynamicNoLiteral = 38,
    statusDynamicLiteralWriteFailed = 39,
    statusDynamicInvalidLiteral = 40,
    statusDynamicNoSubCode = 41,
    statusDynamicLateLiteralWriteFailed = 42,
    statusDynamicInvalidDistance = 43,
    statusDynamicNoDistanceSubCode = 44,
    statusDynamicCopyWriteFailed = 45,
    statusDynamicNoDistance = 46,
    statusDynamicNoDistanceExtra = 47,
    statusDynamicNoLengthExtra = 48,
    statusDynamicNoCode = 49,
    statusUnknownState = 50,
    statusDynamicDistanceTooFar = 51,
    statusFinalWriteFailed = 52,
    statusBadDistanceCode = 53,
    statusOutOfMemory = 54,
    statusNeedInput = 1000,          // no input given and more is to come
    statusBelowMinimum = 1001,       // less input buffered than the caller's minimum
    statusStoredWaiting = 1002,      // a long stored block waits for all of its bytes
    statusInputEndedInBlock = 1003,  // the input so far ended inside a block; more is to come
    statusFinished = 2000,
    statusInputEndedAtHeader = 2008,
    statusNoInput = 5036,
  };

  InflateState2();
  virtual ~InflateState2();
  InflateState2(const InflateState2&) = delete;
  InflateState2& operator=(const InflateState2&) = delete;

  // Starts a new stream with the given window size (a power of two up to 32768).
  void reset(uint32_t windowSize);
  // Decodes as much as the input given so far allows and writes the output
  // through the sink. finished turns true once the final block is decoded.
  // With a minimum, decoding of non-final input waits until that many bytes are buffered.
  bool inflate(const uint8_t* bytes, uint32_t count, bool finalInput, Output& sink, bool& finished, LogBase& log,
               int& status, uint32_t minimumInput);
  bool inflateDb(const DataBuffer& input, bool finalInput, Output& sink, bool& finished, LogBase& log, int& status);
  // Once the final block is decoded: copies the count bytes that follow it,
  // from the next byte boundary, without consuming them; false until all
  // of them have arrived.
  bool peekTrailer(uint8_t* destination, uint32_t count);

 private:
  static constexpr uint32_t maxWindowSize = 32768;
  static constexpr int stateBlockHeader = -1;
  static constexpr int stateStoredHeader = 0;
  static constexpr int stateStoredCopy = 10;
  static constexpr int stateDynamicHeader = 2;
  static constexpr int stateFixedSymbols = 110;
  static constexpr int stateDynamicSymbols = 120;

  // The status codes of one kind of block's symbol decoding.
  struct SymbolStatuses;
  static const SymbolStatuses fixedStatuses;
  static const SymbolStatuses dynamicStatuses;

  int runStep(uint32_t minimumInput, Output& sink, LogBase& log);
  int readBlockHeader(bool hasMinimum, Output& sink, LogBase& log);
  int readStoredHeader();
  int copyStored(Output& sink, LogBase& log);
  int buildDynamicTables(uint32_t literalCount, uint32_t distanceCount);
  int readDynamicHeader();
  int readCodeLengths(const HuffmanEntry* codeLengthTable, uint32_t codeLengthBits, uint32_t count,
                      const CircBuf::Position& headerStart);
  int decodeSymbols(const HuffmanEntry* literals, uint32_t literalBits, const HuffmanEntry* distances,
                    uint32_t distanceBits, const SymbolStatuses& statuses, Output& sink, LogBase& log);
  int decodeEntry(const HuffmanEntry* table, uint32_t bits, int noSubCode, int noCode, int invalid,
                  const CircBuf::Position& symbolStart, HuffmanEntry& entry);
  int copyMatch(uint32_t length, uint32_t distance, int writeFailed, Output& sink, LogBase& log);
  bool putByte(uint8_t byte, Output& sink, LogBase& log);
  bool writeWindow(Output& sink, LogBase& log);
  void freeDynamicTables();
  int outOfInput(int status, const CircBuf::Position& resumeAt);

  int state_ = stateBlockHeader;
  uint32_t storedRemaining_ = 0;
  bool lastBlock_ = false;
  uint32_t windowPosition_ = 0;
  uint32_t flushedPosition_ = 0;
  // Bytes of history a distance may reach: everything produced, up to the window size.
  uint32_t history_ = 0;
  uint8_t window_[maxWindowSize + 4] = {};
  uint32_t windowSize_ = maxWindowSize;
  HuffmanEntry* literalTable_ = nullptr;
  HuffmanEntry* distanceTable_ = nullptr;
  uint32_t literalBits_ = 0;
  uint32_t distanceBits_ = 0;
  uint32_t codeLengths_[320] = {};
  CircBuf ring_;
  // Set when a step stopped for lack of input; the step is taken again from
  // resumeAt_ once more input arrives.
  bool outOfInput_ = false;
  CircBuf::Position resumeAt_ = {};
};
