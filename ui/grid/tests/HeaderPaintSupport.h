#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace headertest {

inline std::string Describe(const CRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// A look, current for its life, that fills every header face and corner in
// flat colours and writes down each header operation asked of it with its
// rectangle and flag.
class HeaderLook : public CDovoVisualManager {
 public:
  static constexpr COLORREF kFace = RGB(10, 20, 30);
  static constexpr COLORREF kStrip = RGB(200, 210, 220);
  static constexpr COLORREF kGroupBox = RGB(40, 80, 120);
  static constexpr COLORREF kMarker = RGB(255, 0, 0);

  HeaderLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

  std::vector<std::string> m_calls;
  // What the look says of inverting a dragged header.
  BOOL m_invertDragged = TRUE;
  // The header-hot switch as the grid had it at each face.
  std::vector<BOOL> m_hot;

  std::vector<std::string> CallsOf(const std::string& operation) const {
    std::vector<std::string> found;
    for (const std::string& call : m_calls) {
      if (call.compare(0, operation.size() + 1, operation + " ") == 0)
        found.push_back(call.substr(operation.size() + 1));
    }
    return found;
  }

  void OnFillGridHeaderBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) override {
    Record("HeaderBackground", rect, FALSE);
    pDC->FillSolidRect(rect, kStrip);
  }
  BOOL OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL pressed) override {
    Record("HeaderItem", rect, pressed);
    m_hot.push_back(pGrid->IsHeaderItemHot());
    pDC->FillSolidRect(rect, kFace);
    return m_invertDragged;
  }
  // Spills over its cell by two pixels, as a look may: the grid's clip
  // decides what shows.
  BOOL OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL pressed) override {
    Record("RowHeaderItem", rect, pressed);
    rect.InflateRect(2, 2);
    pDC->FillSolidRect(rect, kFace);
    return TRUE;
  }
  BOOL OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* /*pGrid*/, CDC* /*pDC*/, CRect rect, BOOL pressed) override {
    Record("SelectAllBorder", rect, pressed);
    return TRUE;
  }
  void OnFillGridRowHeaderBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) override {
    Record("RowHeaderBackground", rect, FALSE);
    pDC->FillSolidRect(rect, kStrip);
  }
  void OnFillGridSelectAllAreaBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL pressed) override {
    Record("SelectAllBackground", rect, pressed);
    pDC->FillSolidRect(rect, kStrip);
  }
  void OnDrawGridSelectAllMarker(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, int padding, BOOL selected) override {
    Record("SelectAllMarker", rect, selected);
    m_markerPadding = padding;
    pDC->FillSolidRect(rect, kMarker);
  }
  void OnDrawGridSortArrow(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL up) override {
    Record("SortArrow", rect, up);
    pDC->FillSolidRect(rect, kMarker);
  }
  COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override {
    Record("GroupByBox", rect, FALSE);
    pDC->FillSolidRect(rect, kGroupBox);
    return RGB(1, 2, 3);
  }
  COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override {
    Record("GroupByTitle", rect, FALSE);
    pDC->FillSolidRect(rect, kStrip);
    return RGB(4, 5, 6);
  }
  void OnDrawGridGroupByBoxItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL pressed) override {
    Record("GroupByItem", rect, pressed);
    pDC->FillSolidRect(rect, kFace);
  }
  void OnFillGridBackground(CDC* pDC, CRect rect) override {
    Record("Background", rect, FALSE);
    pDC->FillSolidRect(rect, kStrip);
  }

  int m_markerPadding = 0;

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
  void Record(const char* operation, const CRect& rect, BOOL flag) {
    m_calls.push_back(std::string(operation) + " " + Describe(rect) + (flag ? " on" : " off"));
  }
};

// A strip of one green 16 x 16 image.
class GreenImages {
 public:
  static constexpr COLORREF kGreen = RGB(0, 200, 0);
  GreenImages() {
    m_images.Attach(ImageList_Create(16, 16, ILC_COLOR24, 1, 1));
    wintest::MemoryCanvas canvas({16, 16});
    HBITMAP bitmap = ::CreateCompatibleBitmap(canvas.dc(), 16, 16);
    const HGDIOBJ old = ::SelectObject(canvas.dc(), bitmap);
    CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 16, 16, kGreen);
    ::SelectObject(canvas.dc(), old);
    ImageList_Add(m_images.GetSafeHandle(), bitmap, nullptr);
    ::DeleteObject(bitmap);
  }
  CImageList* get() { return &m_images; }

 private:
  CImageList m_images;
};

// A grid window whose strips the tests place by hand, as the layout would.
class HeaderGrid : public CDovoGridCtrl {
 public:
  void SetHeader(const CRect& rect) { m_rectHeader = rect; }
  void SetList(const CRect& rect) { m_rectList = rect; }
  void SetRowHeader(const CRect& rect) { m_rectRowHeader = rect; }
  void SetSelectAll(const CRect& rect) { m_rectSelectAll = rect; }
  void SetButtonWidth(int width) { m_nButtonWidth = width; }
  void SetBaseRowHeight(int height) { m_nBaseRowHeight = height; }
  void SetLineHeight(int height) { m_nRowHeight = height; }
  void SetHorzScroll(int offset) { m_nHorzScrollOffset = offset; }
  void SetDragColumn(int column, BOOL fromGroupBox = FALSE) {
    m_nDragColumn = column;
    m_bDragGroupItem = fromGroupBox;
  }
  void ShowGroupByBox() { m_bGroupByBox = TRUE; }
  void GroupBy(int column) { m_Columns.InsertGroupColumn(m_Columns.GetGroupColumnCount(), column); }
  void ShowRowNumbers(BOOL show) { m_bShowRowNumbers = show; }
  void ShowRowHeader() { m_bRowHeaderVisible = TRUE; }
  void SetSelectAllMarker(BOOL show) { m_bSelectAllMarker = show; }
  void SetHeaderImages(CImageList* images) { m_pHeaderImages = images; }
  void AddRange(const CDovoGridRange& range) { m_lstSel.AddTail(new CDovoGridRange(range)); }
  CDovoGridColors& Colours() { return m_ColorData; }
  // The row at that index of the row list, whatever the grid displays.
  CDovoGridRow* RowAt(int index) const { return m_lstRows.GetAt(m_lstRows.FindIndex(index)); }
  // Rows of that height one under the other from top, numbered from 0.
  void PlaceRows(int top, int rowHeight) {
    m_nRowHeight = rowHeight;
    m_nRowIdCounter = 0;
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) m_lstRows.GetNext(pos)->Reposition(top);
  }
  HFONT Font() const { return m_hFont != nullptr ? m_hFont : GetDefaultFont(); }
};

// A grid window of three 60-pixel columns under a 24-pixel header, with the
// look above current.
class HeaderPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.InsertColumn(0, L"From", 60);
    m_grid.InsertColumn(1, L"Subject", 60);
    m_grid.InsertColumn(2, L"Date", 60);
    m_grid.SetHeader(CRect(0, 0, 400, 24));
    m_grid.SetList(CRect(0, 24, 400, 200));
    m_grid.SetButtonWidth(20);
    m_grid.SetBaseRowHeight(16);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  HeaderLook m_look;
  HeaderGrid m_grid;
};

}  // namespace headertest
