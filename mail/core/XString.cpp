/*
 * Holds one text in up to three forms, ANSI, UTF-8 and UTF-16, and converts between them on
 * demand. A flag per form says whether it is current; the getters build a form that is not from
 * one that is and keep the result, so even reading changes the object's state. Editing methods
 * bring one form up to date, drop the others through keepOnly and then change it. ansiStatus_
 * records how the ANSI form relates to the text: 0 not known, 1 exact, 2 conversion failed. A
 * current UTF-16 form ends in a two-byte zero, which edits that change its length take off and put
 * back.
 */
#include "mail/core/XString.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/charset/_mkCharset.h"
#include "mail/core/OsServices.h"
#include "mail/core/Utf16Case.h"

#include <cstring>

namespace {

// Code page 1200 is little-endian UTF-16, the order in which ansiCharToUnit joins its two bytes.
constexpr int utf16Page = 1200;
constexpr int utf8Page = 65001;
const char byteOrderMark[] = "\xEF\xBB\xBF";
const uint8_t terminator[2] = {0, 0};

int ansiPage() { return static_cast<int>(mkGetACP()); }

// strncmp stops at the terminator, so texts shorter than the mark are not read past their end.
const char* skipMark(const char* text) { return std::strncmp(text, byteOrderMark, 3) == 0 ? text + 3 : text; }

// Needs a zero unit at the end. A character outside the Basic Multilingual Plane counts as two
// units.
int unitLength(const uint16_t* text) {
  int length = 0;
  while (text[length] != 0) ++length;
  return length;
}

const uint8_t* bytesOf(const StringBuffer& text) { return reinterpret_cast<const uint8_t*>(text.getString()); }

// Converts a StringBuffer form into another, handing the converted block over
// without copying it.
void convertInto(int fromPage, int toPage, const StringBuffer& source, StringBuffer& target, bool* converted) {
  DataBuffer result(static_cast<uint32_t>(source.getSize() + source.getSize() / 16 + 4));
  bool succeeded =
      EncodingConvert().EncConvert(fromPage, toPage, bytesOf(source), static_cast<uint32_t>(source.getSize()), result);
  // The block becomes the target's string storage, so the zero that ends the string has to be in
  // it before the handover.
  result.appendChar(0);
  target.takeFromDataBuffer(result);
  if (converted != nullptr) *converted = succeeded;
}

}  // namespace

XString::XString() {
  // Even an empty text needs its terminator, because getUtf16 hands out the buffer as a
  // zero-terminated string.
  appendTerminator();
  ansi_.minimizeMemory();
  utf8_.minimizeMemory();
}

XString::~XString() = default;

// The form kept must already be current, so callers run its getter first; otherwise the text would
// be lost with the forms cleared here.
void XString::keepOnly(Form form) {
  if (form != Form::ansi) ansi_.clear();
  if (form != Form::utf8) utf8_.clear();
  if (form != Form::utf16) utf16_.clear();
  ansiValid_ = form == Form::ansi;
  utf8Valid_ = form == Form::utf8;
  utf16Valid_ = form == Form::utf16;
}

void XString::resetTo(Form form) {
  ansi_.clear();
  utf8_.clear();
  utf16_.clear();
  keepOnly(form);
}

void XString::appendTerminator() { utf16_.appendBytes(terminator, 2); }

// The terminator is not counted: "Hi" takes 6 bytes, and 6 / 2 - 1 = 2. A buffer without even a
// terminator counts as 0.
int XString::utf16UnitCount() const { return utf16_.getSize() >= 2 ? static_cast<int>(utf16_.getSize() / 2) - 1 : 0; }

uint16_t* XString::utf16Units() { return reinterpret_cast<uint16_t*>(utf16_.getData()); }

void XString::clear() {
  ansi_.clear();
  utf8_.clear();
  utf16_.clear();
  appendTerminator();
  // Empty text is the same in every form, so all three are current at once and no getter has to
  // convert.
  ansiValid_ = utf8Valid_ = utf16Valid_ = true;
  ansiStatus_ = 0;
}

void XString::secureClear() {
  if (utf16_.getSize() != 0) utf16_.secureClear();
  ansi_.secureClear();
  utf8_.secureClear();
  // Puts back the UTF-16 terminator and the flags, which the wiping above does not restore.
  clear();
  ansi_.minimizeMemory();
  utf8_.minimizeMemory();
}

