#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemeOracle.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

constexpr COLORREF kUnpainted = RGB(255, 0, 255);
constexpr SIZE kClient = {380, 250};
enum Column { kFrom, kSubject, kSize, kRead, kColumns };

class ReviewGrid : public CDovoGridCtrl {
 public:
  void SetLinesAcrossTheList() { m_bLinesInRowsOnly = FALSE; }
  // The header shows the look's sort arrow while the rows keep their tree,
  // so that one picture holds both.
  BOOL IsSorted() const override { return FALSE; }
};

COleVariant Number(long value) { return COleVariant(value, VT_I4); }
COleVariant Flag(bool value) { return COleVariant(static_cast<short>(value ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL); }

CDovoGridRow* MessageRow(ReviewGrid& grid, const wchar_t* from, const wchar_t* subject, long size, bool read) {
  CDovoGridRow* row = grid.CreateRow(kColumns);
  row->GetItem(kFrom)->SetValue(COleVariant(from), FALSE);
  row->GetItem(kSubject)->SetValue(COleVariant(subject), FALSE);
  row->GetItem(kSize)->SetValue(Number(size), FALSE);
  row->GetItem(kRead)->SetValue(Flag(read), FALSE);
  return row;
}

// A caption, a thread of two messages under an expand box, more messages,
// and a selected block of two rows and two columns.
void FillGrid(ReviewGrid& grid) {
  grid.InsertColumn(kFrom, L"From", 90);
  grid.InsertColumn(kSubject, L"Subject", 120);
  grid.InsertColumn(kSize, L"Size", 60);
  grid.InsertColumn(kRead, L"Read", 50);
  grid.GetColumnsInfo().SetSortColumn(kSubject, TRUE);
  grid.AddCaptionRow(L"This week", FALSE);
  CDovoGridRow* thread = MessageRow(grid, L"Ann", L"Minutes", 1200, true);
  thread->AllowSubItems(TRUE);
  grid.AddRow(thread, FALSE);
  thread->AddSubItem(MessageRow(grid, L"Bob", L"Re: Minutes", 800, false), FALSE);
  grid.AddRow(MessageRow(grid, L"Cy", L"Invoice", 45000, true), FALSE);
  grid.AddRow(MessageRow(grid, L"Di", L"Lunch?", 300, false), FALSE);
  grid.AddRow(MessageRow(grid, L"Ed", L"Photos", 2300000, true), FALSE);
  grid.AddRow(MessageRow(grid, L"Flo", L"Re: Photos", 640, true), FALSE);
  grid.AdjustLayout();
  grid.SetCurSel(CDovoGridItemID(3, kFrom), SelectionClear | SelectionItem);
  grid.SetCurSel(CDovoGridItemID(4, kSubject), SelectionExtendLast | SelectionItem);
  grid.AdjustLayout();
}

// The grid's client as it paints it on WM_PRINTCLIENT over a colour no look uses.
wintest::MemoryCanvas Paint(CWnd& grid) {
  return wintest::renderDrawing(kClient, [&grid](HDC dc) {
    CDC::FromHandle(dc)->FillSolidRect(0, 0, kClient.cx, kClient.cy, kUnpainted);
    grid.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  });
}

bool MakeCurrent(CRuntimeClass* look) {
  CDovoVisualManager::SetDefaultManager(look);
  return CDovoVisualManager::GetInstance()->IsKindOf(look);
}

bool MakeStyleCurrent(int style) {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  CDovoVisualManager2007::SetStyle(style);
  if (!MakeCurrent(RUNTIME_CLASS(CDovoVisualManager2007))) return false;
  return static_cast<CDovoVisualManager2007*>(CDovoVisualManager::GetInstance())->m_bLoaded;
}

// The look as the program shows it, which carries no 2010 scheme.
bool MakeUnstyled2010Current() {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2010::CleanStyle();
  if (!MakeCurrent(RUNTIME_CLASS(CDovoVisualManager2010))) return false;
  return !static_cast<CDovoVisualManager2010*>(CDovoVisualManager::GetInstance())->CanDrawImage();
}

// A look under review: `family` names the look whose colour styles are
// drawn one after the other; each style must give a picture of its own.
struct Look {
  const char* name;
  const char* family;
  std::function<bool()> makeCurrent;
};

// A column of pixels from y = top to bottom (excluded) at x.
std::vector<COLORREF> PixelColumn(const wintest::MemoryCanvas& canvas, int x, int top, int bottom) {
  std::vector<COLORREF> column;
  for (int y = top; y < bottom; ++y) column.push_back(canvas.pixel(x, y));
  return column;
}

using Picture = std::vector<std::uint32_t>;

Picture PictureOf(const wintest::MemoryCanvas& canvas) {
  const std::uint32_t* bits = canvas.bits();
  return Picture(bits, bits + canvas.size().cx * canvas.size().cy);
}

// Every look under review, the classic one first: every other one draws
// something of its own.
std::vector<Look> EveryLook(SchemeOracle& oracle) {
  return {
      {"classic", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoVisualManager)); }},
      {"officexp", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoVisualManagerXP)); }},
      {"office2003", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoVisualManager2003)); }},
      {"vs2005", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoVisualManagerVS2005)); }},
      {"vs2008", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoVisualManagerVS2008)); }},
      {"wintheme", nullptr, [] { return MakeCurrent(RUNTIME_CLASS(CDovoWinXPVisualManager)); }},
      {"office2007-blue", "office2007", [] { return MakeStyleCurrent(CDovoVisualManager2007::kBlue); }},
      {"office2007-black", "office2007", [] { return MakeStyleCurrent(CDovoVisualManager2007::kBlack); }},
      {"office2007-silver", "office2007", [] { return MakeStyleCurrent(CDovoVisualManager2007::kSilver); }},
      {"office2007-aqua", "office2007", [] { return MakeStyleCurrent(CDovoVisualManager2007::kAqua); }},
      {"office2010", "office2010", MakeUnstyled2010Current},
      {"office2010-oracle-blue", "office2010", [&oracle] { return oracle.MakeCurrent() != nullptr; }},
  };
}

