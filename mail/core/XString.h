#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

#include <cstdint>

class _mkCharset;

// One text held in up to three forms at once: the system's ANSI code page,
// UTF-8 and UTF-16LE. Setting the text in one form makes only that form
// valid; reading another form converts once and keeps the result until the
// text changes. Getters cache, so even reading changes the object: one thread
// at a time.
class XString : public ZuradidObject {
 public:
  XString();
  XString(const XString&) = delete;
  XString& operator=(const XString&) = delete;
  ~XString() override;

  // Setters; a null or empty argument clears. A leading UTF-8 byte-order
  // mark is skipped.
  void setFromAnsi(const char* text);
  void setFromUtf8(const char* text);
  void setFromUtf8N(const char* bytes, int count);
  void setFromUtf16(const uint16_t* text);
  void setFromUtf16N(const uint16_t* units, int count);
  void setFromMultiByte(const char* text, bool utf8);
  void copyFromX(const XString& other);
  void clear();
  // Overwrites every form's bytes before emptying them.
  void secureClear();

  // Appends and edits. Each works on one form and leaves only that one valid.
  void appendAnsi(const char* text);
  void appendAnsiN(const char* bytes, int count);
  void appendUtf8(const char* text);
  void appendUtf8N(const char* bytes, int count);
  void prependUtf8(const char* text);
  void appendUtf16(const uint16_t* text);
  void appendUtf16N(const uint16_t* units, int count);
  void appendX(XString& other);
  void trim2();
  // Drops the last count UTF-16 code units.
  void shortenNumChars(int count);
  void toLowerCase();
  void toUpperCase();
  // The ANSI characters a and b stand for; every a becomes b.
  void replaceChar(char a, char b);
  // Cuts the text before the first occurrence of the ANSI character.
  void chopAtChar(char c);
  // Prepends "0" when the number of characters is odd.
  void padToEvenLength();

  // Getters.
  const char* getUtf8();
  StringBuffer* getUtf8Sb();
  const char* getAnsi();
  const uint16_t* getUtf16();
  const uint16_t* convertToUtf16() { return getUtf16(); }
  // The UTF-16 form as it stands; call getUtf16 first.
  DataBuffer& getUtf16Db() { return utf16_; }
  int getSizeAnsi();
  int getSizeUtf8();
  // Bytes of the UTF-16 form without its terminator.
  int getSizeUtf16();
  // UTF-16 code units.
  int getNumChars();
  // The text in the charset's code page, appended to out (replacing it when
  // the text is held in UTF-16); the conversion's success.
  bool getConverted(const _mkCharset& charset, DataBuffer& out);
  bool isAnsiLossless();
  // 0 undetermined, 1 exact in ANSI, 2 the last conversion to ANSI lost
  // characters.
  uint8_t getAnsiStatus() const { return ansiStatus_; }

  // Comparison and search; arguments are NUL-terminated.
  bool equalsUtf8(const char* text);
  bool equalsIgnoreCaseUtf8(const char* text);
  bool beginsWithUtf8(const char* text);
  bool endsWithUtf8(const char* text);
  bool containsSubstringUtf8(const char* text);
  // In UTF-16 code units; -1 when absent or null.
  int indexOfUtf8(const char* text);
  bool containsSubstringNoCaseAnsi(const char* text);
  bool containsSubstringNoCaseUtf8(const char* text);

 private:
  enum class Form { ansi, utf8, utf16 };

  // Empties the other forms and leaves only this one valid.
  void keepOnly(Form form);
  // Empties all three forms and leaves this one valid.
  void resetTo(Form form);
  void appendToUtf16(const uint16_t* units, int count);
  void appendTerminator();
  int utf16UnitCount() const;
  uint16_t* utf16Units();
  // The single code unit of an ANSI character; 0 when it has none.
  static uint16_t ansiCharToUnit(char c);

  uint8_t ansiStatus_ = 0;
  bool utf16Valid_ = true;
  bool ansiValid_ = true;
  bool utf8Valid_ = true;
  DataBuffer utf16_;
  StringBuffer ansi_;
  StringBuffer utf8_;
};