void XString::setFromAnsi(const char* text) {
  if (text == nullptr || text[0] == '\0') {
    clear();
    return;
  }
  // All forms are emptied before text is read, so text must not point into this object's own
  // buffers. The same holds for the other setters.
  resetTo(Form::ansi);
  ansi_.append(text);
  ansi_.minimizeMemory();
  // The ANSI bytes are the text itself here, so the form is exact by definition. The UTF-8 and
  // UTF-16 setters store 0, since whether ANSI can hold their text is not yet known.
  ansiStatus_ = 1;
}

void XString::setFromUtf8(const char* text) {
  if (text == nullptr || text[0] == '\0') {
    clear();
    return;
  }
  resetTo(Form::utf8);
  utf8_.append(skipMark(text));
  utf8_.minimizeMemory();
  ansiStatus_ = 0;
}

void XString::setFromUtf8N(const char* bytes, int count) {
  if (bytes == nullptr || count <= 0 || bytes[0] == '\0') {
    clear();
    return;
  }
  if (count >= 3 && std::memcmp(bytes, byteOrderMark, 3) == 0) {
    bytes += 3;
    count -= 3;
  }
  resetTo(Form::utf8);
  utf8_.appendN(bytes, count);
  utf8_.minimizeMemory();
  ansiStatus_ = 0;
}

void XString::setFromUtf16(const uint16_t* text) { setFromUtf16N(text, text == nullptr ? 0 : unitLength(text)); }

void XString::setFromUtf16N(const uint16_t* units, int count) {
  // A leading zero unit counts as empty text, whatever count says.
  if (units == nullptr || count <= 0 || units[0] == 0) {
    clear();
    return;
  }
  resetTo(Form::utf16);
  utf16_.appendBytes(units, static_cast<uint32_t>(count) * 2);
  appendTerminator();
  ansiStatus_ = 0;
}

void XString::setFromMultiByte(const char* text, bool utf8) {
  if (utf8)
    setFromUtf8(text);
  else
    setFromAnsi(text);
}

void XString::copyFromX(const XString& other) {
  // Without this test a self-copy would clear utf16_ and then append the emptied buffer to itself.
  if (&other == this) return;
  ansiStatus_ = other.ansiStatus_;
  utf16Valid_ = other.utf16Valid_;
  ansiValid_ = other.ansiValid_;
  utf8Valid_ = other.utf8Valid_;
  utf16_.clear();
  utf16_.append(other.utf16_);
  ansi_.setSb(other.ansi_);
  utf8_.setSb(other.utf8_);
}

// Text that the ANSI form holds exactly stays in it; otherwise the argument
// joins the text in UTF-8, so that characters ANSI lacks are never passed
// through the ANSI page.
void XString::appendAnsiN(const char* bytes, int count) {
  if (bytes == nullptr || count <= 0) return;
  // After clear the status is 0, so appending to an empty text takes the UTF-8 path below.
  if (ansiValid_ && ansiStatus_ == 1) {
    keepOnly(Form::ansi);
    ansi_.appendN(bytes, count);
    return;
  }
  DataBuffer utf8;
  EncodingConvert().EncConvert(ansiPage(), utf8Page, reinterpret_cast<const uint8_t*>(bytes),
                               static_cast<uint32_t>(count), utf8);
  // Called for its effect: utf8_ must hold the current text before keepOnly clears the other
  // forms.
  getUtf8();
  keepOnly(Form::utf8);
  utf8_.appendDataBuffer(utf8);
  ansiStatus_ = 0;
}

void XString::appendAnsi(const char* text) {
  if (text != nullptr) appendAnsiN(text, static_cast<int>(std::strlen(text)));
}

void XString::appendUtf8(const char* text) {
  if (text != nullptr) appendUtf8N(text, static_cast<int>(std::strlen(text)));
}

void XString::appendUtf8N(const char* bytes, int count) {
  if (bytes == nullptr || count <= 0) return;
  // A mark is dropped here too, since otherwise it would end up in the middle of the text.
  if (count >= 3 && std::memcmp(bytes, byteOrderMark, 3) == 0) {
    bytes += 3;
    count -= 3;
  }
  getUtf8();
  keepOnly(Form::utf8);
  utf8_.appendN(bytes, count);
  ansiStatus_ = 0;
}

