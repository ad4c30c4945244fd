/*
 * Builds a dialog template as one run of WORDs, in the order the dialog manager reads it: header,
 * menu, class, title, then the controls. The constructor writes the part up to the title; each
 * control added goes behind what is there and raises the count in the header. The vector's length
 * tells where the next item begins.
 */
#include "testing/win32/win32/DialogTemplate.h"

namespace wintest {

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, const RECT& rect, const wchar_t* title) {
  const DLGTEMPLATE header = {style,
                              exStyle,
                              0,
                              static_cast<short>(rect.left),
                              static_cast<short>(rect.top),
                              static_cast<short>(rect.right - rect.left),
                              static_cast<short>(rect.bottom - rect.top)};
  Append(&header, sizeof(header));
  m_words.push_back(0);  // no menu
  m_words.push_back(0);  // the dialog class
  AppendText(title);
}

void DialogTemplate::AddControl(DWORD style, const RECT& rect, WORD id, WORD classAtom, const wchar_t* text) {
  AppendItemHead(style, rect, id);
  // 0xFFFF says that the next word is a class atom and not the first character of a class name.
  m_words.push_back(0xFFFF);
  m_words.push_back(classAtom);
  AppendText(text);
  m_words.push_back(0);  // no creation data
}

void DialogTemplate::AddNamedControl(DWORD style, const RECT& rect, WORD id, const wchar_t* className,
                                     const std::vector<BYTE>& data) {
  AppendItemHead(style, rect, id);
  AppendText(className);
  // An empty title still takes its zero word, so that the size of the data lands where it is read.
  AppendText(L"");
  // The size of the data, then the data, padded to whole words.
  m_words.push_back(static_cast<WORD>(data.size()));
  // The size above stays the true one: 3 bytes are announced as 3 but take 4, since Append copies
  // whole words and would drop the odd byte.
  std::vector<BYTE> padded = data;
  if (padded.size() % 2 != 0) padded.push_back(0);
  Append(padded.data(), padded.size());
}

// With an empty title the part before the controls is 9 + 2 + 1 = 12 words, and the first control
// needs no padding; a title of one letter makes it 13, and a zero word is added.
void DialogTemplate::AppendItemHead(DWORD style, const RECT& rect, WORD id) {
  // Every control starts on a DWORD boundary.
  if (m_words.size() % 2 != 0) m_words.push_back(0);
  const DLGITEMTEMPLATE item = {style,
                                0,
                                static_cast<short>(rect.left),
                                static_cast<short>(rect.top),
                                static_cast<short>(rect.right - rect.left),
                                static_cast<short>(rect.bottom - rect.top),
                                id};
  Append(&item, sizeof(item));
  // The header's address is taken anew, as Append may have moved the vector's storage.
  reinterpret_cast<DLGTEMPLATE*>(m_words.data())->cdit++;
}

void DialogTemplate::Append(const void* data, size_t size) {
  const auto* begin = static_cast<const WORD*>(data);
  m_words.insert(m_words.end(), begin, begin + size / sizeof(WORD));
}

void DialogTemplate::AppendText(const wchar_t* text) {
  for (const wchar_t* character = text; *character != L'\0'; ++character) m_words.push_back(*character);
  m_words.push_back(0);
}

}  // namespace wintest
