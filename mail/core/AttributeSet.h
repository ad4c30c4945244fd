#pragma once

#include <cstdint>

class ExtIntArray;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// The attributes of one XML element in two flat buffers: the byte lengths of
// every name and value, and all names and values concatenated. Attributes keep
// the order they were added in, and a name may occur more than once.
class AttributeSet {
 public:
  AttributeSet() = default;
  virtual ~AttributeSet();
  AttributeSet(const AttributeSet&) = delete;
  AttributeSet& operator=(const AttributeSet&) = delete;

  // A null or empty name adds nothing; a null value is "".
  void addAttribute(const char* name, const char* value);
  bool removeFirstAttribute(const char* name);
  void removeAttribute(const char* name);

  // Empties out, then appends the first value of that name.
  bool getAttributeValue(const char* name, StringBuffer& out) const;
  bool hasAttribute(const char* name) const;
  bool hasAttributeWithValue(const char* name, const char* value) const;
  // The value of some attribute of that name matches the "*" pattern, case-sensitive.
  bool hasAttributeMatching(const char* name, const char* pattern) const;
  int getNumAttributes() const;
  // Name and value of attribute i, appended; false when there is none.
  bool getAttribute(int index, StringBuffer& name, StringBuffer& value) const;

  // Output as " name="value"" for each attribute, value escaped.
  void emitAttributes(StringBuffer& out) const;
  static void appendEscapedValue(StringBuffer& out, const char* value, int length);

 private:
  // Offset of attribute index's name in the text, or -1 when there is none.
  int offsetOf(int index) const;
  // Index of the first attribute with that name at or after start, -1 when none.
  int find(const char* name, int start) const;
  int nameLength(int index) const;
  int valueLength(int index) const;

  ExtIntArray* lengths_ = nullptr;
  StringBuffer* text_ = nullptr;
};
