#pragma once
#include <afxwin.h>

#include <cstddef>
#include <cstdint>

#include "ui/grid/GridCellValue.h"

// The cells of a row kept in one block until their items are made: a text
// that fits in one byte a character is kept so, any other as it is, and
// only the images that are set take room. A million rows then cost one
// block each instead of an object and a text per cell.
class GridPackedCells {
 public:
  // Null when the texts take more room than a block's offsets reach; the
  // row then makes its items at once.
  static GridPackedCells* Pack(const GridCellValue* cells, int count);
  // A block Pack made.
  static void Free(GridPackedCells* cells);
  struct Deleter {
    void operator()(GridPackedCells* cells) const { Free(cells); }
  };

  // The bytes of the block of count cells with that many images and text
  // bytes (a character of one byte or of two).
  static constexpr size_t BlockBytes(int count, int images, size_t textBytes) {
    return HeaderBytes(count, images) + textBytes;
  }
  size_t Bytes() const;

  int Count() const { return Read16(0); }
  // Whether the cell holds a text; one without holds no value.
  bool HasText(int column) const;
  CString Text(int column) const;
  // The text's length in characters, and its characters written to out,
  // which has room for that many.
  size_t TextLength(int column) const;
  void CopyText(int column, wchar_t* out) const;
  int Image(int column) const;

  GridPackedCells() = delete;
  GridPackedCells(const GridPackedCells&) = delete;
  GridPackedCells& operator=(const GridPackedCells&) = delete;

 private:
  // Each cell's kind, one byte a cell after the two counts.
  enum Kind : uint8_t { kNoValue = 0, kNarrowText = 1, kWideText = 2 };
  // The two counts, the kinds (to an even length), the text ends and the
  // image entries.
  static constexpr size_t HeaderBytes(int count, int images) {
    return ((4 + static_cast<size_t>(count) + 1) & ~size_t{1}) + 2 * static_cast<size_t>(count) +
           kImageEntryBytes * static_cast<size_t>(images);
  }
  // An image entry: the column (16 bits), then the image (32 bits).
  static constexpr size_t kImageEntryBytes = 6;
  const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(this); }
  uint16_t Read16(size_t at) const;
  int ImageCount() const { return Read16(2); }
  Kind KindOf(int column) const { return static_cast<Kind>(Data()[4 + column]); }
  // Where the cell's text starts and ends among the text bytes.
  size_t TextStart(int column) const;
  size_t TextEnd(int column) const;
};
