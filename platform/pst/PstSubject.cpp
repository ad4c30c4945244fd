#include "platform/pst/PstSubject.h"

#include "platform/pst/PstTags.h"

namespace {

constexpr uint32_t kTagSubjectPrefix = 0x003D001F;
constexpr uint32_t kTagNormalizedSubject = 0x0E1D001F;
constexpr size_t kLongestPrefixWord = 3;

uint16_t unitAt(const PstBytes& utf16, size_t index) { return static_cast<uint16_t>(getLittle(&utf16[index * 2], 2)); }

// The prefix is a word of one to three characters, no blank or digit among them,
// followed by a colon and a blank; its length in characters, 0 for none.
size_t prefixLength(const PstBytes& utf16) {
  size_t units = utf16.size() / 2;
  for (size_t word = 1; word <= kLongestPrefixWord && word + 2 <= units; ++word) {
    uint16_t unit = unitAt(utf16, word - 1);
    if (unit == ' ' || unit == ':' || (unit >= '0' && unit <= '9')) return 0;
    if (unitAt(utf16, word) == ':' && unitAt(utf16, word + 1) == ' ') return word + 2;
  }
  return 0;
}

}  // namespace

void PstSubject::complete(PstPropertyList& properties) {
  const PstProperty* subject = findProperty(properties, pst::kTagSubject);
  if (subject == nullptr || subject->value.empty()) return;
  PstBytes text = subject->value;
  size_t prefix = prefixLength(text);
  PstProperty marked{pst::kTagSubject, {}};
  putLittle(marked.value, 0x0001, 2);
  putLittle(marked.value, prefix + 1, 2);
  putBytes(marked.value, text);
  setProperty(properties, marked);
  setProperty(properties, {kTagSubjectPrefix, PstBytes(text.begin(), text.begin() + prefix * 2)});
  setProperty(properties, {kTagNormalizedSubject, PstBytes(text.begin() + prefix * 2, text.end())});
}
