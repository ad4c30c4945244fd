/*
 * Keeps an element's attributes as one run of text plus a list of lengths, and finds each by
 * adding up the lengths before it. After adding id with value 7 and name with value Bob, the text
 * is id7nameBob and the lengths are 2, 1, 4, 3, so the second attribute starts at 2 + 1 = 3.
 * Lookups by name go through find, which returns an index that offsetOf turns into a text
 * position. Both buffers are null until the first attribute is added.
 */
#include "mail/core/AttributeSet.h"

#include "mail/core/ExtIntArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TextMatch.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// Remove-all stops here, so a damaged set cannot keep it looping.
constexpr int maxRemovals = 101;
constexpr int fixedMatchBuffer = 500;

}  // namespace

AttributeSet::~AttributeSet() {
  delete lengths_;
  delete text_;
}

void AttributeSet::addAttribute(const char* name, const char* value) {
  if (name == nullptr || *name == '\0') return;
  if (value == nullptr) value = "";
  if (lengths_ == nullptr) {
    lengths_ = new (std::nothrow) ExtIntArray(6, 15);
    text_ = new (std::nothrow) StringBuffer(50);
    // Either both buffers exist or neither does: find tests only text_ and getNumAttributes only
    // lengths_, so one without the other would lead to a null pointer being used.
    if (lengths_ == nullptr || text_ == nullptr) {
      delete lengths_;
      delete text_;
      lengths_ = nullptr;
      text_ = nullptr;
      return;
    }
  }
  int nameLength = int(std::strlen(name));
  int valueLength = int(std::strlen(value));
  int textBefore = text_->getSize();
  int entriesBefore = lengths_->getSize();
  // The chain stops at the first append that fails, so the two sizes taken above tell how much of
  // this attribute has to be taken back.
  if (text_->appendN(name, nameLength) && text_->appendN(value, valueLength) && lengths_->append(nameLength) &&
      lengths_->append(valueLength))
    return;
  // Half an attribute would shift every later one: undo what got in.
  text_->shorten(text_->getSize() - textBefore);
  while (lengths_->getSize() > entriesBefore) lengths_->removeAt(lengths_->getSize() - 1);
}

int AttributeSet::getNumAttributes() const { return lengths_ == nullptr ? 0 : lengths_->getSize() / 2; }

// Entry 2 * index is a name's length and the entry after it the value's. The index must exist,
// since lengths_ is used here without a check.
int AttributeSet::nameLength(int index) const { return lengths_->elementAt(2 * index); }

int AttributeSet::valueLength(int index) const { return lengths_->elementAt(2 * index + 1); }

int AttributeSet::offsetOf(int index) const {
  if (index < 0 || index >= getNumAttributes()) return -1;
  int offset = 0;
  for (int i = 0; i < 2 * index; ++i) offset += lengths_->elementAt(i);
  return offset;
}

int AttributeSet::find(const char* name, int start) const {
  if (name == nullptr || *name == '\0' || text_ == nullptr) return -1;
  int length = int(std::strlen(name));
  int offset = offsetOf(start);
  // A start past the last attribute makes offset -1 and ends the search at once, so callers can go
  // on with index + 1 even after a match on the last attribute.
  for (int i = start; offset >= 0 && i < getNumAttributes(); ++i) {
    // Stored names have no terminator, so the lengths must agree before the bytes are compared;
    // otherwise id would match the start of idref.
    if (nameLength(i) == length && std::memcmp(text_->charAt(offset), name, size_t(length)) == 0) return i;
    offset += nameLength(i) + valueLength(i);
  }
  return -1;
}

bool AttributeSet::getAttribute(int index, StringBuffer& name, StringBuffer& value) const {
  int offset = offsetOf(index);
  if (offset < 0) return false;
  name.appendN(text_->charAt(offset), nameLength(index));
  value.appendN(text_->charAt(offset + nameLength(index)), valueLength(index));
  return true;
}

bool AttributeSet::getAttributeValue(const char* name, StringBuffer& out) const {
  // Cleared before the search, so a missing name leaves out empty instead of holding an earlier
  // result.
  out.clear();
  int index = find(name, 0);
  if (index < 0) return false;
  out.appendN(text_->charAt(offsetOf(index) + nameLength(index)), valueLength(index));
  return true;
}

