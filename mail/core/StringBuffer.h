#pragma once

#include "mail/core/ZuradidObject.h"

#include <cstdint>

class DataBuffer;
class ExtPtrArray;
class LogBase;
class XString;

namespace zuradid {

// The library's growable 8-bit string. The text is always NUL-terminated but
// may hold zero bytes; operations taking a pointer and a count carry them,
// operations taking a plain C string stop at its first zero byte.
//
// Blocks come from std::malloc: a block handed out by releaseData is freed by
// the caller with std::free. Running out of memory never throws: growth leaves
// the text unchanged and the operation returns false.
class StringBuffer : public ZuradidObject {
 public:
  StringBuffer();
  explicit StringBuffer(const char* text);
  StringBuffer(const StringBuffer& other);
  StringBuffer(const char* bytes, int count, int growthStep);
  explicit StringBuffer(int initialCapacity);
  StringBuffer& operator=(const StringBuffer&) = delete;
  ~StringBuffer() override;

  // Storage and access.
  const char* getString() const { return data_; }
  int getSize() const { return length_; }
  int getCapacity() const { return capacity_; }
  int getGrowthStep() const { return growthStep_; }
  char* charAt(int index) { return data_ + index; }
  const char* charAt(int index) const { return data_ + index; }
  char charAtSafe(int index) const;
  char lastChar() const;
  bool checkValid() const { return marker_ == liveMarker; }
  // Reports a dead or corrupted buffer (or byte buffer) and stops the process.
  [[noreturn]] static void failedValidity(const char* what);
  int getEncodingTag() const { return encodingTag_; }
  void setEncodingTag(int tag);

  // Appending, prepending and setting.
  bool append(const char* text);
  bool appendN(const char* bytes, int count);
  bool appendChar(char c);
  bool appendCharN(char c, int count);
  bool appendSb2(const StringBuffer& other);
  bool prepend(const char* text);
  bool setString(const char* text);
  bool setSb(const StringBuffer& other);
  void clear();
  void secureClear();
  bool expectNumBytes(int count);
  void minimizeMemory();
  char* releaseData(int* outLength);

  // Comparison.
  int compare(const char* text) const;
  bool equals(const char* text) const;
  bool equalsSb(const StringBuffer& other) const;
  bool equalsIgnoreCase(const char* text) const;
  bool equalsIgnoreCaseSb(const StringBuffer& other) const;
  bool beginsWith(const char* text) const;
  bool beginsWithIgnoreCase(const char* text) const;
  bool endsWith(const char* text) const;
  bool endsWithIgnoreCase(const char* text) const;

  // Search.
  bool containsChar(char c) const;
  bool containsSubstring(const char* text) const;
  bool containsSubstringNoCase(const char* text) const;
  int countCharOccurances(char c) const;
  bool is7bit(int count) const;
  bool captureToSubstring(const char* text, int start, int& distance, StringBuffer& out) const;

  // Replacement and removal.
  bool replaceFirstOccurance(const char* text, const char* replacement);
  int replaceAllOccurances(const char* text, const char* replacement);
  void replaceCharSimple(char from, char to);
  // On UTF-8 text: a and b are ANSI characters, so a multi-byte character
  // is never split.
  void replaceCharUtf8(char a, char b);
  void replaceCharsAnyOf5(const char* set, char to);
  void removeChar(char c);
  void removeCharFrom(char c, int start);
  void removeChunk(int offset, int count);
  void shorten(int count);
  void chopAtChar(char c);
  void chopAtFirstSubstring(const char* text, bool keepSubstring);
  void keepXmlNameChars();
  bool encodeXmlSpecial();
  bool toCRLF();
  bool toLF();

  // Trimming and name/value pairs.
  void trim2();
  void trimSpacesTabs();
  void trimInsideSpaces();
  void splitNameValue(StringBuffer& name, StringBuffer& value) const;

  // Case mapping of the ASCII letters; other bytes stay as they are.
  void toLowerCase();
  void toUpperCase();

  // Numbers.
  bool appendInt(int32_t value);
  bool appendUint(uint32_t value);
  int intValue() const;

  // Hexadecimal text.
  bool appendHexBytesSpaced(const uint8_t* bytes, int count);
  bool appendHexData(const uint8_t* bytes, int count);
  bool appendHexDump(const uint8_t* bytes, int count);
  bool padToEvenLength();

  // Windows error texts; on other systems there is no text and nothing changes.
  bool appendWindowsErrorText(uint32_t errorCode);
  bool appendLastWindowsError();

  // Exchange with byte buffers.
  bool appendDataBuffer(const DataBuffer& bytes);
  bool takeFromDataBuffer(DataBuffer& bytes);
  bool decodeHexToDb(DataBuffer& out) const;
  static bool hexDecodeTo(const char* hex, int count, DataBuffer& out);

  // Splitting into new buffers owned by the array. split keeps empty pieces (and the quotes and
  // backslashes it honours); splitUsingBoundary drops them and stops after maxCount pieces when above 0.
  void split(ExtPtrArray& pieces, char delimiter, bool honourQuotes, bool honourBackslash) const;
  void splitUsingBoundary(const StringBuffer& delimiter, ExtPtrArray& pieces, int maxCount) const;

  // Code-page conversion in place; the engine's output replaces the text even where it substituted.
  void utf8ToAnsi();
  void ansiToCodePage(int codePage);
  void convertEncoding(int fromCodePage, int toCodePage);

  // Whole files, sized in 64 bits: a file that cannot be held in memory fails cleanly. A UTF-16 file
  // (by its byte-order mark) becomes UTF-8; a UTF-8 mark is dropped.
  static StringBuffer* createFromFile(XString& path, LogBase* log);
  bool loadFromFile(XString& path, LogBase* log);

  // A keyless reordering of the bytes, the same for every text with the same bytes.
  void scrambleBytes();

 private:
  static constexpr uint8_t liveMarker = 0xAA;

  void checkAlive() const;
  bool grow(int64_t extra);
  bool appendBytes(const char* bytes, int64_t count);
  bool spliceBytes(int offset, int removed, const char* insert, int insertCount);
  void takeBlock(StringBuffer& other);
  void setLength(int length);
  void decodeByteOrderMark();
  void allocateOrFallBack(int64_t capacity);
  bool ownsBlock() const;

  uint8_t marker_;
  uint8_t encodingTag_;
  char* data_;
  int32_t capacity_;
  int32_t length_;
  int32_t growthStep_;
};

}  // namespace zuradid

using zuradid::StringBuffer;

// The decimal text of value, valid until the calling thread's next call.
const char* intToStaticString(int32_t value);
