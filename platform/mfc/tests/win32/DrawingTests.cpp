/*
 * Draws with the device context and GDI object wrappers, mostly on an in-memory canvas, and reads
 * the pixels back. Alongside the colours it checks ownership: permanent objects come back when
 * deselected, temporary wrappers disappear when the maps are cleared, and wrapped handles die with
 * their objects. A window that paints itself serves first for a pixel check and then in a loop of
 * a thousand cycles that looks for leaked handles.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

struct Probe {
  int x;
  int y;
  COLORREF colour;
};

// What the drawing below must leave, pixel by pixel.
const Probe probes[] = {
    {5, 5, red},     {39, 39, red},    {40, 40, black},                   // FillSolidRect
    {50, 0, white},  {50, 38, white},  {89, 20, blue},   {70, 39, blue},  // Draw3dRect
    {70, 20, black},                                                      //   its inside is untouched
    {0, 50, green},  {39, 89, green},  {20, 70, yellow},                  // Rectangle: pen, then brush
    {70, 50, green}, {70, 51, black},                                     // MoveTo/LineTo
    {105, 5, blue},  {111, 5, black},                                     // BitBlt from a memory DC
    {120, 70, red},  {101, 51, black},                                    // FillRgn with an ellipse
};

void Draw(CDC* pDC) {
  // Right and bottom edges are exclusive: 40 by 40 from the origin fills up to 39, so the probe at
  // 40, 40 must still be black.
  pDC->FillSolidRect(0, 0, 40, 40, red);
  pDC->Draw3dRect(CRect(50, 0, 90, 40), white, blue);

  CPen pen(PS_SOLID, 1, green);
  CBrush brush(yellow);
  // The previous objects are kept and selected back before the local pen and brush are destroyed,
  // since GDI does not delete a pen or brush that is still selected.
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  pDC->Rectangle(0, 50, 40, 90);
  pDC->MoveTo(50, 50);
  pDC->LineTo(90, 50);
  EXPECT_EQ(pDC->SelectObject(pOldPen), &pen) << "selecting back gives the permanent object";
  EXPECT_EQ(pDC->SelectObject(pOldBrush), &brush);

  CDC memoryDC;
  // A failed ASSERT here leaves only this function; the caller still goes on to check the probes.
  ASSERT_TRUE(memoryDC.CreateCompatibleDC(pDC));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(pDC, 10, 10));
  CBitmap* pOldBitmap = memoryDC.SelectObject(&bitmap);
  memoryDC.FillSolidRect(0, 0, 10, 10, blue);
  pDC->BitBlt(100, 0, 10, 10, &memoryDC, 0, 0, SRCCOPY);
  // The bitmap has to leave the memory context before its destructor deletes it.
  memoryDC.SelectObject(pOldBitmap);

  CRgn ellipse;
  ASSERT_TRUE(ellipse.CreateEllipticRgn(100, 50, 140, 90));
  CBrush fill(red);
  pDC->FillRgn(&ellipse, &fill);
}

TEST(Drawing, DeviceContextDrawsTheExpectedPixels) {
  wintest::MemoryCanvas canvas({160, 100});
  ASSERT_TRUE(canvas.valid());
  Draw(CDC::FromHandle(canvas.dc()));
  for (const Probe& probe : probes) {
    SCOPED_TRACE(testing::Message() << "at " << probe.x << "," << probe.y);
    EXPECT_EQ(canvas.pixel(probe.x, probe.y), probe.colour);
  }
  AfxDeleteTempMaps();
  // FromHandle and SelectObject made temporary wrappers, and the local objects are gone by now, so
  // clearing the temporaries must leave the maps empty.
  EXPECT_EQ(AfxGetHandleMapCount(), 0u);
}

TEST(Drawing, TextInASelectedFontLandsInsideItsRectangle) {
  wintest::MemoryCanvas canvas({200, 60});
  CDC* pDC = CDC::FromHandle(canvas.dc());
  CFont font;
  // The size is in tenths of a point, so 120 means 12 points.
  ASSERT_TRUE(font.CreatePointFont(120, L"Tahoma", pDC));
  CFont* pOldFont = pDC->SelectObject(&font);
  pDC->SetTextColor(white);
  pDC->SetBkMode(TRANSPARENT);
  CRect rect(10, 10, 190, 50);
  const CString text(L"Mailbox");
  pDC->DrawText(text, rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
  // Measured while the font is still selected; after deselection the extent would describe another
  // font.
  const CSize extent = pDC->GetTextExtent(text);
  pDC->SelectObject(pOldFont);

  EXPECT_GT(extent.cx, 0);
  // The exact glyph pixels depend on the font, so the test asks only for some white inside the
  // measured extent and none outside the bounds.
  EXPECT_GT(canvas.countPixels(white, {10, 10, 10 + extent.cx, 10 + extent.cy}), 0);
  EXPECT_EQ(canvas.countPixels(white, {0, 0, 200, 10}), 0) << "nothing above the rectangle";
  EXPECT_EQ(canvas.countPixels(white, {10 + extent.cx + 1, 0, 200, 60}), 0) << "nothing right of the text";
  AfxDeleteTempMaps();
}

TEST(Drawing, SelectingGivesTemporaryObjectsForHandlesNobodyWrapped) {
  wintest::MemoryCanvas canvas({10, 10});
  CDC dc;
  ASSERT_TRUE(dc.Attach(canvas.dc()));
  CPen pen(PS_DASH, 1, red);
  CPen* pStockPen = dc.SelectObject(&pen);
  ASSERT_NE(pStockPen, nullptr);
  EXPECT_EQ(pStockPen->m_hObject, ::GetStockObject(BLACK_PEN));
  EXPECT_EQ(CGdiObject::GetHandleMapCount(), 2u) << "the pen, and a temporary for the stock pen";
  dc.SelectObject(pStockPen);
  CDC::DeleteTempMap();
  CGdiObject::DeleteTempMap();
  // The wrapper of the stock pen is gone and the local pen, a permanent entry, remains.
  EXPECT_EQ(CGdiObject::GetHandleMapCount(), 1u);
  EXPECT_NE(::GetObjectType(::GetStockObject(BLACK_PEN)), 0u) << "temporaries never delete their handle";
  EXPECT_EQ(dc.Detach(), canvas.dc());
}

// Paints its client area red through CPaintDC with objects of its own, and
// remembers their handles.
class PaintingWnd : public CWnd {
 public:
  // Optional and owned by the test; a null pointer means that handles are not recorded.
  std::vector<HGDIOBJ>* created = nullptr;

 protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CBrush brush(red);
    CPen pen(PS_SOLID, 1, red);
    CFont font;
    font.CreatePointFont(90, L"Tahoma", &dc);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CPen* pOldPen = dc.SelectObject(&pen);
    CFont* pOldFont = dc.SelectObject(&font);
    CRect rect;
    GetClientRect(&rect);
    dc.Rectangle(&rect);
    dc.TextOut(2, 2, CString(L"x"));
    // The brush, pen and font were declared after dc, so they are destroyed while it is still
    // open. Without deselecting them first, their handles could survive.
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldFont);
    // Only the handle values are kept. The objects are deleted on return, and the values serve
    // later to ask whether GDI still knows them.
    if (created != nullptr) created->insert(created->end(), {brush.m_hObject, pen.m_hObject, font.m_hObject});
  }
  // TRUE claims that the background is already erased, so the red pixels can only come from
  // OnPaint.
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(Drawing, PaintDCPaintsTheWindow) {
  PaintingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"paint", WS_POPUP | WS_VISIBLE, 20, 20, 60, 40, nullptr, nullptr));
  wintest::MemoryCanvas client = wintest::captureClient(wnd.m_hWnd);
  ASSERT_TRUE(client.valid());
  EXPECT_EQ(client.pixel(30, 30), red);
  EXPECT_EQ(client.pixel(0, 0), red) << "the pen's border";
  wnd.DestroyWindow();
  AfxDeleteTempMaps();
}

DWORD GdiObjectCount() { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); }

TEST(Drawing, NoGdiObjectOutlivesAThousandCreatePaintDestroyCycles) {
  ::SetLastError(0);
  // The last error is cleared just before, because a count of 0 alone would not tell an
  // unsupported call from a real answer.
  const DWORD gdiBefore = GdiObjectCount();
  // Wine answers 0 and ERROR_CALL_NOT_IMPLEMENTED; then only the handles the
  // painting made, and the maps, can be checked.
  const bool counted = !(gdiBefore == 0 && ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED);
  std::vector<HGDIOBJ> created;
  for (int cycle = 0; cycle < 1000; ++cycle) {
    PaintingWnd wnd;
    wnd.created = &created;
    // Hidden, so that the cycle stays in this process; WM_PAINT is sent
    // rather than waited for.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"cycle", WS_POPUP, 0, 0, 30, 20, nullptr, nullptr));
    wnd.Invalidate();
    wnd.SendMessage(WM_PAINT);
    {
      // The inner block releases this context before the window it belongs to is destroyed.
      CClientDC dc(&wnd);
      dc.FillSolidRect(0, 0, 5, 5, blue);
    }
    wnd.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // Three handles for each of the 1000 cycles. Without this check, a window that never painted
  // would pass the leak test with nothing to examine.
  ASSERT_EQ(created.size(), 3000u) << "every window painted once";
  size_t alive = 0;
  // GetObjectType returns 0 for a handle that no longer names an object, so the sum counts the
  // survivors.
  for (HGDIOBJ handle : created) alive += ::GetObjectType(handle) != 0 ? 1 : 0;
  EXPECT_EQ(alive, 0u);
  EXPECT_EQ(AfxGetHandleMapCount(), 0u);
  if (counted) {
    EXPECT_EQ(GdiObjectCount(), gdiBefore);
  }
}

}  // namespace