bool AttributeSet::hasAttribute(const char* name) const { return find(name, 0) >= 0; }

bool AttributeSet::hasAttributeWithValue(const char* name, const char* value) const {
  if (value == nullptr) value = "";
  size_t given = std::strlen(value);
  for (int index = find(name, 0); index >= 0; index = find(name, index + 1)) {
    int stored = valueLength(index);
    if (stored == 0 && given == 0) return true;
    const char* bytes = text_->charAt(offsetOf(index) + nameLength(index));
    if (stored > 0 && size_t(stored) <= given && std::memcmp(bytes, value, size_t(stored)) == 0)
      return size_t(stored) == given;
  }
  return false;
}

bool AttributeSet::hasAttributeMatching(const char* name, const char* pattern) const {
  if (pattern == nullptr) pattern = "";
  for (int index = find(name, 0); index >= 0; index = find(name, index + 1)) {
    int stored = valueLength(index);
    if (stored == 0 && *pattern == '\0') return true;
    const char* bytes = text_->charAt(offsetOf(index) + nameLength(index));
    bool matched;
    // The matcher needs a terminated string, but in text_ the next name follows a value directly,
    // so the value is copied. Up to 499 bytes fit on the stack with their terminator; from 500 on
    // a std::string holds the copy.
    if (stored < fixedMatchBuffer) {
      char value[fixedMatchBuffer];
      std::memcpy(value, bytes, size_t(stored));
      value[stored] = '\0';
      matched = wildcardMatch(value, pattern, true);
    } else {
      std::string value(bytes, size_t(stored));
      matched = wildcardMatch(value.c_str(), pattern, true);
    }
    if (matched) return true;
  }
  return false;
}

bool AttributeSet::removeFirstAttribute(const char* name) {
  int index = find(name, 0);
  if (index < 0) return false;
  // The text goes first, because its position and size are worked out from the lengths removed
  // next.
  text_->removeChunk(offsetOf(index), nameLength(index) + valueLength(index));
  // The value's entry goes before the name's: removing the name's first would move the value's
  // down by one.
  lengths_->removeAt(2 * index + 1);
  lengths_->removeAt(2 * index);
  return true;
}

void AttributeSet::removeAttribute(const char* name) {
  for (int i = 0; i < maxRemovals && removeFirstAttribute(name); ++i) {
  }
}

void AttributeSet::emitAttributes(StringBuffer& out) const {
  // A running offset saves the summing from the start that offsetOf would repeat for each
  // attribute.
  int offset = 0;
  for (int i = 0; i < getNumAttributes(); ++i) {
    out.appendChar(' ');
    out.appendN(text_->charAt(offset), nameLength(i));
    out.append("=\"");
    appendEscapedValue(out, text_->charAt(offset + nameLength(i)), valueLength(i));
    out.appendChar('"');
    offset += nameLength(i) + valueLength(i);
  }
}

void AttributeSet::appendEscapedValue(StringBuffer& out, const char* value, int length) {
  int runStart = 0;
  int i = 0;
  // Stops at length or at a zero byte, whichever comes first. Plain characters are not copied one
  // by one but gathered into a run starting at runStart.
  for (; i < length && value[i] != '\0'; ++i) {
    const char* entity = nullptr;
    switch (value[i]) {
      case '"':
        entity = "&quot;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '\'':
        entity = "&apos;";
        break;
      case '&': {
        // Numeric references are kept; they cannot be written any other way here.
        bool numeric = length - i >= 3 && value[i + 1] == '#' &&
                       ((value[i + 2] >= '0' && value[i + 2] <= '9') || value[i + 2] == 'x');
        // So &#38; and &#x26; stay as they are, while any other ampersand is escaped, even one
        // that already begins &lt;.
        if (!numeric) entity = "&amp;";
        break;
      }
      default:
        break;
    }
    if (entity != nullptr) {
      // Writes the run before the special character, then its replacement. For a<b that is a, then
      // &lt;, and the last appendN after the loop adds b.
      out.appendN(value + runStart, i - runStart);
      out.append(entity);
      runStart = i + 1;
    }
  }
  out.appendN(value + runStart, i - runStart);
}
