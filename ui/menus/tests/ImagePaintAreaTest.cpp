/*
 * Tests the drawing tools of a paint area that shows each bitmap pixel as a cell of a grid. The
 * fixture creates the area straight on a plain window and hands it a white bitmap and a red
 * colour; the editor object that holds the area gets no window of its own. Mouse messages aimed at
 * cell centres go in through Drag() or Send(), and the outcome is read from the bitmap with
 * Painted() and Pixel(), or from a capture of the window where the display itself matters. A test
 * that sets no mode uses the pencil.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoImageEditDlg.h"
#include "ui/menus/CImagePaintArea.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
using Pixels = std::set<std::pair<int, int>>;

// A white 16 x 15 bitmap in the paint area of an editor, the area 165 x 180
// pixels on a shown window.
class ImagePaintAreaTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Editor", WS_POPUP | WS_VISIBLE, CRect(60, 60, 300, 300),
                                  nullptr, 0));
    CClientDC screen(nullptr);
    ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&screen, 16, 15));
    Fill(kWhite);
    ASSERT_TRUE(
        m_area().Create(L"Draw", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 175, 190), &m_parent, 16513));
    m_area().SetBitmap(&m_bitmap);
    m_area().SetColor(kRed);
  }
  void TearDown() override {
    m_area().DestroyWindow();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  CImagePaintArea& m_area() { return m_editor.m_wndPaintArea; }
  void Fill(COLORREF colour) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&m_bitmap);
    dc.FillSolidRect(0, 0, 16, 15, colour);
    // The bitmap is selected out again because it can be in one DC at a time, and the paint area
    // needs it for its own drawing.
    dc.SelectObject(previous);
  }
  void SetPixel(int x, int y, COLORREF colour) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&m_bitmap);
    dc.SetPixelV(x, y, colour);
    dc.SelectObject(previous);
  }
  COLORREF Pixel(int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&m_bitmap);
    const COLORREF colour = dc.GetPixel(x, y);
    dc.SelectObject(previous);
    return colour;
  }
  // The pixels that are no longer white.
  Pixels Painted() {
    Pixels painted;
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Any colour other than pure white counts, including pixels a test has set itself before
        // using a tool.
        if (Pixel(x, y) != kWhite) painted.insert({x, y});
      }
    }
    return painted;
  }
  // The middle of a pixel's cell.
  static CPoint Cell(int x, int y) { return CPoint(1 + x * 10 + 5, 1 + y * 11 + 5); }
  void Send(UINT message, CPoint point, UINT flags) {
    // The casts keep a negative coordinate in its own 16 bits: -30 travels as 0xFFE2, which read
    // as a signed short is -30 again.
    m_area().SendMessage(message, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
  }
  void Drag(CPoint from, CPoint to) {
    Send(WM_LBUTTONDOWN, from, MK_LBUTTON);
    Send(WM_MOUSEMOVE, to, MK_LBUTTON);
    Send(WM_LBUTTONUP, to, 0);
  }

  CWnd m_parent;
  CBitmap m_bitmap;
  // Declared after the bitmap whose address it takes, so that it is destroyed first.
  CDovoImageEditDlg m_editor{&m_bitmap, nullptr};
};

TEST_F(ImagePaintAreaTest, A16By15ImageIn165By180GivesCellsOf10By11) {
  // A grid closed by a last line needs 16 x 10 + 1 = 161 of the 165 pixels across and 15 x 11 + 1
  // = 166 of the 180 down; cells 12 high would need 181.
  EXPECT_EQ(m_area().GetCellSize(), CSize(10, 11));
  m_area().SetBitmap(nullptr);
  EXPECT_EQ(m_area().GetCellSize(), CSize(0, 0));
}

TEST_F(ImagePaintAreaTest, ThePencilDraggedOutsidePaintsTheNearestBorderPixel) {
  Send(WM_LBUTTONDOWN, Cell(14, 7), MK_LBUTTON);
  // x = 400 lies far right of the area and counts as column 15 of the same row; (-30, -30) counts
  // as (0, 0). The expected set also shows that the pencil draws no line between two moves.
  Send(WM_MOUSEMOVE, CPoint(400, Cell(14, 7).y), MK_LBUTTON);
  Send(WM_MOUSEMOVE, CPoint(-30, -30), MK_LBUTTON);
  Send(WM_LBUTTONUP, CPoint(-30, -30), 0);
  EXPECT_EQ(Painted(), (Pixels{{14, 7}, {15, 7}, {0, 0}}));
  EXPECT_EQ(Pixel(15, 7), kRed);
}

TEST_F(ImagePaintAreaTest, AShapeEndingOnItsStartSetsOnePixel) {
  for (const int tool : {CImagePaintArea::kLine, CImagePaintArea::kRectangle, CImagePaintArea::kEllipse}) {
    SCOPED_TRACE(tool);
    // A fresh white image for each tool, so that the pixel of the tool before cannot hide a
    // missing one.
    Fill(kWhite);
    m_area().m_nMode = tool;
    // Cell(6, 6) is (66, 72), and (2, 3) further is (68, 75), still inside the same cell: the
    // mouse moved but the pixel did not change.
    Drag(Cell(6, 6), Cell(6, 6) + CSize(2, 3));
    EXPECT_EQ(Painted(), (Pixels{{6, 6}}));
  }
}

TEST_F(ImagePaintAreaTest, TheRectangleTakesInItsEndRowAndColumn) {
  m_area().m_nMode = CImagePaintArea::kRectangle;
  // The drag goes up and to the right, so the corners arrive unsorted. The outline spans columns 2
  // to 5 and rows 1 to 3: 12 pixels less the two inside, (3, 2) and (4, 2).
  Drag(Cell(2, 3), Cell(5, 1));
  Pixels outline;
  for (int y = 1; y <= 3; ++y) {
    for (int x = 2; x <= 5; ++x) {
      if (y == 1 || y == 3 || x == 2 || x == 5) outline.insert({x, y});
    }
  }
  EXPECT_EQ(Painted(), outline);
}

TEST_F(ImagePaintAreaTest, ALineEndsOnTheReleasedPixel) {
  m_area().m_nMode = CImagePaintArea::kLine;
  Drag(Cell(1, 2), Cell(6, 2));
  // GDI's LineTo leaves out its end point, so the released pixel (6, 2) is the one that could go
  // missing.
  EXPECT_EQ(Painted(), (Pixels{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
}

TEST_F(ImagePaintAreaTest, TheFillTakesTheClickedPixelsExactColourOnly) {
  const COLORREF nearlyWhite = RGB(254, 254, 254);
  // A full column differing by 1 in each channel splits the image; a fill that accepted near
  // colours would cross it.
  for (int y = 0; y < 15; ++y) SetPixel(8, y, nearlyWhite);
  m_area().m_nMode = CImagePaintArea::kFill;
  Drag(Cell(2, 2), Cell(2, 2));
  for (int y = 0; y < 15; ++y) {
    EXPECT_EQ(Pixel(0, y), kRed);
    EXPECT_EQ(Pixel(7, y), kRed);
    EXPECT_EQ(Pixel(8, y), nearlyWhite) << "another colour stops the fill";
    EXPECT_EQ(Pixel(9, y), kWhite);
  }
}

TEST_F(ImagePaintAreaTest, ThePickToolTakesThePixelsColourAndGivesBackThePencil) {
  const COLORREF blue = RGB(0, 0, 192);
  SetPixel(3, 4, blue);
  m_area().m_nMode = CImagePaintArea::kPickColor;
  Drag(Cell(3, 4), Cell(3, 4));
  EXPECT_EQ(m_area().GetColor(), blue);
  EXPECT_EQ(m_area().m_nMode, CImagePaintArea::kPencil);
  EXPECT_EQ(Painted(), (Pixels{{3, 4}})) << "picking paints nothing";
}

// The face colour here is not grey, so a colour stored with its red and
// blue bytes exchanged would show.
TEST_F(ImagePaintAreaTest, ThePencilStoresTheColourAsChosen) {
  const COLORREF savedFace = dovoGlobalData.m_colorFace;
  const COLORREF face = RGB(200, 180, 140);
  // The face colour is a global that the paint area reads while it stores and draws, so it must
  // stay changed until the capture below is taken.
  dovoGlobalData.m_colorFace = face;
  const struct {
    COLORREF chosen;
    COLORREF stored;
  } cases[] = {
      {RGB(192, 192, 192), face},
      {RGB(10, 20, 200), RGB(10, 20, 200)},
  };
  for (const auto& test : cases) {
    m_area().SetColor(test.chosen);
    Drag(Cell(4, 4), Cell(4, 4));
    EXPECT_EQ(Pixel(4, 4), test.stored);
  }
  // And the face colour is shown as the light grey it stands for.
  m_area().SetColor(RGB(192, 192, 192));
  Drag(Cell(9, 9), Cell(9, 9));
  const wintest::MemoryCanvas shown = wintest::captureClient(m_area().GetSafeHwnd());
  // Restored before the ASSERT, which would otherwise leave the test with the changed colour in
  // place for those after it.
  dovoGlobalData.m_colorFace = savedFace;
  ASSERT_TRUE(shown.valid());
  EXPECT_EQ(shown.pixel(Cell(9, 9).x, Cell(9, 9).y), RGB(192, 192, 192));
}

// What a person sees: the grid with a few strokes of each tool.
TEST_F(ImagePaintAreaTest, TheGridShowsEveryPixelAsACell) {
  m_area().m_nMode = CImagePaintArea::kRectangle;
  Drag(Cell(1, 1), Cell(6, 5));
  m_area().SetColor(RGB(0, 0, 192));
  m_area().m_nMode = CImagePaintArea::kEllipse;
  Drag(Cell(8, 2), Cell(14, 12));
  m_area().SetColor(RGB(0, 128, 0));
  m_area().m_nMode = CImagePaintArea::kLine;
  Drag(Cell(0, 14), Cell(15, 7));
  const wintest::MemoryCanvas shown = wintest::captureClient(m_area().GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/image-paint-area.png"));
  EXPECT_EQ(shown.pixel(Cell(1, 1).x, Cell(1, 1).y), kRed);
  EXPECT_EQ(shown.pixel(Cell(3, 3).x, Cell(3, 3).y), kWhite);
  // Column 1 begins at x = 11, so x = 10 is the line between columns 0 and 1; y = 50 is the middle
  // of row 4, away from the horizontal lines.
  EXPECT_EQ(shown.pixel(10, 50), RGB(128, 128, 128)) << "a grid line";
}

}  // namespace
