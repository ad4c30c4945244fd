/*
 * Writes and reads the single items of a ribbon description. Each writer turns its value into text
 * through the tag manager and appends it to the output. A reader takes its item out of the text it
 * is given, so a second read of the same tag does not see that item again. OwnItems uses this to
 * part an object's own items from those of its sub-items.
 */
#include "ui/ribbon/RibbonInfoItems.h"

#include <algorithm>

namespace ribboninfo {

using Tags = CDovoTagManager;

void WriteText(CString& out, LPCTSTR tag, const CString& value) {
  Tags::AppendItem(out, Tags::WriteEntityString(tag, value));
}

// The value goes in as it stands, without the entity form WriteText uses.
void WriteRaw(CString& out, LPCTSTR tag, const CString& value) { Tags::AppendItem(out, Tags::WriteItem(tag, value)); }

void WriteBool(CString& out, LPCTSTR tag, BOOL value, BOOL defaultValue) {
  Tags::AppendItem(out, Tags::WriteItem(tag, Tags::WriteBool(value, defaultValue)));
}

void WriteInt(CString& out, LPCTSTR tag, int value, int defaultValue) {
  Tags::AppendItem(out, Tags::WriteItem(tag, Tags::WriteInt(value, defaultValue)));
}

void WriteUInt(CString& out, LPCTSTR tag, UINT value, UINT defaultValue) {
  Tags::AppendItem(out, Tags::WriteItem(tag, Tags::WriteUInt(value, defaultValue)));
}

void WriteSize(CString& out, LPCTSTR tag, const CSize& value, const CSize& defaultValue) {
  // A size is stored as a point, cx as x and cy as y.
  Tags::AppendItem(out, Tags::WriteItem(tag, Tags::WritePoint(CPoint(value.cx, value.cy),
                                                              CPoint(defaultValue.cx, defaultValue.cy))));
}

void WriteColor(CString& out, LPCTSTR tag, COLORREF value, COLORREF defaultValue) {
  Tags::AppendItem(out, Tags::WriteItem(tag, Tags::WriteColor(value, defaultValue)));
}

void WriteId(CString& out, LPCTSTR tag, const CDovoBaseInfo::XID& id) {
  CString content;
  id.ToTag(content);
  Tags::AppendTag(out, tag, content);
}

void WriteImage(CString& out, LPCTSTR tag, const CDovoBaseInfo::XImage& image) {
  CString content;
  image.ToTag(content);
  Tags::AppendTag(out, tag, content);
}

void ReadId(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XID& id) {
  CString content;
  if (tags.ExcludeTag(tag, content)) id.FromTag(content);
}

void ReadImage(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XImage& image) {
  CString content;
  if (tags.ExcludeTag(tag, content)) image.FromTag(content);
}

OwnItems::OwnItems(const CDovoTagManager& text) : m_tags(text) {
  CDovoTagManager value;
  // The block is taken out before any own item is read, since a sub-item may use the same tags.
  m_hasSubItems = m_tags.ExcludeTag(L"ELEMENTS", value, &m_subItems);
}

// Holds what is still unread in m_tags, so it is called after the own items have been taken out.
CDovoTagManager OwnItems::Rest() const {
  if (!m_hasSubItems) return m_tags;
  CDovoTagManager rest = m_subItems;
  rest.Append(m_tags);
  return rest;
}

// With last 3, 7 becomes 3 and -1 becomes 0.
int ClampChoice(int value, int last) { return std::min(std::max(value, 0), last); }

// The maximum is applied last: position 5 with minimum 10 and maximum 4 goes to 10 and then to 4.
int ClampPosition(int position, int minimum, int maximum) { return std::min(std::max(position, minimum), maximum); }

}  // namespace ribboninfo
