/*
 * Scans the value once, copying text outside quotes and moving each closed quoted section into an
 * array: a="x;y"; b becomes a=<[[0]]>; b, with x;y as section 0.
 */
#include "mail/mime/ParamString.h"

#include <cstring>
#include <memory>

namespace {

constexpr size_t longestText = 100000000;

}  // namespace

ParamString::ParamString() { m_sections.setOwnsObjects(true); }

const StringBuffer* ParamString::getParam(int index) const {
  return static_cast<const StringBuffer*>(m_sections.elementAt(index));
}

void ParamString::setString(const char* text, bool honourBackslash) {
  m_text.clear();
  m_sections.removeAllObjects();
  if (text == nullptr || text[0] == '\0' || std::strlen(text) > longestText) return;
  std::unique_ptr<StringBuffer> section;
  for (const char* c = text; *c != '\0'; ++c) {
    if (section == nullptr) {
      if (*c == '"') {
        m_text.append("<[[");
        section = std::make_unique<StringBuffer>();
      } else {
        m_text.appendChar(*c);
      }
      continue;
    }
    // Stepping over the escaped byte here keeps an escaped quote from closing the section.
    if (honourBackslash && *c == '\\') {
      if (c[1] == '\0') break;
      if (c[1] != '"') section->appendChar('\\');
      section->appendChar(*++c);
    } else if (*c == '"' || *c == '\r' || *c == '\n') {
      // The size before the append is the index getParam will need, so the number is written
      // first.
      m_text.appendInt(m_sections.getSize());
      m_text.append("]]>");
      if (m_sections.appendPtr(section.get())) section.release();
      section.reset();
    } else {
      section->appendChar(*c);
    }
  }
}
