/*
 * Manages the tie between CDC objects and device context handles, and holds the drawing helpers
 * too long for the header. Each thread has a handle map with permanent entries, made by Attach,
 * and temporary wrappers, made by FromHandle for handles that have no object yet. Detach takes the
 * object out of the map before its DC is deleted. Saving, restoring and selecting cover both DCs
 * when the attribute DC is a separate one.
 */
#include "platform/mfc/CDC.h"

#include "platform/mfc/CHandleMap.h"
#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// Wraps a handle that belongs to someone else; it fills the members directly and leaves the map
// entry to the map.
CDC* CreateTemporaryDC(HDC hDC) {
  auto* pDC = new CDC;
  pDC->m_hDC = pDC->m_hAttribDC = hDC;
  return pDC;
}

void DeleteTemporaryDC(CDC* pDC) {
  // Cleared first because the destructor would otherwise delete a DC the wrapper does not own.
  pDC->m_hDC = pDC->m_hAttribDC = nullptr;
  delete pDC;
}

CHandleMap<CDC, HDC>* DCMap() { return AfxThreadHandleMap<CDC, HDC>(CreateTemporaryDC, DeleteTemporaryDC); }

}  // namespace

// Deletes whatever m_hDC still holds, so a derived class that releases its DC another way must
// detach it in its own destructor. A separate attribute DC is let go without being deleted.
CDC::~CDC() {
  if (m_hDC != nullptr) ::DeleteDC(Detach());
}

HDC AFXAPI CDC::AfxGetSafeHdc(const CDC* pDC) { return pDC == nullptr ? nullptr : pDC->m_hDC; }

CDC* PASCAL CDC::FromHandle(HDC hDC) {
  CHandleMap<CDC, HDC>* pMap = DCMap();
  return pMap == nullptr ? nullptr : pMap->FromHandle(hDC);
}

void PASCAL CDC::DeleteTempMap() {
  if (CHandleMap<CDC, HDC>* pMap = DCMap()) pMap->DeleteTemp();
}

// Refuses a null handle, and refuses to replace a DC the object already holds.
BOOL CDC::Attach(HDC hDC) {
  if (hDC == nullptr || m_hDC != nullptr) return FALSE;
  if (CHandleMap<CDC, HDC>* pMap = DCMap()) {
    // A handle has one wrapper in the map, so a temporary one makes way for this object. Pointers
    // to it from an earlier FromHandle are dead after this.
    if (CDC* pTemporary = pMap->LookupTemporary(hDC)) {
      pMap->RemoveHandle(hDC);
      DeleteTemporaryDC(pTemporary);
    }
    pMap->SetPermanent(hDC, this);
  }
  m_hDC = m_hAttribDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  CHandleMap<CDC, HDC>* pMap = DCMap();
  // The entry goes only if it names this object, so detaching a temporary wrapper leaves another
  // object's entry alone.
  if (hDC != nullptr && pMap != nullptr && pMap->LookupPermanent(hDC) == this) pMap->RemoveHandle(hDC);
  m_hDC = m_hAttribDC = nullptr;
  return hDC;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}

int CDC::SaveDC() {
  int nSaved = 0;
  if (m_hDC != nullptr && m_hDC != m_hAttribDC) nSaved = ::SaveDC(m_hDC);
  // The attribute DC comes last, so its save level is the one returned when there are two DCs.
  if (m_hAttribDC != nullptr) nSaved = ::SaveDC(m_hAttribDC);
  return nSaved;
}

// The same number goes to both DCs, which fits only if their save levels have moved together, as
// they do when SaveDC is used for both. -1 goes back to the latest save.
BOOL CDC::RestoreDC(int nSavedDC) {
  BOOL bRestored = TRUE;
  if (m_hDC != nullptr && m_hDC != m_hAttribDC) bRestored = ::RestoreDC(m_hDC, nSavedDC);
  if (m_hAttribDC != nullptr) bRestored = ::RestoreDC(m_hAttribDC, nSavedDC) && bRestored;
  return bRestored;
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

HGDIOBJ CDC::SelectHandle(HGDIOBJ hObject) {
  // Print preview keeps a separate attribute DC that follows the output DC.
  HGDIOBJ hOldObject = nullptr;
  if (m_hDC != m_hAttribDC && m_hAttribDC != nullptr) hOldObject = ::SelectObject(m_hAttribDC, hObject);
  // The output DC comes last, so its former object is the one returned; the attribute DC's answer
  // serves only when there is no output DC.
  if (m_hDC != nullptr) hOldObject = ::SelectObject(m_hDC, hObject);
  return hOldObject;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  ::SetBkColor(m_hDC, clr);
  ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  const RECT rect = {x, y, x + cx, y + cy};
  FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
             clrBottomRight);
}

// The top and left lines stop one unit short, leaving the corners to the second colour. The right
// and bottom lines are given with size -1, measured back from the far edge: with x = 10 and cx = 5
// the right line lies between 15 and 14, just inside the rectangle.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
  FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent) {
  return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, nSrcWidth,
                          nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend) {
  return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, nSrcWidth,
                      nSrcHeight, blend);
}

int CDC::GetTextFace(CString& rString) const {
  // With no buffer, the call returns the length including the null: 6 for "Arial". ReleaseBuffer
  // then cuts the string at that null.
  const int nLength = ::GetTextFace(m_hAttribDC, 0, nullptr);
  const int nResult = ::GetTextFace(m_hAttribDC, nLength, rString.GetBufferSetLength(nLength));
  rString.ReleaseBuffer();
  return nResult;
}

CBrush* PASCAL CDC::GetHalftoneBrush() {
  // One brush for the whole program, made on first use and kept.
  static const HBRUSH halftoneBrush = [] {
    WORD pattern[8];
    // Even rows get 0x5555 and odd rows 0xAAAA, so set and clear pixels alternate both ways like a
    // chessboard.
    for (int row = 0; row < 8; ++row) pattern[row] = static_cast<WORD>(0x5555 << (row & 1));
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
    // The brush keeps its own copy of the pattern, so the bitmap can go at once.
    HBRUSH brush = ::CreatePatternBrush(bitmap);
    ::DeleteObject(bitmap);
    return brush;
  }();
  // The handle is shared, but the wrapper is looked up on each call, as object maps belong to a
  // thread.
  return CBrush::FromHandle(halftoneBrush);
}

size_t PASCAL CDC::GetHandleMapCount() {
  CHandleMap<CDC, HDC>* pMap = DCMap();
  return pMap == nullptr ? 0 : pMap->GetPermanentCount() + pMap->GetTemporaryCount();
}
