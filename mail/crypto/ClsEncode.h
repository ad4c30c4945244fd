#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"

// Turns bytes into text and text into bytes in the encoding its mode names:
// 1 base64 (one line), 2 qp, 3 hex (upper case), 4 url, 5 html (nothing
// happens), 6 ansi (bytes as UTF-8 text, text to the ANSI code page),
// 7 base32, 8 uu, 10 modBase64 ('-' and '_' for '+' and '/'). Any other
// mode leaves its output as it was. A uuencoded block carries a file mode and
// name: encoding writes the component's ("644" and "file.dat" at first), and
// decoding a block makes its own the component's.
class ClsEncode {
 public:
  static constexpr int modeBase64 = 1;

  ClsEncode();
  virtual ~ClsEncode();
  ClsEncode(const ClsEncode&) = delete;
  ClsEncode& operator=(const ClsEncode&) = delete;

  void setEncodingMode(int mode) { encodingMode_ = mode; }
  // Any mode outside the table is named "base64".
  void getEncodingModeName(XString& out) const;

  // The text replaces out's content, or is appended to it.
  void encodeBytes(const DataBuffer& bytes, XString& out, bool append);
  // The bytes replace out's content, or are appended to it. White space
  // around the text is trimmed in the caller's text itself, and so is the
  // alphabet change of modBase64. Text that does not decode gives no bytes;
  // base64, qp and modBase64 then leave a replaced buffer as it was.
  void decodeString(XString& text, DataBuffer& out, bool append);

 private:
  void encodeUu(const DataBuffer& bytes, StringBuffer& text);
  void decodeUu(XString& text, DataBuffer& out);

  int encodingMode_;
  StringBuffer uuMode_;
  XString uuFileName_;
};
