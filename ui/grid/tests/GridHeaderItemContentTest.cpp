#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PaintProbe.h"
#include "ui/grid/HeaderColumnDrawInfo.h"
#include "ui/grid/tests/HeaderPaintSupport.h"

namespace {

using headertest::GreenImages;
using headertest::HeaderLook;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kHeaderText = RGB(255, 0, 255);

// Rows 20 pixels high: a sort arrow of 10 inside margins of 5.
class GridHeaderItemContentTest : public headertest::HeaderPaintTest {
 protected:
  void SetUp() override {
    HeaderPaintTest::SetUp();
    m_grid.SetLineHeight(20);
    m_grid.Colours().m_HeaderColors.m_clrText = kHeaderText;
  }

  // The content drawn over black in the grid's font, with white text
  // unless the header's own colour applies.
  wintest::MemoryCanvas Draw(HeaderColumnDrawInfo& info, const CRect& rect) {
    wintest::MemoryCanvas canvas({200, 30});
    CDC* dc = CDC::FromHandle(canvas.dc());
    const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), m_grid.Font());
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);
    m_grid.OnDrawHeaderItemContent(dc, rect, &info);
    ::SelectObject(canvas.dc(), oldFont);
    return canvas;
  }

  HeaderColumnDrawInfo Record(int column, LPCTSTR name = L"") {
    HeaderColumnDrawInfo info;
    info.nColumn = column;
    info.strName = name;
    return info;
  }
};

TEST_F(GridHeaderItemContentTest, TheFaceComesFromThePlaceAndTheSortArrowSitsAtTheRight) {
  const struct {
    int column;
    int sort;
    BOOL groupByBox;
    BOOL noSortArrow;
    int width;
    const char* face;
    const char* arrow;  // empty: none
  } cases[] = {
      {1, 1, FALSE, FALSE, 40, "HeaderItem 100,0,140,24 off", "125,6,135,18 on"},
      {1, -1, FALSE, FALSE, 40, "HeaderItem 100,0,140,24 off", "125,6,135,18 off"},
      {1, 1, TRUE, FALSE, 40, "GroupByItem 100,0,140,24 off", "125,6,135,18 on"},
      {1, 1, FALSE, TRUE, 40, "HeaderItem 100,0,140,24 off", ""},
      // Just room for the arrow inside the margins, and one pixel less.
      {1, 1, FALSE, FALSE, 20, "HeaderItem 100,0,120,24 off", "105,6,115,18 on"},
      {1, 1, FALSE, FALSE, 19, "HeaderItem 100,0,119,24 off", ""},
      {1, 0, FALSE, FALSE, 40, "HeaderItem 100,0,140,24 off", ""},
      // A record of no column has a face and nothing sorted.
      {-1, 0, FALSE, FALSE, 40, "HeaderItem 100,0,140,24 off", ""},
  };
  for (const auto& c : cases) {
    m_look.m_calls.clear();
    m_grid.GetColumnsInfo().RemoveSortColumn(1);
    if (c.sort != 0) m_grid.GetColumnsInfo().SetSortColumn(1, c.sort > 0);
    HeaderColumnDrawInfo info = Record(c.column);
    info.bGroupByBox = c.groupByBox;
    info.bNoSortArrow = c.noSortArrow;
    Draw(info, CRect(100, 0, 100 + c.width, 24));
    const std::string face = c.groupByBox ? "GroupByItem" : "HeaderItem";
    ASSERT_EQ(m_look.CallsOf(face).size(), 1u) << c.face;
    EXPECT_EQ(face + " " + m_look.CallsOf(face)[0], c.face);
    const std::vector<std::string> arrows = m_look.CallsOf("SortArrow");
    if (*c.arrow == '\0') {
      EXPECT_TRUE(arrows.empty()) << c.face << " " << c.width;
    } else {
      ASSERT_EQ(arrows.size(), 1u) << c.face;
      EXPECT_EQ(arrows[0], c.arrow) << c.face << " " << c.width;
    }
  }
}