void XString::prependUtf8(const char* text) {
  if (text == nullptr) return;
  getUtf8();
  keepOnly(Form::utf8);
  utf8_.prepend(skipMark(text));
  ansiStatus_ = 0;
}

void XString::appendUtf16(const uint16_t* text) {
  if (text != nullptr) appendUtf16N(text, unitLength(text));
}

void XString::appendUtf16N(const uint16_t* units, int count) {
  if (units == nullptr || count <= 0) return;
  appendToUtf16(units, count);
}

void XString::appendToUtf16(const uint16_t* units, int count) {
  getUtf16();
  keepOnly(Form::utf16);
  // The old terminator comes off first, or it would end the string before the new units. Adding
  // "c" to "ab" takes the buffer from 6 bytes to 4, then 6, then 8.
  utf16_.shorten(2);
  utf16_.appendBytes(units, static_cast<uint32_t>(count) * 2);
  appendTerminator();
  ansiStatus_ = 0;
}

void XString::appendX(XString& other) {
  // Appending changes the buffers being read, so a self-append works from a copy.
  if (&other == this) {
    XString copy;
    copy.copyFromX(other);
    appendX(copy);
    return;
  }
  // Takes a form that other already has, so other is not converted. ANSI comes last because it may
  // be a lossy copy.
  if (other.utf8Valid_)
    appendUtf8N(other.utf8_.getString(), other.utf8_.getSize());
  else if (other.utf16Valid_)
    appendUtf16N(reinterpret_cast<const uint16_t*>(other.utf16_.getData()), other.utf16UnitCount());
  else if (other.ansiValid_)
    appendAnsiN(other.ansi_.getString(), other.ansi_.getSize());
}

void XString::trim2() {
  getUtf8();
  keepOnly(Form::utf8);
  utf8_.trim2();
  ansiStatus_ = 0;
}

void XString::shortenNumChars(int count) {
  if (count <= 0) return;
  getUtf16();
  if (utf16UnitCount() <= count) {
    clear();
    return;
  }
  keepOnly(Form::utf16);
  // Removes the units and the terminator together. Dropping 2 from "hello" cuts 2 * 2 + 2 = 6 of
  // 12 bytes, and the new terminator makes 8 for "hel".
  utf16_.shorten(static_cast<uint32_t>(count) * 2 + 2);
  appendTerminator();
  ansiStatus_ = 0;
}

void XString::toLowerCase() {
  getUtf16();
  keepOnly(Form::utf16);
  uint16_t* units = utf16Units();
  // The mapping is one unit to one unit, so the length and the units pointer stay good throughout
  // the loop.
  for (int i = 0; i < utf16UnitCount(); ++i) units[i] = utf16ToLower(units[i]);
  ansiStatus_ = 0;
}

void XString::toUpperCase() {
  getUtf16();
  keepOnly(Form::utf16);
  uint16_t* units = utf16Units();
  for (int i = 0; i < utf16UnitCount(); ++i) units[i] = utf16ToUpper(units[i]);
  ansiStatus_ = 0;
}

uint16_t XString::ansiCharToUnit(char c) {
  DataBuffer unit;
  EncodingConvert().EncConvert(ansiPage(), utf16Page, reinterpret_cast<const uint8_t*>(&c), 1, unit);
  // Returns 0 when the byte does not convert to exactly one unit, such as half of a double-byte
  // character. Otherwise the low byte comes first: AC 20 gives 0x20AC.
  return unit.getSize() == 2 ? static_cast<uint16_t>(unit.getData()[0] | (unit.getData()[1] << 8)) : 0;
}

void XString::replaceChar(char a, char b) {
  uint16_t from = ansiCharToUnit(a);
  uint16_t to = ansiCharToUnit(b);
  // A zero unit means there is no usable character, and writing it into the text would end the
  // string early, so the text is left alone.
  if (from == 0 || to == 0 || getNumChars() == 0) return;
  getUtf16();
  keepOnly(Form::utf16);
  uint16_t* units = utf16Units();
  for (int i = 0; i < utf16UnitCount(); ++i) {
    if (units[i] == from) units[i] = to;
  }
  ansiStatus_ = 0;
}