// The look's own colour set on the grid, laid out anew.
void TakeLooksColours(ReviewGrid& grid) {
  CDovoGridColors colours;
  CDovoVisualManager::GetInstance()->GetGridColors(&grid, colours);
  grid.SetColorTheme(colours, FALSE, FALSE);
  grid.AdjustLayout();
}

TEST(GridLooksScreenshotTest, OneGridInEveryLookIsPaintedWhollyInTheLooksOwnColours) {
  SchemeOracle oracle;
  const std::vector<Look> looks = EveryLook(oracle);
  // Hidden, so that nothing takes the desktop's activation.
  wintest::TestWindow host{kClient, {}, WS_OVERLAPPEDWINDOW};
  ReviewGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), kClient), CWnd::FromHandle(host.handle()), 1));
  grid.SetVisualManagerStyle(TRUE);
  grid.SetLinesAcrossTheList();
  grid.EnableRowHeader(TRUE);
  grid.EnableGroupByBox(TRUE);
  FillGrid(grid);

  Picture classic;
  std::map<std::string, std::vector<Picture>> families;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(look.makeCurrent());
    CDovoVisualManager* current = CDovoVisualManager::GetInstance();
    TakeLooksColours(grid);

    const wintest::MemoryCanvas canvas = Paint(grid);
    ASSERT_TRUE(canvas.valid());
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/grid-look-") + look.name + ".png"));
    EXPECT_EQ(canvas.countPixels(kUnpainted, {0, 0, kClient.cx, kClient.cy}), 0) << "left unpainted";

    // The header item of the Size column, right of its name, as the look draws it on its own.
    CRect header;
    grid.GetColumnsInfo().GetColumnRect(kSize, header);
    const int x = header.right - 8;
    const wintest::MemoryCanvas reference = wintest::renderDrawing(kClient, [&](HDC dc) {
      CDC* cdc = CDC::FromHandle(dc);
      current->OnFillGridHeaderBackground(&grid, cdc, grid.GetHeaderRect());
      current->OnDrawGridHeaderItemBorder(&grid, cdc, header, FALSE);
    });
    EXPECT_EQ(PixelColumn(canvas, x, header.top, header.bottom), PixelColumn(reference, x, header.top, header.bottom))
        << "header face at x " << x;

    // The selected Subject cell that is not the current one, and the cell under the block.
    CDovoGridItem* selected = grid.GetRow(3)->GetItem(kSubject);
    if (selected == grid.GetCurSelItem()) selected = grid.GetRow(4)->GetItem(kSubject);
    const CRect selectedCell = selected->GetRect();
    const CRect plainCell = grid.GetRow(5)->GetItem(kSubject)->GetRect();
    EXPECT_NE(canvas.pixel(selectedCell.right - 6, selectedCell.CenterPoint().y),
              canvas.pixel(plainCell.right - 6, plainCell.CenterPoint().y))
        << "the selection shows";
    // The selected cell's text is drawn over its fill, not under the selection border.
    const COLORREF fill = canvas.pixel(selectedCell.right - 6, selectedCell.CenterPoint().y);
    const CRect text(selectedCell.left + 3, selectedCell.top + 3, selectedCell.left + 33, selectedCell.bottom - 3);
    const int area = text.Width() * text.Height();
    EXPECT_GT(area - canvas.countPixels(fill, {text.left, text.top, text.right, text.bottom}), 8)
        << "the selected cell's text shows";

    const Picture picture = PictureOf(canvas);
    if (classic.empty()) {
      classic = picture;
    } else {
      EXPECT_TRUE(picture != classic) << "drawn as in the classic look";
    }
    if (look.family == nullptr) continue;
    std::vector<Picture>& styles = families[look.family];
    for (const Picture& other : styles) EXPECT_TRUE(picture != other) << "drawn as another style of the look";
    styles.push_back(picture);
  }
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

