/*
 * Packs a row's cells into a single block and reads them back by column. Pack goes over the cells
 * twice, first to size the block and then to fill it. The class has no fields: its address is the
 * block's first byte, and the readers work out their offsets from the two counts stored there. The
 * last text end also gives the block's size, which Free needs to return the memory the way it was
 * obtained.
 */
#include "ui/grid/GridPackedCells.h"

#include <cstring>
#include <new>

#include "ui/grid/GridBlockPool.h"

namespace {

// The cells' text ends are 16-bit offsets into the text bytes.
constexpr size_t kMaxTextBytes = 0xFFFF;

bool FitsOneByte(std::wstring_view text) {
  for (const wchar_t character : text) {
    if (character > 0xFF) return false;
  }
  return true;
}

void* AllocateBlock(size_t bytes) {
  GridBlockPool* pool = GridBlockPool::ForSize(bytes);
  return pool != nullptr ? pool->Allocate() : ::operator new(bytes);
}

// The size decides between pool and heap, so it must be the one given to AllocateBlock: 512 bytes
// go back to a pool, 513 to operator delete.
void FreeBlock(void* block, size_t bytes) {
  if (GridBlockPool* pool = GridBlockPool::ForSize(bytes)) {
    pool->Release(block);
  } else {
    ::operator delete(block);
  }
}

void Write16(unsigned char* at, uint16_t value) { std::memcpy(at, &value, sizeof(value)); }

}  // namespace

GridPackedCells* GridPackedCells::Pack(const GridCellValue* cells, int count) {
  if (count < 0 || count > 0xFFFF) return nullptr;
  size_t textBytes = 0;
  int images = 0;
  for (int i = 0; i < count; ++i) {
    const GridCellValue& cell = cells[i];
    if (cell.image != -1) ++images;
    if (cell.hasText) textBytes += cell.text.size() * (FitsOneByte(cell.text) ? 1 : sizeof(wchar_t));
  }
  // The limit is on the row's texts together, since the ends run on from cell to cell: 32767 wide
  // characters take 65534 bytes and fit, 32768 do not.
  if (textBytes > kMaxTextBytes) return nullptr;
  const size_t header = HeaderBytes(count, images);
  unsigned char* block = static_cast<unsigned char*>(AllocateBlock(header + textBytes));
  Write16(block, static_cast<uint16_t>(count));
  Write16(block + 2, static_cast<uint16_t>(images));
  // For three cells and one image the kinds start at 4 and are padded to 8, the ends fill 8 to 13,
  // the image entry 14 to 19, and the texts start at 20.
  unsigned char* const ends = block + HeaderBytes(count, 0) - 2 * static_cast<size_t>(count);
  unsigned char* image = block + HeaderBytes(count, 0);
  unsigned char* const texts = block + header;
  size_t end = 0;
  for (int i = 0; i < count; ++i) {
    const GridCellValue& cell = cells[i];
    Kind kind = kNoValue;
    if (cell.hasText) {
      kind = FitsOneByte(cell.text) ? kNarrowText : kWideText;
      if (kind == kNarrowText) {
        for (const wchar_t character : cell.text) texts[end++] = static_cast<unsigned char>(character);
      } else {
        // A narrow text before this one can leave end odd, so the characters are copied as bytes
        // here and when read back.
        std::memcpy(texts + end, cell.text.data(), cell.text.size() * sizeof(wchar_t));
        end += cell.text.size() * sizeof(wchar_t);
      }
    }
    block[4 + i] = kind;
    // Written for a cell without a value too, because the next cell starts where this one ends:
    // "ab", no value and one wide character give ends 2, 2 and 4.
    Write16(ends + 2 * i, static_cast<uint16_t>(end));
    if (cell.image != -1) {
      Write16(image, static_cast<uint16_t>(i));
      const int32_t value = cell.image;
      std::memcpy(image + 2, &value, sizeof(value));
      image += kImageEntryBytes;
    }
  }
  return reinterpret_cast<GridPackedCells*>(block);
}

void GridPackedCells::Free(GridPackedCells* cells) {
  if (cells != nullptr) FreeBlock(cells, cells->Bytes());
}

uint16_t GridPackedCells::Read16(size_t at) const {
  uint16_t value = 0;
  std::memcpy(&value, Data() + at, sizeof(value));
  return value;
}

size_t GridPackedCells::TextEnd(int column) const {
  const size_t ends = HeaderBytes(Count(), 0) - 2 * static_cast<size_t>(Count());
  return Read16(ends + 2 * static_cast<size_t>(column));
}

size_t GridPackedCells::TextStart(int column) const { return column > 0 ? TextEnd(column - 1) : 0; }

// Must equal the header and text bytes Pack allocated, or Free would pick the wrong pool.
size_t GridPackedCells::Bytes() const {
  return HeaderBytes(Count(), ImageCount()) + (Count() > 0 ? TextEnd(Count() - 1) : 0);
}

bool GridPackedCells::HasText(int column) const {
  return column >= 0 && column < Count() && KindOf(column) != kNoValue;
}

CString GridPackedCells::Text(int column) const {
  const int length = static_cast<int>(TextLength(column));
  CString result;
  CopyText(column, result.GetBuffer(length));
  // The explicit length keeps a text that contains a zero character whole.
  result.ReleaseBuffer(length);
  return result;
}

size_t GridPackedCells::TextLength(int column) const {
  if (!HasText(column)) return 0;
  const size_t bytes = TextEnd(column) - TextStart(column);
  return KindOf(column) == kWideText ? bytes / sizeof(wchar_t) : bytes;
}

void GridPackedCells::CopyText(int column, wchar_t* out) const {
  if (!HasText(column)) return;
  const unsigned char* text = Data() + HeaderBytes(Count(), ImageCount()) + TextStart(column);
  const size_t bytes = TextEnd(column) - TextStart(column);
  if (KindOf(column) == kWideText) {
    std::memcpy(out, text, bytes);
  } else {
    for (size_t i = 0; i < bytes; ++i) out[i] = text[i];
  }
}

int GridPackedCells::Image(int column) const {
  const unsigned char* entry = Data() + HeaderBytes(Count(), 0);
  // Entries exist only for cells with an image, so the column has to be searched for; finding none
  // means -1.
  for (int i = 0; i < ImageCount(); ++i, entry += kImageEntryBytes) {
    uint16_t at = 0;
    std::memcpy(&at, entry, sizeof(at));
    if (at != column) continue;
    int32_t image = 0;
    std::memcpy(&image, entry + 2, sizeof(image));
    return image;
  }
  return -1;
}
