#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

// What a drawing operation must leave as it found it in a DC: the selected
// objects, colours, clip and origin.
class DcState {
 public:
  explicit DcState(HDC dc);
  bool operator==(const DcState& other) const;

 private:
  HGDIOBJ m_objects[4] = {};
  COLORREF m_textColour = 0;
  COLORREF m_backColour = 0;
  int m_backMode = 0;
  POINT m_origin = {};
  RECT m_clipBox = {};
  int m_clipKind = 0;
};

// Runs draw on dc and fails the test when it changed the DC's state.
template <typename Draw>
void ExpectDcKept(CDC& dc, Draw draw) {
  const DcState before(dc.GetSafeHdc());
  draw();
  EXPECT_TRUE(DcState(dc.GetSafeHdc()) == before) << "the DC was left changed";
}

// The pixels of a canvas of `size`, filled with `blank`, after draw ran on it
// and left its DC as found.
std::vector<std::uint32_t> DrawnPixels(SIZE size, COLORREF blank, const std::function<void(CDC&)>& draw);