void XString::chopAtChar(char c) {
  uint16_t unit = ansiCharToUnit(c);
  getUtf16();
  keepOnly(Form::utf16);
  const uint16_t* units = utf16Units();
  int count = utf16UnitCount();
  for (int i = 0; i < count; ++i) {
    if (units[i] == unit) {
      // The character found goes too. Chopping "a;b" at ';' has count 3 and i = 1, so (3 - 1) * 2
      // + 2 = 6 of 8 bytes are cut and "a" remains.
      utf16_.shorten(static_cast<uint32_t>(count - i) * 2 + 2);
      appendTerminator();
      break;
    }
  }
  ansiStatus_ = 0;
}

void XString::padToEvenLength() {
  // "123" becomes "0123"; empty text has length 0 and stays empty.
  if (getNumChars() % 2 != 0) prependUtf8("0");
}

const char* XString::getUtf8() {
  if (utf8Valid_) return utf8_.getString();
  // A lossy ANSI form is a copy of the text, not the text.
  if (ansiValid_ && !(ansiStatus_ == 2 && utf16Valid_)) {
    convertInto(ansiPage(), utf8Page, ansi_, utf8_, nullptr);
  } else if (utf16Valid_) {
    DataBuffer result;
    // Four bytes are the least that hold one unit and the terminator. The terminator is left out
    // of the conversion.
    if (utf16_.getSize() >= 4)
      EncodingConvert().EncConvert(utf16Page, utf8Page, utf16_.getData(), utf16_.getSize() - 2, result);
    utf8_.clear();
    utf8_.appendDataBuffer(result);
    utf8_.minimizeMemory();
  } else {
    clear();
    return utf8_.getString();
  }
  utf8Valid_ = true;
  return utf8_.getString();
}

StringBuffer* XString::getUtf8Sb() {
  getUtf8();
  // This is the cached form itself, so a change made through the pointer would not reach the other
  // forms or their flags.
  return &utf8_;
}

const char* XString::getAnsi() {
  if (ansiValid_) return ansi_.getString();
  bool converted = true;
  if (utf8Valid_) {
    convertInto(utf8Page, ansiPage(), utf8_, ansi_, &converted);
  } else if (utf16Valid_) {
    DataBuffer result;
    if (utf16_.getSize() >= 4)
      converted = EncodingConvert().EncConvert(utf16Page, ansiPage(), utf16_.getData(), utf16_.getSize() - 2, result);
    ansi_.clear();
    ansi_.appendDataBuffer(result);
    ansi_.minimizeMemory();
  } else {
    clear();
    return ansi_.getString();
  }
  ansiValid_ = true;
  // A lossy result is kept and marked current, so code that picks a source form has to look at
  // status 2 as well as at ansiValid_.
  ansiStatus_ = converted ? 1 : 2;
  return ansi_.getString();
}

const uint16_t* XString::getUtf16() {
  if (utf16Valid_) return utf16Units();
  int sourcePage;
  const StringBuffer* source;
  // UTF-8 is preferred because the ANSI form may be a lossy copy made from it.
  if (utf8Valid_) {
    sourcePage = utf8Page;
    source = &utf8_;
  } else if (ansiValid_) {
    sourcePage = ansiPage();
    source = &ansi_;
  } else {
    clear();
    return utf16Units();
  }
  utf16_.clear();
  EncodingConvert().EncConvert(sourcePage, utf16Page, bytesOf(*source), static_cast<uint32_t>(source->getSize()),
                               utf16_);
  appendTerminator();
  utf16Valid_ = true;
  return utf16Units();
}

int XString::getSizeAnsi() {
  getAnsi();
  return ansi_.getSize();
}

int XString::getSizeUtf8() {
  getUtf8();
  return utf8_.getSize();
}

int XString::getSizeUtf16() {
  getUtf16();
  return utf16UnitCount() * 2;
}

// Counted in UTF-16 units whatever form is current: a byte count of the ANSI
// form would count the bytes of double-byte and UTF-8 ANSI pages.
int XString::getNumChars() {
  getUtf16();
  return utf16UnitCount();
}

bool XString::getConverted(const _mkCharset& charset, DataBuffer& out) {
  if (utf16Valid_) {
    out.clear();
    if (utf16UnitCount() == 0) return true;
    return EncodingConvert().EncConvert(utf16Page, charset.getCodePage(), utf16_.getData(), utf16_.getSize() - 2, out);
  }
  // Text held only in ANSI goes through its UTF-8 form, which is then kept for later calls.
  getUtf8();
  return EncodingConvert().EncConvert(utf8Page, charset.getCodePage(), bytesOf(utf8_),
                                      static_cast<uint32_t>(utf8_.getSize()), out);
}

