/*
 * Compares a drawn contact sheet with a stored PNG and turns the outcome into a message for a test
 * to print, empty on a match. A golden that is missing or of another size ends the comparison
 * early, because cells are looked up at the same coordinates in both images. Otherwise the cells
 * are compared pixel by pixel, and the first differing ones are described.
 */
#include "ui/looks/office2007/tests/GoldenComparison.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "testing/win32/win32/PngFile.h"
#include "ui/looks/office2007/tests/LookCall.h"

namespace {

constexpr int kColumns = sizeof(kPartStates) / sizeof(kPartStates[0]);
// Differing cells beyond this number are still counted but no longer described, which keeps the
// message readable when a change touches the whole sheet.
constexpr int kCellsListed = 12;

// Compares the channels at bits 0, 8 and 16 and ignores the top byte. The casts to int keep the
// subtraction from wrapping: 80 against 88 is near, 80 against 89 is not.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kGoldenTolerance)
      return false;
  }
  return true;
}

// Canvas pixels hold red in bits 16 to 23, the reverse of a COLORREF, so GetRValue would pick out
// blue here.
std::string Rgb(std::uint32_t pixel) {
  std::ostringstream text;
  text << "(" << ((pixel >> 16) & 0xFF) << "," << ((pixel >> 8) & 0xFF) << "," << (pixel & 0xFF) << ")";
  return text.str();
}

struct CellDifference {
  int pixels = 0;
  POINT first = {};
  std::uint32_t drawn = 0, golden = 0;
};

// Both images must have the same size, because one index computed from the sheet's width serves
// both. The first difference is kept relative to the cell: (43,16) in a cell that starts at
// (40,12) becomes (3,4).
CellDifference CompareCell(const ContactSheet& sheet, const wintest::MemoryCanvas& golden, const RECT& cell) {
  const std::uint32_t* drawn = sheet.canvas().bits();
  const std::uint32_t* expected = golden.bits();
  const int width = sheet.canvas().size().cx;
  CellDifference difference;
  for (int y = cell.top; y < cell.bottom; ++y) {
    for (int x = cell.left; x < cell.right; ++x) {
      const size_t at = static_cast<size_t>(y) * width + x;
      if (sheet.IsMasked(x, y) || Near(drawn[at], expected[at])) continue;
      if (difference.pixels == 0) {
        difference.first = {x - cell.left, y - cell.top};
        difference.drawn = drawn[at];
        difference.golden = expected[at];
      }
      ++difference.pixels;
    }
  }
  return difference;
}

}  // namespace

std::string CompareWithGolden(const ContactSheet& sheet, const std::string& goldenPath, const std::string& sheetName) {
  const std::string promote = "look over contact-sheet-" + sheetName +
                              ".png beside the test program and make it the golden with tools/contact-sheets "
                              "--promote " +
                              sheetName;
  // The size is only a start; the check below relies on loadPng giving the canvas the size of the
  // image.
  wintest::MemoryCanvas golden(SIZE{1, 1});
  if (!wintest::loadPng(goldenPath, golden)) return "no golden at " + goldenPath + ": " + promote;
  const SIZE size = sheet.canvas().size();
  if (golden.size().cx != size.cx || golden.size().cy != size.cy) {
    std::ostringstream text;
    text << "the sheet is " << size.cx << "x" << size.cy << ", its golden " << golden.size().cx << "x"
         << golden.size().cy << " (operations or states came or went): " << promote;
    return text.str();
  }
  const SIZE cellSize = sheet.cellSize();
  const RECT cells = sheet.Cells();
  std::ostringstream listed;
  int differing = 0;
  for (size_t row = 0; row < sheet.rowNames().size(); ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // With cells of 20 by 12, row 1 and column 2 start 40 pixels right of and 12 below the
      // corner of the cell area.
      const LONG left = cells.left + column * cellSize.cx, top = cells.top + static_cast<LONG>(row) * cellSize.cy;
      const CellDifference difference =
          CompareCell(sheet, golden, RECT{left, top, left + cellSize.cx, top + cellSize.cy});
      if (difference.pixels == 0) continue;
      if (differing++ < kCellsListed) {
        listed << "\n  " << sheet.rowNames()[row] << ", " << kPartStates[column].name << ": " << difference.pixels
               << " pixels, the first at (" << difference.first.x << "," << difference.first.y << ") drawn "
               << Rgb(difference.drawn) << ", golden " << Rgb(difference.golden);
      }
    }
  }
  if (differing == 0) return "";
  std::ostringstream text;
  text << differing << " cells differ from " << goldenPath << " by more than " << kGoldenTolerance
       << " in a colour channel:" << listed.str() << (differing > kCellsListed ? "\n  ..." : "")
       << "\nWhere the change is meant, " << promote;
  return text.str();
}
