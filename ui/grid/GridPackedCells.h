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

  int Count() const { return Read16(0); }
  // Whether the cell holds a text; one without holds no value.
  bool HasText(int column) const;
  CString Text(int column) const;
  int Image(int column) const;

  GridPackedCells() = delete;
  GridPackedCells(const GridPackedCells&) = delete;
  GridPackedCells& operator=(const GridPackedCells&) = delete;

 private:
  // Each cell's kind, one byte a cell after the two counts.
  enum Kind : uint8_t { kNoValue = 0, kNarrowText = 1, kWideText = 2 };
  static size_t HeaderBytes(int count, int images);
  const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this); }
  uint16_t Read16(size_t at) const;
  int ImageCount() const { return Read16(2); }
  Kind KindOf(int column) const { return static_cast<Kind>(Bytes()[4 + column]); }
  // Where the cell's text starts and ends among the text bytes.
  size_t TextStart(int column) const;
  size_t TextEnd(int column) const;
  size_t TotalBytes() const;
};
