/*
 * Converts between bytes and text according to the mode held by the object. Encoding builds its
 * text in a local buffer and touches the caller's string only on success. Decoding falls into two
 * groups, coders that replace the target buffer and coders that append to it, and decodeString
 * makes both honour the append flag. Uuencoding is handled by separate methods because it reads
 * and updates the file mode and name kept in the object.
 */
#include "mail/crypto/ClsEncode.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/UrlCoding.h"
#include "mail/mime/Uu.h"

#include <cstdint>

namespace {

constexpr int modeQp = 2;
constexpr int modeHex = 3;
constexpr int modeUrl = 4;
constexpr int modeAnsi = 6;
constexpr int modeBase32 = 7;
constexpr int modeUu = 8;
constexpr int modeBase64Url = 10;

const char* modeName(int mode) {
  switch (mode) {
    case modeQp:
      return "qp";
    case modeHex:
      return "hex";
    case modeUrl:
      return "url";
    // Has a name but no coder, so encoding and decoding in this mode both leave the output alone.
    case 5:
      return "html";
    case modeAnsi:
      return "ansi";
    case modeBase32:
      return "base32";
    case modeUu:
      return "uu";
    case modeBase64Url:
      return "modBase64";
    default:
      return "base64";
  }
}

// The coders count in int; larger buffers are left alone.
bool fitsCoder(uint32_t size) { return size <= INT32_MAX; }

// False when the mode has no text form of bytes.
bool encodeTo(int mode, const DataBuffer& bytes, StringBuffer& text) {
  const uint8_t* data = bytes.getData();
  int count = static_cast<int>(bytes.getSize());
  switch (mode) {
    case ClsEncode::modeBase64:
      return ContentCoding::encodeBase64NoCrLf(data, count, text);
    case modeQp:
      return ContentCoding().encodeQp(data, count, text);
    case modeHex:
      return bytes.toHexString(text);
    case modeUrl:
      return urlEncode(bytes, text);
    case modeAnsi:
      return text.appendN(reinterpret_cast<const char*>(data), count);
    case modeBase32:
      return ContentCoding::encodeBase32(data, count, text);
    case modeBase64Url:
      return ContentCoding::encodeBase64Url(data, count, text);
    // Reached for html and unknown modes; encodeBytes takes uu aside before calling here.
    default:
      return false;
  }
}

// The decoders that replace a buffer's content and leave it alone on bad text.
bool decodeReplacing(int mode, XString& text, DataBuffer& out) {
  const char* utf8 = text.getUtf8();
  int length = text.getSizeUtf8();
  // Serves modBase64 too, but only after decodeString has changed the text to the standard
  // alphabet.
  return mode == modeQp ? ContentCoding::decodeQpToDb(utf8, length, out)
                        : ContentCoding::decodeBase64ToDb(utf8, length, out);
}

// These coders add to the buffer, so the caller clears it first when the content is to be
// replaced.
void decodeAppending(int mode, XString& text, DataBuffer& out) {
  switch (mode) {
    case modeHex: {
      StringBuffer hex(text.getUtf8());
      hex.decodeHexToDb(out);
      break;
    }
    case modeUrl: {
      StringBuffer url(text.getUtf8());
      urlDecode(url, out);
      break;
    }
    case modeAnsi:
      out.appendBytes(text.getAnsi(), static_cast<uint32_t>(text.getSizeAnsi()));
      break;
    case modeBase32:
      ContentCoding::decodeBase32(text.getUtf8(), text.getSizeUtf8(), out);
      break;
    default:
      break;
  }
}

}  // namespace

ClsEncode::ClsEncode() : encodingMode_(modeBase64), uuMode_("644") { uuFileName_.setFromUtf8("file.dat"); }

ClsEncode::~ClsEncode() = default;

void ClsEncode::getEncodingModeName(XString& out) const { out.setFromUtf8(modeName(encodingMode_)); }

void ClsEncode::encodeBytes(const DataBuffer& bytes, XString& out, bool append) {
  StringBuffer text;
  if (!fitsCoder(bytes.getSize())) return;
  if (encodingMode_ == modeUu)
    encodeUu(bytes, text);
  else if (!encodeTo(encodingMode_, bytes, text))
    return;
  if (append)
    out.appendUtf8(text.getString());
  else
    out.setFromUtf8(text.getString());
}

void ClsEncode::decodeString(XString& text, DataBuffer& out, bool append) {
  int mode = encodingMode_;
  // Url, ansi and uu text is left untrimmed; in ansi mode, for one, surrounding spaces are data
  // and become bytes.
  bool trimmed = mode == modeBase64 || mode == modeQp || mode == modeHex || mode == modeBase32 || mode == modeBase64Url;
  if (trimmed) text.trim2();
  switch (mode) {
    case modeBase64Url:
      // For example, "-_8=" becomes "+/8=" before the base64 decoder sees it.
      text.replaceChar('-', '+');
      text.replaceChar('_', '/');
      [[fallthrough]];
    case modeBase64:
    case modeQp:
      if (!append) {
        decodeReplacing(mode, text, out);
      } else {
        // The decoder replaces its target, so appending goes through a temporary; bad text then
        // adds nothing and the earlier bytes survive.
        DataBuffer decoded;
        if (decodeReplacing(mode, text, decoded)) out.append(decoded);
      }
      break;
    case modeHex:
    case modeUrl:
    case modeAnsi:
    case modeBase32:
      // Unlike the base64 group, the old content is gone before decoding starts, so text that
      // fails to decode does not bring it back.
      if (!append) out.clear();
      decodeAppending(mode, text, out);
      break;
    case modeUu:
      if (!append) out.clear();
      decodeUu(text, out);
      break;
    default:
      break;
  }
}

void ClsEncode::encodeUu(const DataBuffer& bytes, StringBuffer& text) {
  Uu::uu_encode(bytes, uuMode_.getString(), uuFileName_.getUtf8(), text);
}

void ClsEncode::decodeUu(XString& text, DataBuffer& out) {
  StringBuffer mode, fileName;
  // After a failed decode the object keeps its earlier file mode and name.
  if (!Uu::uu_decode(text.getUtf8(), out, mode, fileName)) return;
  uuMode_.setSb(mode);
  uuFileName_.setFromUtf8(fileName.getString());
}