bool XString::isAnsiLossless() {
  if (ansiStatus_ == 1) return true;
  if (ansiStatus_ == 2) return false;
  // With neither Unicode form current, the ANSI form is the text, so nothing can have been lost.
  if (!utf16Valid_ && !utf8Valid_) return true;
  DataBuffer result;
  bool converted;
  if (utf16Valid_)
    converted = utf16_.getSize() < 4 ||
                EncodingConvert().EncConvert(utf16Page, ansiPage(), utf16_.getData(), utf16_.getSize() - 2, result);
  else
    converted = EncodingConvert().EncConvert(utf8Page, ansiPage(), bytesOf(utf8_),
                                             static_cast<uint32_t>(utf8_.getSize()), result);
  ansi_.clear();
  // A successful trial is kept as the ANSI form, so a later getAnsi need not convert again. A
  // failed one is dropped, leaving status 2 with no current ANSI form.
  if (converted) {
    ansi_.appendDataBuffer(result);
    ansi_.minimizeMemory();
  }
  ansiValid_ = converted;
  ansiStatus_ = converted ? 1 : 2;
  return converted;
}

bool XString::equalsUtf8(const char* text) {
  getUtf8();
  // Null equals empty text here, whereas equalsIgnoreCaseUtf8 returns false for null.
  if (text == nullptr) return utf8_.getSize() == 0;
  return utf8_.equals(skipMark(text));
}

bool XString::equalsIgnoreCaseUtf8(const char* text) {
  if (text == nullptr) return false;
  XString other;
  other.setFromUtf8(text);
  int count = getNumChars();
  if (other.getNumChars() != count) return false;
  const uint16_t* mine = getUtf16();
  const uint16_t* theirs = other.getUtf16();
  for (int i = 0; i < count; ++i) {
    // Only A to Z are folded, so accented letters must match exactly. Folding copies of the units
    // leaves this text unchanged, which toLowerCase would not.
    uint16_t a = mine[i] >= 'A' && mine[i] <= 'Z' ? static_cast<uint16_t>(mine[i] + 0x20) : mine[i];
    uint16_t b = theirs[i] >= 'A' && theirs[i] <= 'Z' ? static_cast<uint16_t>(theirs[i] + 0x20) : theirs[i];
    if (a != b) return false;
  }
  return true;
}

bool XString::beginsWithUtf8(const char* text) { return text != nullptr && getUtf8Sb()->beginsWith(skipMark(text)); }

bool XString::endsWithUtf8(const char* text) { return text != nullptr && getUtf8Sb()->endsWith(skipMark(text)); }

bool XString::containsSubstringUtf8(const char* text) {
  return text != nullptr && getUtf8Sb()->containsSubstring(skipMark(text));
}

int XString::indexOfUtf8(const char* text) {
  if (text == nullptr) return -1;
  const char* utf8 = getUtf8();
  const char* found = std::strstr(utf8, skipMark(text));
  if (found == nullptr) return -1;
  if (found == utf8) return 0;
  XString before;
  // The result counts UTF-16 units, not bytes, so the part before the match is measured as a text
  // of its own. Where "é" precedes the match, the byte offset is 2 but the index is 1.
  before.setFromUtf8N(utf8, static_cast<int>(found - utf8));
  return before.getNumChars();
}

bool XString::containsSubstringNoCaseAnsi(const char* text) {
  if (text == nullptr) return false;
  getAnsi();
  bool contained = ansi_.containsSubstringNoCase(text);
  // A lossy ANSI form never stands for the text.
  if (ansiStatus_ == 2 && (utf8Valid_ || utf16Valid_)) {
    ansi_.clear();
    ansiValid_ = false;
  }
  return contained;
}

bool XString::containsSubstringNoCaseUtf8(const char* text) {
  if (text == nullptr) return false;
  XString argument;
  argument.setFromUtf8(text);
  // Both sides are compared in their ANSI forms, so the argument is converted before the search.
  return containsSubstringNoCaseAnsi(argument.getAnsi());
}