// The header colour is the header's, never the group-by box's; a column
// that hides its name with its image shows none where the record says so.
TEST_F(GridHeaderItemContentTest, TheTextIsCutToTheItemAndColouredOutsideTheGroupByBox) {
  const int hiding = m_grid.InsertColumn(3, L"Hidden", 60, 0, TRUE);
  const struct {
    int column;
    LPCTSTR name;
    int width;
    BOOL groupByBox;
    BOOL hideName;
    BOOL clipped;
    COLORREF text;  // black: no text
  } cases[] = {
      {1, L"Subject", 100, FALSE, TRUE, FALSE, kHeaderText},
      {1, L"Subject of the message", 40, FALSE, TRUE, TRUE, kHeaderText},
      {1, L"Subject", 100, TRUE, TRUE, FALSE, kWhite},
      {hiding, L"Hidden", 100, FALSE, TRUE, FALSE, RGB(0, 0, 0)},
      {hiding, L"Hidden", 100, FALSE, FALSE, FALSE, kHeaderText},
  };
  for (const auto& c : cases) {
    HeaderColumnDrawInfo info = Record(c.column, c.name);
    info.bGroupByBox = c.groupByBox;
    info.bHideName = c.hideName;
    info.bTextClipped = !c.clipped;
    const CRect item(0, 0, c.width, 24);
    const wintest::MemoryCanvas canvas = Draw(info, item);
    EXPECT_EQ(info.bTextClipped, c.clipped) << c.name << " " << c.width;
    const int coloured = canvas.countPixels(kHeaderText, item) + canvas.countPixels(kWhite, item);
    if (c.text == RGB(0, 0, 0)) {
      EXPECT_EQ(coloured, 0) << c.name;
    } else {
      EXPECT_GT(canvas.countPixels(c.text, item), 0) << c.name << " " << c.groupByBox;
      EXPECT_EQ(canvas.countPixels(c.text, item), coloured) << c.name << " " << c.groupByBox;
    }
  }
}

// An image without text follows the header's alignment; with text, or an
// indent, it starts at the left.
TEST_F(GridHeaderItemContentTest, AnImageWithoutTextFollowsTheAlignmentBesideTheArrow) {
  GreenImages images;
  m_grid.SetHeaderImages(images.get());
  const struct {
    LPCTSTR name;
    int align;
    int indent;
    BOOL sorted;
    BOOL noImage;
    int left;  // -1: no image
  } cases[] = {
      {L"", 0, 0, FALSE, FALSE, 101},
      {L"", 2, 0, FALSE, FALSE, 100 + (60 - 16) / 2},
      {L"", 1, 0, FALSE, FALSE, 160 - 16},
      // The arrow keeps a row height at the right.
      {L"", 1, 0, TRUE, FALSE, 160 - 20 - 16},
      {L"", 2, 0, TRUE, FALSE, 100 + (60 - 20 - 16) / 2},
      {L"Subject", 2, 0, FALSE, FALSE, 101},
      {L"", 0, 10, FALSE, FALSE, 111},
      {L"", 0, 0, FALSE, TRUE, -1},
  };
  for (const auto& c : cases) {
    m_grid.GetColumnsInfo().RemoveSortColumn(1);
    if (c.sorted) m_grid.GetColumnsInfo().SetSortColumn(1, TRUE);
    HeaderColumnDrawInfo info = Record(1, c.name);
    info.nImage = 0;
    info.nAlign = c.align;
    info.nIndent = c.indent;
    info.bNoImage = c.noImage;
    const wintest::MemoryCanvas canvas = Draw(info, CRect(100, 0, 160, 24));
    EXPECT_EQ(wintest::firstInRow(canvas, 12, GreenImages::kGreen), c.left) << c.align << " " << c.sorted;
  }
  m_grid.SetHeaderImages(nullptr);
}

}  // namespace
