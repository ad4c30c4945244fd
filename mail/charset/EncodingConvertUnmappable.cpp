/*
 * Decides what reaches the output when a conversion meets input it cannot map. The handlers
 * describe the failing bytes to writeUnconverted, which acts according to errorAction; those given
 * an available count return how many input bytes to skip. Literal bytes are wrapped in marked runs
 * while markerOutput_ is set, so that they can be told apart from converted text.
 */
#include "mail/charset/EncodingConvert.h"

#include "mail/charset/Utf8Helpers.h"
#include "mail/core/DataBuffer.h"

#include <algorithm>

namespace {

// Source pages whose unmappable characters take a lead and a trail byte.
bool isDoubleBytePage(int codePage) {
  switch (codePage) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 51932:
    case 51936:
    case 51949:
      return true;
    default:
      return false;
  }
}

bool isContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// An ill-formed sequence ends at the first byte that cannot continue it, so
// that a character after a cut sequence survives.
uint32_t badSequenceLength(const uint8_t* sequence, uint32_t available) {
  int window = static_cast<int>(std::min<uint32_t>(available, 6));
  uint32_t length = static_cast<uint32_t>(utf8SequenceLength(sequence, window));
  // At least one byte is taken, so the caller moves forward even on a stray byte. If the expected
  // length of E3 81 41 is 3, two bytes are taken and the 41 is read again as a character.
  uint32_t taken = 1;
  while (taken < length && isContinuation(sequence[taken])) ++taken;
  return taken;
}

}  // namespace

void EncodingConvert::handleUnmappableByte(const uint8_t* byte, DataBuffer& out) {
  writeUnconverted(byte, 1, true, fromCodePage_, true, out);
}

// Falls back to one byte when the page has no lead and trail pairs or the input ends after the
// lead, so it does not read past the available bytes.
uint32_t EncodingConvert::handleUnmappableMultiByte(const uint8_t* lead, uint32_t available, DataBuffer& out) {
  if (!isDoubleBytePage(fromCodePage_) || available < 2) {
    handleUnmappableByte(lead, out);
    return 1;
  }
  writeUnconverted(lead, 2, false, fromCodePage_, true, out);
  return 2;
}

uint32_t EncodingConvert::handleBadUtf8(const uint8_t* sequence, uint32_t available, DataBuffer& out) {
  uint32_t length = badSequenceLength(sequence, available);
  writeUnconverted(sequence, length, false, 65001, true, out);
  return length;
}

void EncodingConvert::handleUnmappableUnit(const uint8_t* unit, DataBuffer& out) {
  // In a second step the source's own bytes are gone; the character is
  // written back in the source page instead.
  if (errorAction == 7 && markerInput_) {
    nestedConversion(1200, fromCodePage_, unit, 2, out);
    return;
  }
  writeUnconverted(unit, 2, false, 1200, false, out);
}

void EncodingConvert::appendHexBytes(const uint8_t* bytes, uint32_t count, DataBuffer& out) {
  static const char digits[] = "0123456789ABCDEF";
  for (uint32_t i = 0; i < count; ++i) {
    out.appendChar(static_cast<uint8_t>(digits[bytes[i] >> 4]));
    out.appendChar(static_cast<uint8_t>(digits[bytes[i] & 0x0F]));
  }
}

void EncodingConvert::writeUnconverted(const uint8_t* bytes, uint32_t count, bool singleSourceByte, int sourcePage,
                                       bool outputIsUtf16, DataBuffer& out) {
  // Actions without a case, among them 0, write nothing and so drop the character.
  switch (errorAction) {
    case 1:
      writeLiteral(replacementBytes, std::min<uint32_t>(replacementCount, sizeof replacementBytes), out);
      break;
    case 2:
      writeReference(bytes, count, outputIsUtf16, out);
      break;
    case 6: {
      // An alternateCodePage of 0 means that the normal target page is used.
      int target = alternateCodePage != 0 ? alternateCodePage : toCodePage_;
      // The nested result is collected apart from out because it still has to pass through
      // writeLiteral, which adds the markers when they are wanted.
      DataBuffer converted;
      nestedConversion(sourcePage, target, bytes, count, converted);
      writeLiteral(converted.getData(), converted.getSize(), out);
      break;
    }
    case 7:
      writeLiteral(bytes, count, out);
      break;
    case 8:
      // Widens one source byte to the UTF-16 unit of the same value, 0x81 to 81 00. Only
      // handleUnmappableByte sets the flag, so longer sequences are dropped under this action.
      if (singleSourceByte) {
        out.appendChar(bytes[0]);
        out.appendChar(0);
      }
      break;
    default:
      break;
  }
}

void EncodingConvert::writeLiteral(const uint8_t* bytes, uint32_t count, DataBuffer& out) {
  if (bytes == nullptr || count == 0) return;
  if (!markerOutput_) {
    out.appendBytes(bytes, count);
    return;
  }
  for (uint32_t done = 0; done < count;) {
    // A run is FD EF, a count and up to 5 bytes, which fills the 8-byte array. Seven bytes become
    // a run of 5 and a run of 2. literalRunSize decides how much of the array is written, and
    // places not filled are zero.
    uint32_t piece = std::min<uint32_t>(count - done, 5);
    uint8_t run[8] = {0xFD, 0xEF, static_cast<uint8_t>(piece)};
    std::copy(bytes + done, bytes + done + piece, run + 3);
    out.appendBytes(run, literalRunSize(piece));
    done += piece;
  }
}

// A reference is text: into UTF-16 it goes as code units, so that a second
// step converts it like the rest of the text.
void EncodingConvert::writeReference(const uint8_t* bytes, uint32_t count, bool outputIsUtf16, DataBuffer& out) {
  DataBuffer text;
  text.appendBytes("&#x", 3);
  appendHexBytes(bytes, count, text);
  text.appendChar(';');
  if (!outputIsUtf16) {
    out.append(text);
    return;
  }
  for (uint32_t i = 0; i < text.getSize(); ++i) {
    out.appendChar(text.getData()[i]);
    out.appendChar(0);
  }
}

// Runs EncConvert on this same object, so the settings of the outer conversion are put aside and
// restored afterwards. Action 0 keeps an unmappable character inside the nested call from starting
// another one, and with the markers off the result is plain bytes.
bool EncodingConvert::nestedConversion(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length,
                                       DataBuffer& out) {
  int savedAction = errorAction;
  int savedFrom = fromCodePage_;
  int savedTo = toCodePage_;
  bool savedMarkerOutput = markerOutput_;
  bool savedMarkerInput = markerInput_;
  errorAction = 0;
  markerOutput_ = false;
  markerInput_ = false;
  bool converted = EncConvert(fromCodePage, toCodePage, in, length, out);
  errorAction = savedAction;
  fromCodePage_ = savedFrom;
  toCodePage_ = savedTo;
  markerOutput_ = savedMarkerOutput;
  markerInput_ = savedMarkerInput;
  return converted;
}
