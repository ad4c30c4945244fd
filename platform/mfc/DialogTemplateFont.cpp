#include "platform/mfc/DialogTemplateFont.h"

#include <algorithm>
#include <cstring>

namespace {

// The fixed head of each form; the extended one is not in the system headers.
constexpr size_t kClassicHead = 18;
constexpr size_t kExtendedHead = 26;
constexpr size_t kExtendedStyleOffset = 12;
constexpr size_t kClassicCountOffset = 8;
constexpr size_t kExtendedCountOffset = 16;

// Where the parts after the fixed head lie, as byte offsets.
struct Layout {
  bool extended = false;
  DWORD style = 0;
  size_t fontStart = 0;   // after the title: where a font is, or would be
  size_t itemsStart = 0;  // the first control, DWORD-aligned; may be `size`
};

class Reader {
 public:
  Reader(const BYTE* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

  size_t Size() const { return m_size; }
  bool Word(size_t& offset, WORD& value) const {
    if (offset + sizeof(WORD) > m_size) return false;
    std::memcpy(&value, m_bytes + offset, sizeof(WORD));
    offset += sizeof(WORD);
    return true;
  }
  // A null-terminated UTF-16 string.
  bool String(size_t& offset, std::wstring* text) const {
    for (WORD ch = 0;;) {
      if (!Word(offset, ch)) return false;
      if (ch == 0) return true;
      if (text != nullptr) text->push_back(static_cast<wchar_t>(ch));
    }
  }
  // A menu or class: none (0), an ordinal (0xFFFF, id) or a name.
  bool NameOrOrdinal(size_t& offset) const {
    size_t peek = offset;
    WORD first = 0;
    if (!Word(peek, first)) return false;
    if (first == 0) {
      offset = peek;
      return true;
    }
    if (first == 0xFFFF) {
      offset = peek + sizeof(WORD);
      return offset <= m_size;
    }
    return String(offset, nullptr);
  }

 private:
  const BYTE* m_bytes;
  size_t m_size;
};

size_t AlignToDword(size_t offset) { return (offset + 3) & ~static_cast<size_t>(3); }

// Whether `count` controls, starting at `offset`, lie whole within the template.
bool ItemsFit(const Reader& reader, size_t offset, WORD count, bool extended) {
  // style, extended style, position and size, and the id; the extended form
  // leads with a help id and has a DWORD id.
  const size_t head = extended ? 24 : 18;
  for (WORD i = 0; i < count; ++i) {
    offset = AlignToDword(offset) + head;
    WORD extra = 0;
    if (offset > reader.Size() || !reader.NameOrOrdinal(offset) || !reader.NameOrOrdinal(offset) ||
        !reader.Word(offset, extra))
      return false;
    offset += extra;
    if (offset > reader.Size()) return false;
  }
  return true;
}

bool IsExtended(const BYTE* bytes, size_t size) {
  if (size < 4) return false;
  WORD head[2];
  std::memcpy(head, bytes, sizeof(head));
  return head[0] == 1 && head[1] == 0xFFFF;
}

bool ReadLayout(const BYTE* bytes, size_t size, Layout& layout, DialogTemplateFont* font) {
  layout.extended = IsExtended(bytes, size);
  const size_t head = layout.extended ? kExtendedHead : kClassicHead;
  if (size < head) return false;
  std::memcpy(&layout.style, bytes + (layout.extended ? kExtendedStyleOffset : 0), sizeof(DWORD));
  const Reader reader(bytes, size);
  size_t offset = head;
  if (!reader.NameOrOrdinal(offset) || !reader.NameOrOrdinal(offset) || !reader.String(offset, nullptr)) return false;
  layout.fontStart = offset;
  if ((layout.style & DS_SETFONT) != 0) {
    DialogTemplateFont read;
    if (!reader.Word(offset, read.pointSize)) return false;
    if (layout.extended) {
      WORD italicAndCharSet = 0;
      if (!reader.Word(offset, read.weight) || !reader.Word(offset, italicAndCharSet)) return false;
      read.italic = LOBYTE(italicAndCharSet);
      read.charSet = HIBYTE(italicAndCharSet);
      read.shellFont = (layout.style & DS_SHELLFONT) == DS_SHELLFONT;
    }
    if (!reader.String(offset, &read.faceName)) return false;
    if (font != nullptr) *font = read;
  }
  WORD count = 0;
  std::memcpy(&count, bytes + (layout.extended ? kExtendedCountOffset : kClassicCountOffset), sizeof(WORD));
  if (!ItemsFit(reader, offset, count, layout.extended)) return false;
  // A template without controls may end right after its title or font.
  layout.itemsStart = std::min(AlignToDword(offset), size);
  return true;
}

void AppendWord(std::vector<BYTE>& out, WORD value) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(WORD));
}

}  // namespace

bool GetDialogTemplateFont(const void* pTemplate, size_t size, DialogTemplateFont& font) {
  Layout layout;
  DialogTemplateFont read;
  if (!ReadLayout(static_cast<const BYTE*>(pTemplate), size, layout, &read)) return false;
  if ((layout.style & DS_SETFONT) == 0) return false;
  font = read;
  return true;
}

std::vector<BYTE> SetDialogTemplateFont(const void* pTemplate, size_t size, const DialogTemplateFont& font) {
  const auto* bytes = static_cast<const BYTE*>(pTemplate);
  Layout layout;
  if (!ReadLayout(bytes, size, layout, nullptr)) return {};
  std::vector<BYTE> out(bytes, bytes + layout.fontStart);
  // The face is meant as written: DS_FIXEDSYS would have the dialog manager
  // swap it for the shell font.
  const DWORD style = (layout.style | DS_SETFONT) & ~static_cast<DWORD>(DS_FIXEDSYS);
  std::memcpy(out.data() + (layout.extended ? kExtendedStyleOffset : 0), &style, sizeof(DWORD));
  AppendWord(out, font.pointSize);
  if (layout.extended) {
    AppendWord(out, font.weight);
    AppendWord(out, MAKEWORD(font.italic, font.charSet));
  }
  for (wchar_t ch : font.faceName) AppendWord(out, static_cast<WORD>(ch));
  AppendWord(out, 0);
  // Each control starts on a DWORD, counted from the template's start.
  out.resize(AlignToDword(out.size()), 0);
  out.insert(out.end(), bytes + layout.itemsStart, bytes + size);
  return out;
}