// A row of pixels from x = left to right (excluded) at y.
std::vector<COLORREF> PixelRow(const wintest::MemoryCanvas& canvas, int y, int left, int right) {
  std::vector<COLORREF> row;
  for (int x = left; x < right; ++x) row.push_back(canvas.pixel(x, y));
  return row;
}

TEST(GridLooksScreenshotTest, UnderTheRowHeaderTheFilterBarMeetsTheFirstRowAsTwoRowsMeet) {
  SchemeOracle oracle;
  wintest::TestWindow host{kClient, {}, WS_OVERLAPPEDWINDOW};
  ReviewGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), kClient), CWnd::FromHandle(host.handle()), 1));
  grid.SetVisualManagerStyle(TRUE);
  grid.SetLinesAcrossTheList();
  grid.EnableRowHeader(TRUE);
  grid.InsertColumn(kFrom, L"From", 90);
  grid.InsertColumn(kSubject, L"Subject", 120);
  grid.InsertColumn(kSize, L"Size", 60);
  grid.InsertColumn(kRead, L"Read", 50);
  grid.AddRow(MessageRow(grid, L"Ann", L"Minutes", 1200, true), FALSE);
  grid.AddRow(MessageRow(grid, L"Bob", L"Re: Minutes", 800, false), FALSE);
  grid.AddRow(MessageRow(grid, L"Cy", L"Invoice", 45000, true), FALSE);
  grid.EnableFilterBar(TRUE, L"<NO FILTER>", FALSE);

  for (const Look& look : EveryLook(oracle)) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(look.makeCurrent());
    TakeLooksColours(grid);
    const wintest::MemoryCanvas canvas = Paint(grid);
    ASSERT_TRUE(canvas.valid());
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/grid-look-filter-bar-") + look.name + ".png"));
    EXPECT_EQ(canvas.countPixels(kUnpainted, {0, 0, kClient.cx, kClient.cy}), 0) << "left unpainted";

    // The first row starts on the bar's last pixel row, which the bar paints.
    const CRect& rowHeader = grid.GetRowHeaderRect();
    const int barLastRow = grid.GetFilterBarRect().bottom - 1;
    ASSERT_EQ(grid.GetRow(0)->GetRect().top, barLastRow);
    const int betweenRows = grid.GetRow(1)->GetRect().top;
    const std::vector<COLORREF> edge = PixelRow(canvas, barLastRow, rowHeader.left, rowHeader.right);
    EXPECT_EQ(edge, PixelRow(canvas, betweenRows, rowHeader.left, rowHeader.right));
    // The paint buffer starts black, a colour none of these looks gives a header cell.
    EXPECT_EQ(std::count(edge.begin(), edge.end(), RGB(0, 0, 0)), 0);
  }
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
