#pragma once

// The differential check of the inflater against zlib's inflate, shared by
// the fuzz target and the regression test that replays its corpus.

#include "mail/core/InflateState2.h"
#include "mail/core/LogNull.h"
#include "mail/core/Output.h"

#include <zlib.h>

#include <cstdint>
#include <string>

namespace inflatecheck {

enum class Verdict { complete, incomplete, error };

inline const char* verdictName(Verdict verdict) {
  return verdict == Verdict::complete ? "complete" : verdict == Verdict::incomplete ? "incomplete" : "error";
}

struct Outcome {
  Verdict verdict;
  std::string output;
};

class StringOutput : public Output {
 public:
  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor*, LogBase&) override {
    text.append(static_cast<const char*>(data), size_t(itemSize) * itemCount);
    return itemCount;
  }
  std::string text;
};

inline Outcome zlibInflate(const std::string& input) {
  z_stream stream = {};
  inflateInit2(&stream, -15);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = uInt(input.size());
  Outcome outcome = {Verdict::incomplete, std::string()};
  unsigned char buffer[16384];
  for (;;) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    int result = inflate(&stream, Z_NO_FLUSH);
    outcome.output.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream.avail_out);
    if (result == Z_STREAM_END) {
      outcome.verdict = Verdict::complete;
      break;
    }
    if (result == Z_DATA_ERROR || result == Z_MEM_ERROR) {
      outcome.verdict = Verdict::error;
      break;
    }
    if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) break;
  }
  inflateEnd(&stream);
  return outcome;
}

// Statuses of final input that ran out inside a block: the stream is cut
// short, not wrong.
inline bool isTruncation(int status) {
  switch (status) {
    case InflateState2::statusNoBlockType:
    case InflateState2::statusNoStoredAlignment:
    case InflateState2::statusNoStoredLength:
    case InflateState2::statusNoStoredComplement:
    case InflateState2::statusNoLiteralCount:
    case InflateState2::statusNoDistanceCount:
    case InflateState2::statusNoCodeLengthCount:
    case InflateState2::statusNoCodeLengthLengths:
    case InflateState2::statusNoCodeLength:
    case InflateState2::statusNoRepeatCount:
    case InflateState2::statusNoShortZeroRun:
    case InflateState2::statusNoLongZeroRun:
    case InflateState2::statusNoStoredByte:
    case InflateState2::statusFixedNoLiteral:
    case InflateState2::statusFixedNoSubCode:
    case InflateState2::statusFixedNoCode:
    case InflateState2::statusFixedNoLengthExtra:
    case InflateState2::statusFixedNoDistance:
    case InflateState2::statusFixedNoDistanceExtra:
    case InflateState2::statusFixedNoDistanceSubCode:
    case InflateState2::statusDynamicNoLiteral:
    case InflateState2::statusDynamicNoSubCode:
    case InflateState2::statusDynamicNoDistanceSubCode:
    case InflateState2::statusDynamicNoDistance:
    case InflateState2::statusDynamicNoDistanceExtra:
    case InflateState2::statusDynamicNoLengthExtra:
    case InflateState2::statusDynamicNoCode:
      return true;
    default:
      return false;
  }
}

// Feeds the input in pieces of the given sizes (cycled), as non-final input,
// then an empty final call; one piece of everything when sizes is empty.
inline Outcome ourInflate(const std::string& input, const std::string& pieceSizes) {
  InflateState2 inflater;
  inflater.reset(32768);
  StringOutput sink;
  LogNull log;
  bool finished = false;
  int status = 0;
  bool ok = true;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(input.data());
  size_t offset = 0;
  for (size_t piece = 0; !pieceSizes.empty() && offset < input.size() && ok && !finished; ++piece) {
    size_t size = uint8_t(pieceSizes[piece % pieceSizes.size()]) % 64 + 1;
    if (size > input.size() - offset) size = input.size() - offset;
    ok = inflater.inflate(bytes + offset, uint32_t(size), false, sink, finished, log, status, 0);
    offset += size;
  }
  if (ok && !finished)
    ok = inflater.inflate(bytes + offset, uint32_t(input.size() - offset), true, sink, finished, log, status, 0);
  Verdict verdict = finished ? Verdict::complete : ok || isTruncation(status) ? Verdict::incomplete : Verdict::error;
  return {verdict, sink.text};
}

// An incomplete stream may only be judged differently from an error when it
// also fails once any continuation is added: the error was already certain.
inline bool failsWhenContinued(const std::string& input, bool ours) {
  for (char filler : {'\0', '\xff'}) {
    std::string continued = input + std::string(1024, filler);
    Verdict verdict = ours ? ourInflate(continued, std::string()).verdict : zlibInflate(continued).verdict;
    if (verdict != Verdict::error) return false;
  }
  return true;
}

// Empty when our inflater agrees with zlib on the input, in one piece and in
// the pieces that pieceSizes describes; otherwise what differs.
inline std::string compareWithZlib(const std::string& input, const std::string& pieceSizes) {
  Outcome reference = zlibInflate(input);
  for (int pass = 0; pass < 2; ++pass) {
    Outcome ours = ourInflate(input, pass == 0 ? std::string() : pieceSizes);
    std::string how = pass == 0 ? "in one piece" : "in pieces";
    if (ours.verdict != reference.verdict) {
      bool tolerated = (reference.verdict == Verdict::incomplete && ours.verdict == Verdict::error &&
                        failsWhenContinued(input, false)) ||
                       (reference.verdict == Verdict::error && ours.verdict == Verdict::incomplete &&
                        failsWhenContinued(input, true));
      if (!tolerated)
        return how + ": zlib says " + verdictName(reference.verdict) + ", ours " + verdictName(ours.verdict);
    }
    if (reference.verdict == Verdict::complete && ours.verdict == Verdict::complete) {
      if (ours.output != reference.output) return how + ": the outputs differ";
    } else if (reference.output.compare(0, ours.output.size(), ours.output) != 0) {
      return how + ": our output is not a prefix of zlib's";
    }
  }
  return std::string();
}

}  // namespace inflatecheck
