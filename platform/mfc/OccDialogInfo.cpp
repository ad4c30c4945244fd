/*
 * Splits a dialog template into a copy the dialog manager can build and a list of OLE control
 * items for the window to create. SplitOleControlItems picks the classic or extended layout,
 * copies the head up to ItemsStart, then walks the items with ReadItem, whose end offset is where
 * the next one begins. Items with a "{" class go to the list and the rest are appended to the
 * copy. Offsets count from the template's first byte, and nothing carries the template's length,
 * so the walk relies on well-formed data.
 */
#include "platform/mfc/OccDialogInfo.h"

#include <objbase.h>

#include <cstring>
#include <string>

namespace {

// Byte offsets of the fixed heads; the extended form is not in the system headers.
constexpr size_t kClassicHead = 18;
// The extended head has version, signature, help id, extended style and style (16 bytes) before
// the count, and four coordinates after it: 16 + 2 + 8 = 26.
constexpr size_t kExtendedHead = 26;
constexpr size_t kClassicCountOffset = 8;
constexpr size_t kExtendedCountOffset = 16;
constexpr size_t kExtendedStyleOffset = 12;
constexpr size_t kClassicItemHead = 18;
constexpr size_t kExtendedItemHead = 24;

// Rounds up to a multiple of 4: 18 becomes 20, and 20 stays 20.
size_t AlignToDword(size_t offset) { return (offset + 3) & ~static_cast<size_t>(3); }

// Copied with memcpy because a field may sit at an address not aligned for its type.
WORD WordAt(const BYTE* bytes, size_t offset) {
  WORD value = 0;
  std::memcpy(&value, bytes + offset, sizeof(value));
  return value;
}

DWORD DwordAt(const BYTE* bytes, size_t offset) {
  DWORD value = 0;
  std::memcpy(&value, bytes + offset, sizeof(value));
  return value;
}

// Past a menu, class or title: none, an ordinal or a string; the string,
// when there is one, goes to *text.
size_t SkipNameOrOrdinal(const BYTE* bytes, size_t offset, std::wstring* text) {
  // 0xFFFF is followed by one WORD holding the ordinal, so that form takes 4 bytes. An ordinal
  // leaves *text untouched.
  const WORD first = WordAt(bytes, offset);
  if (first == 0) return offset + sizeof(WORD);
  if (first == 0xFFFF) return offset + 2 * sizeof(WORD);
  // For "AB" at offset 26 the loop stops on the terminator at 30, and the return value is 32.
  for (WORD ch = first; ch != 0; ch = WordAt(bytes, offset)) {
    if (text != nullptr) text->push_back(static_cast<wchar_t>(ch));
    offset += sizeof(WORD);
  }
  return offset + sizeof(WORD);
}

size_t SkipString(const BYTE* bytes, size_t offset) {
  while (WordAt(bytes, offset) != 0) offset += sizeof(WORD);
  return offset + sizeof(WORD);
}

// Where the first item starts: after the menu, class, title and font.
size_t ItemsStart(const BYTE* bytes, bool extended) {
  const DWORD style = DwordAt(bytes, extended ? kExtendedStyleOffset : 0);
  size_t offset = extended ? kExtendedHead : kClassicHead;
  for (int i = 0; i < 3; ++i) offset = SkipNameOrOrdinal(bytes, offset, nullptr);
  // The font fields exist only with this style bit; skipping them without it would eat into the
  // first item.
  if ((style & DS_SETFONT) != 0) {
    // point size; the extended form adds weight, italic and character set
    offset += extended ? 6 : 2;
    offset = SkipString(bytes, offset);
  }
  return AlignToDword(offset);
}

struct ItemBounds {
  size_t start = 0;
  size_t end = 0;
  std::wstring className;
};

ItemBounds ReadItem(const BYTE* bytes, size_t start, bool extended, _AFX_OCC_DIALOG_INFO::Item& item) {
  ItemBounds bounds;
  bounds.start = start;
  size_t offset = start;
  if (extended) offset += sizeof(DWORD);  // help id
  // The two forms store the style pair in opposite order: style first in the classic item,
  // extended style first in the extended one.
  item.dwExStyle = DwordAt(bytes, offset + (extended ? 0 : 4));
  item.dwStyle = DwordAt(bytes, offset + (extended ? 4 : 0));
  offset += 2 * sizeof(DWORD);
  SHORT position[4] = {};
  std::memcpy(position, bytes + offset, sizeof(position));
  // The template stores a size, the RECT a far corner: 10, 20, 50, 14 becomes 10, 20, 60, 34.
  item.rect = {position[0], position[1], position[0] + position[2], position[1] + position[3]};
  offset += sizeof(position);
  item.nID = extended ? DwordAt(bytes, offset) : WordAt(bytes, offset);
  // Restarts from the item's start because the id is 2 bytes wide in one form and 4 in the other.
  offset = start + (extended ? kExtendedItemHead : kClassicItemHead);
  offset = SkipNameOrOrdinal(bytes, offset, &bounds.className);
  offset = SkipNameOrOrdinal(bytes, offset, nullptr);
  const WORD extra = WordAt(bytes, offset);
  bounds.end = offset + sizeof(WORD) + extra;
  return bounds;
}

// A class given as an ordinal leaves the name empty, so such an item counts as regular.
bool IsOleControlClass(const std::wstring& className) { return !className.empty() && className[0] == L'{'; }

// Padding is worked out afresh from the output size, since items taken out shift the later ones.
void AppendAligned(std::vector<BYTE>& out, const BYTE* bytes, size_t start, size_t end) {
  out.resize(AlignToDword(out.size()), 0);
  out.insert(out.end(), bytes + start, bytes + end);
}

}  // namespace

bool SplitOleControlItems(const DLGTEMPLATE* pTemplate, _AFX_OCC_DIALOG_INFO& info) {
  const auto* bytes = reinterpret_cast<const BYTE*>(pTemplate);
  const bool extended = WordAt(bytes, 2) == 0xFFFF;
  const size_t countOffset = extended ? kExtendedCountOffset : kClassicCountOffset;
  const WORD count = WordAt(bytes, countOffset);

  std::vector<BYTE> regular(bytes, bytes + ItemsStart(bytes, extended));
  std::vector<_AFX_OCC_DIALOG_INFO::Item> oleItems;
  size_t offset = regular.size();
  for (WORD i = 0; i < count; ++i) {
    _AFX_OCC_DIALOG_INFO::Item item;
    const ItemBounds bounds = ReadItem(bytes, AlignToDword(offset), extended, item);
    offset = bounds.end;
    if (!IsOleControlClass(bounds.className)) {
      AppendAligned(regular, bytes, bounds.start, bounds.end);
      continue;
    }
    // Counts the regular items too: in button, OLE control, edit the control gets 1.
    item.nTemplateIndex = i;
    // An item whose text does not parse is still taken out and listed, with CLSID_NULL.
    if (FAILED(::CLSIDFromString(bounds.className.c_str(), &item.clsid))) item.clsid = CLSID_NULL;
    oleItems.push_back(item);
  }
  // info has not been touched up to here.
  if (oleItems.empty()) return false;

  // The copied head still holds the full count; left so, the dialog manager would read past the
  // last remaining item.
  const WORD regularCount = static_cast<WORD>(count - oleItems.size());
  std::memcpy(regular.data() + countOffset, &regularCount, sizeof(regularCount));
  info.m_template = std::move(regular);
  info.m_items = std::move(oleItems);
  return true;
}
