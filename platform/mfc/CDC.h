/*
 * Gives GDI drawing an object form, so that callers pass wrapper objects and get sizes, points and
 * former selections back as values. An object is filled through Attach, directly or by one of the
 * Create members, and its handle then goes into the GDI function behind each inline member. State
 * setters that must reach both DCs run through OnBothDCs, and object selection runs through
 * SelectHandle. The virtual members are the points where a derived DC can change how handles are
 * set, state is saved, coordinates are mapped or escapes are sent. Coordinates are logical units
 * unless a comment says otherwise.
 */
#pragma once
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CGdiObject.h"
#include "platform/mfc/CPalette.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CRgn.h"
#include "platform/mfc/CString.h"

class CWnd;

// A device context. A CDC that created or attached its DC deletes it when
// it goes (DeleteDC); the window DC classes release theirs instead. Objects
// returned by SelectObject are temporary unless their owner wrapped them.
// Drawing goes to the output DC (m_hDC) and questions to the attribute DC
// (m_hAttribDC); they are one DC except in print preview, where setters
// change both and the preview DC keeps the output's mapping in step.
class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)

 public:
  // Owned once attached: the destructor deletes the DC that is still here.
  HDC m_hDC;
  HDC m_hAttribDC;  // the same DC, except for print preview
  // Starts as FALSE and is not changed by the members here; code that prints sets it itself.
  BOOL m_bPrinting;

  CDC() : m_hDC(nullptr), m_hAttribDC(nullptr), m_bPrinting(FALSE) {}
  ~CDC() override;

  // Lets a CDC be passed straight to GDI functions. The handle is lent, so the caller must not
  // delete it.
  operator HDC() const { return GetSafeHdc(); }
  HDC GetSafeHdc() const { return AfxGetSafeHdc(this); }
  // Accepts a null pointer and answers with a null handle, which the block transfers rely on when
  // they have no source DC.
  static HDC AFXAPI AfxGetSafeHdc(const CDC* pDC);
  // Finds the object for hDC in this thread's map or makes a temporary one. Don't store the
  // pointer: a temporary wrapper goes with DeleteTempMap.
  static CDC* PASCAL FromHandle(HDC hDC);
  static void PASCAL DeleteTempMap();
  // Objects in this thread's map, permanent and temporary.
  static size_t PASCAL GetHandleMapCount();
  BOOL Attach(HDC hDC);
  // Hands the DC to the caller, who then has to delete or release it. Both handles are null
  // afterwards.
  HDC Detach();
  // The four set and release members change one handle alone, without entering it in the thread's
  // map or deleting what was there.
  virtual void SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
  virtual void SetOutputDC(HDC hDC) { m_hDC = hDC; }
  virtual void ReleaseAttribDC() { m_hAttribDC = nullptr; }
  // Forgets the output DC without deleting it. A DC that belongs to someone else must be dropped
  // this way, or by Detach, before the destructor runs.
  virtual void ReleaseOutputDC() { m_hDC = nullptr; }
  BOOL IsPrinting() const { return m_bPrinting; }
  CWnd* GetWindow() const;

  // This and the other Create members need an object that holds no DC, since Attach refuses a
  // second one.
  BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
  }
  // An information context answers questions about a device, such as its capabilities and fonts,
  // but cannot be drawn on.
  BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
  }
  // A memory DC compatible with pDC (the screen when NULL).
  BOOL CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(AfxGetSafeHdc(pDC))); }
  // Removes the object from the map before the DC is gone, so the map does not keep a dead handle.
  // Returns FALSE when there is nothing to delete.
  BOOL DeleteDC();

  // Saves pair up with RestoreDC. Restoring an outer level also discards the inner ones: after
  // levels 1, 2 and 3, restoring 2 leaves only level 1 saved.
  virtual int SaveDC();
  virtual BOOL RestoreDC(int nSavedDC);
  int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

  // Selection; each returns what was selected before.
  CPen* SelectObject(CPen* pPen) { return CPen::FromHandle(static_cast<HPEN>(SelectHandle(pPen))); }
  CBrush* SelectObject(CBrush* pBrush) { return CBrush::FromHandle(static_cast<HBRUSH>(SelectHandle(pBrush))); }
  CFont* SelectObject(CFont* pFont) { return CFont::FromHandle(static_cast<HFONT>(SelectHandle(pFont))); }
  // A bitmap can be selected into memory DCs only, and into one at a time. A new memory DC holds a
  // 1 by 1 monochrome bitmap, so select a real one before drawing.
  CBitmap* SelectObject(CBitmap* pBitmap) { return CBitmap::FromHandle(static_cast<HBITMAP>(SelectHandle(pBitmap))); }
  // Selecting a region sets the clipping area. GDI then returns the kind of region, such as
  // SIMPLEREGION, and not a former object, hence the int.
  int SelectObject(CRgn* pRgn) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, pRgn->GetSafeHandle())));
  }
  CGdiObject* SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(SelectHandle(pObject)); }
  // Works without wrapper objects, so the old handle can be kept for as long as needed and
  // selected back later. An object should be selected out again before it is deleted.
  HGDIOBJ SelectObject(HGDIOBJ hObject) { return SelectHandle(hObject); }
  // Stock objects belong to the system, so there is nothing to delete afterwards.
  CGdiObject* SelectStockObject(int nIndex) { return CGdiObject::FromHandle(SelectHandle(::GetStockObject(nIndex))); }
  // The palette's colours take effect after RealizePalette. With bForceBackground TRUE the palette
  // is realized as a background one, even in the foreground window.
  CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return CPalette::FromHandle(
        ::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->GetSafeHandle()), bForceBackground));
  }
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }
  // The current object getters read the output DC and leave the selection as it is. What they
  // return follows the same lifetime rule as FromHandle.
  CPen* GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
  CBrush* GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
  }
  CFont* GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
  CBitmap* GetCurrentBitmap() const {
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
  }

  // Attributes.
  COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
  // Returns the former colour, so a caller can put it back when done. The other attribute setters
  // follow the same pattern.
  COLORREF SetTextColor(COLORREF crColor) { return OnBothDCs(::SetTextColor, crColor); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
  COLORREF SetBkColor(COLORREF crColor) { return OnBothDCs(::SetBkColor, crColor); }
  int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
  int SetBkMode(int nBkMode) { return OnBothDCs(::SetBkMode, nBkMode); }
  int GetROP2() const { return ::GetROP2(m_hAttribDC); }
  int SetROP2(int nDrawMode) { return OnBothDCs(::SetROP2, nDrawMode); }
  int GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
  int SetPolyFillMode(int nPolyFillMode) { return OnBothDCs(::SetPolyFillMode, nPolyFillMode); }
  int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
  // HALFTONE smooths shrunken pictures but moves the brush origin, so call SetBrushOrg after
  // setting it.
  int SetStretchBltMode(int nStretchMode) { return OnBothDCs(::SetStretchBltMode, nStretchMode); }
  UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
  // With TA_UPDATECP, text output starts at the current position and ignores the x and y passed to
  // it.
  UINT SetTextAlign(UINT nFlags) { return OnBothDCs(::SetTextAlign, nFlags); }
  int GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
  int SetTextCharacterExtra(int nCharExtra) { return OnBothDCs(::SetTextCharacterExtra, nCharExtra); }
  // Layout, graphics mode, world transform and brush origin are kept on the output DC alone.
  DWORD GetLayout() const { return ::GetLayout(m_hDC); }
  DWORD SetLayout(DWORD dwLayout) { return ::SetLayout(m_hDC, dwLayout); }
  int SetGraphicsMode(int iMode) { return ::SetGraphicsMode(m_hDC, iMode); }
  // Works only after SetGraphicsMode(GM_ADVANCED), and the mode cannot go back to GM_COMPATIBLE
  // until the transform is the identity again.
  BOOL SetWorldTransform(const XFORM* pXform) { return ::SetWorldTransform(m_hDC, pXform); }
  BOOL ModifyWorldTransform(const XFORM* pXform, DWORD iMode) { return ::ModifyWorldTransform(m_hDC, pXform, iMode); }
  // Device units. Shifts where brush patterns start, which keeps a pattern joined up across areas
  // painted separately.
  CPoint SetBrushOrg(int x, int y) {
    POINT point = {};
    ::SetBrushOrgEx(m_hDC, x, y, &point);
    return point;
  }
  CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }
  CPoint GetBrushOrg() const {
    POINT point = {};
    ::GetBrushOrgEx(m_hDC, &point);
    return point;
  }
  COLORREF GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hAttribDC, crColor); }

  // Coordinates.
  int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
  // Changes how logical units turn into device units. In MM_TEXT one unit is one pixel and y grows
  // downward; in the metric and inch modes y grows upward.
  virtual int SetMapMode(int nMapMode) { return OnBothDCs(::SetMapMode, nMapMode); }
  CPoint GetViewportOrg() const {
    POINT point = {};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
  }
  // Device units: the device point that the window origin lands on. In MM_TEXT with viewport
  // origin (20, 0) and window origin (0, 0), logical x = 5 is drawn at device x = 25.
  virtual CPoint SetViewportOrg(int x, int y) {
    POINT point = {};
    // Both calls write to the same point, so a separate attribute DC's former origin is the one
    // that remains.
    OnBothDCs(::SetViewportOrgEx, x, y, &point);
    return point;
  }
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  // Adds to the present origin, so OnBothDCs must not run it twice on one DC.
  virtual CPoint OffsetViewportOrg(int nWidth, int nHeight) {
    POINT point = {};
    OnBothDCs(::OffsetViewportOrgEx, nWidth, nHeight, &point);
    return point;
  }
  CSize GetViewportExt() const {
    SIZE size = {};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
  }
  // Extents take effect only in MM_ISOTROPIC and MM_ANISOTROPIC; the other modes fix their own
  // scale.
  virtual CSize SetViewportExt(int cx, int cy) {
    SIZE size = {};
    OnBothDCs(::SetViewportExtEx, cx, cy, &size);
    return size;
  }
  CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
  CPoint GetWindowOrg() const {
    POINT point = {};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
  }
  // Logical units: the logical point that falls on the viewport origin. Scrolling down by 100 in
  // MM_TEXT is window origin (0, 100), which puts logical y = 130 at device y = 30.
  virtual CPoint SetWindowOrg(int x, int y) {
    POINT point = {};
    OnBothDCs(::SetWindowOrgEx, x, y, &point);
    return point;
  }
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  virtual CPoint OffsetWindowOrg(int nWidth, int nHeight) {
    POINT point = {};
    OnBothDCs(::OffsetWindowOrgEx, nWidth, nHeight, &point);
    return point;
  }
  CSize GetWindowExt() const {
    SIZE size = {};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
  }
  // The scale is viewport extent over window extent: 200 over 100 draws one logical unit as two
  // pixels. In MM_ISOTROPIC set this before the viewport extent, which is then adjusted to keep
  // both axes equal.
  virtual CSize SetWindowExt(int cx, int cy) {
    SIZE size = {};
    OnBothDCs(::SetWindowExtEx, cx, cy, &size);
    return size;
  }
  CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
  // Converts in place, using the attribute DC's present mapping; points converted before a mapping
  // change are out of date after it.
  void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
  // A RECT is laid out as two POINTs, so both corners convert in one call. The result is not put
  // in order: in a mode where y grows upward, top comes out greater than bottom.
  void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
  void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
  void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

  // Clipping.
  int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
  // The region is in device units and is copied, so the caller keeps pRgn and may delete it
  // afterwards.
  int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle())); }
  // nMode combines the region with the present clipping area, for example RGN_AND to narrow it or
  // RGN_DIFF to cut a hole.
  int SelectClipRgn(CRgn* pRgn, int nMode) {
    return ::ExtSelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), nMode);
  }
  // Cuts the rectangle out of the clipping area. The result is the kind of region left, NULLREGION
  // when nothing is.
  int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
  int ExcludeClipRect(LPCRECT lpRect) {
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  // Can only shrink the clipping area; wrap it in SaveDC and RestoreDC to get the larger one back.
  int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
  int IntersectClipRect(LPCRECT lpRect) {
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  int OffsetClipRgn(int x, int y) { return ::OffsetClipRgn(m_hDC, x, y); }
  BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
  BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
  // TRUE when some part of the rectangle lies inside the clipping area, which lets painting code
  // skip hidden items.
  BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

  // Lines and shapes.
  CPoint GetCurrentPosition() const {
    POINT point = {};
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
  }
  // Returns the position it replaces.
  CPoint MoveTo(int x, int y) {
    POINT point = {};
    ::MoveToEx(m_hDC, x, y, &point);
    return point;
  }
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // Draws up to the end point without that pixel, then makes it the current position: from (0, 0)
  // to (5, 0) the pixels 0 to 4 are set with a one-pixel pen.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
  // Needs a start point and three more for each curve, so two joined curves take 7 points.
  BOOL PolyBezier(const POINT* lpPoints, int nCount) {
    return ::PolyBezier(m_hDC, lpPoints, static_cast<DWORD>(nCount));
  }
  BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
  // nCount is the number of polygons and not of points: counts {3, 4} mean nCount = 2 and 7 points
  // in lpPoints.
  BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
  }
  // Outlines with the current pen and fills with the current brush. The right and bottom edges lie
  // outside: 0 to 10 covers the pixels 0 to 9.
  BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
  BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  // x3 and y3 are the width and height of the ellipse that rounds the corners, so each corner gets
  // half of them.
  BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) { return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3); }
  BOOL RoundRect(LPCRECT lpRect, POINT point) {
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
  }
  BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
  BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  // The first four values bound the full ellipse. The last two points only give directions from
  // its centre, so they need not lie on the curve.
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  // Drawing calls up to EndPath are recorded and not shown. The stroke and fill members then use
  // up the path, so painting it again means recording it again.
  BOOL BeginPath() { return ::BeginPath(m_hDC); }
  BOOL EndPath() { return ::EndPath(m_hDC); }
  BOOL StrokePath() { return ::StrokePath(m_hDC); }
  BOOL FillPath() { return ::FillPath(m_hDC); }
  // Not the same as FillPath after StrokePath, since the first of those would already have used up
  // the path.
  BOOL StrokeAndFillPath() { return ::StrokeAndFillPath(m_hDC); }

  // Rectangles and regions.
  void FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
  }
  // The frame is one logical unit thick and is drawn with the brush, not the pen.
  void FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
  }
  // Inverting the same rectangle twice brings the old pixels back.
  void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
  // Drawn by inversion like InvertRect, so a second call with the same rectangle removes the focus
  // mark.
  void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
  // Fills with a colour through the background colour, which it changes.
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  // Takes a size and turns it into edges: x = 10 and cx = 5 become left 10 and right 15.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  // With BF_ADJUST the rectangle is shrunk to the area inside the edge, which is why it is not
  // const.
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
  BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
  }
  BOOL FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return ::FillRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), static_cast<HBRUSH>(pBrush->GetSafeHandle()));
  }
  BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    return ::FrameRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), static_cast<HBRUSH>(pBrush->GetSafeHandle()),
                      nWidth, nHeight);
  }
  BOOL PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle())); }
  BOOL InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle())); }
  BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
  BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
  // Adds the image type itself, so nFlags needs just the DSS_* state. The brush matters only with
  // DSS_MONO.
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = nullptr) {
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_ICON);
  }
  BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = nullptr) {
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_BITMAP);
  }

  // Pixels and bit blocks.
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
  // Returns the colour really set, which may differ from the one asked for when the device lacks
  // it, or -1 on failure, as for a point outside the clipping area.
  COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
  // Fills with the current brush from (x, y) out to the border colour.
  BOOL FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }
  // FLOODFILLBORDER: out to the colour; FLOODFILLSURFACE: over the colour.
  BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType) {
    return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
  }
  COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
  // Skips reporting the colour that was set, so it suits loops that don't need it.
  BOOL SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
  // Takes only raster operations without a source, such as PATCOPY or BLACKNESS.
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
  }
  // pSrcDC may be null for raster operations that read no source. The source coordinates are in
  // the logical units of the source DC.
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, dwRop);
  }
  // Scaling follows this DC's stretch mode, not the source's. A width or height whose sign differs
  // from its source counterpart mirrors the picture.
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                  DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
  }
  // The mask must be monochrome. dwRop carries two operations, built with MAKEROP4: the foreground
  // one applies where the mask is 1, the background one where it is 0.
  BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap, int xMask,
               int yMask, DWORD dwRop) {
    return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc,
                     static_cast<HBITMAP>(maskBitmap.m_hObject), xMask, yMask, dwRop);
  }
  BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                      int nSrcWidth, int nSrcHeight, UINT clrTransparent);
  // With AC_SRC_ALPHA in blend the source's colours must already be multiplied by their alpha:
  // pure red at alpha 128 is stored as red 128.
  BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                  int nSrcHeight, BLENDFUNCTION blend);

  // Text.
  BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOut(m_hDC, x, y, lpszString, nCount); }
  BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
  // nCount is in characters. lpDxWidths, when given, holds the advance of each character cell;
  // null uses the font's own spacing.
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths) {
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
  }
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
  }
  // nTabOrigin is the x that tabs count from, so text drawn in several pieces lines up when they
  // share one origin.
  CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                      int nTabOrigin) {
    const LONG extent =
        ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    // GDI packs the extent with the height in the high word: 0x00100040 becomes cx = 64 and cy =
    // 16.
    return CSize(static_cast<DWORD>(extent));
  }
  // Returns the text height. With DT_CALCRECT nothing is drawn and lpRect is resized to fit the
  // text, so a caller can measure first and draw second.
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
  }
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
  }
  // The string is not const because DT_MODIFYSTRING writes the shortened text back into it; such a
  // buffer needs some spare room for the ellipsis.
  int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams) {
    return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
  }
  // Measures one line in the attribute DC's font and does not expand tabs; GetTabbedTextExtent
  // does that.
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const {
    SIZE size = {};
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
  }
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
  // Same measurement on the output DC. The two can differ in print preview, where the fonts belong
  // to different devices.
  CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
    SIZE size = {};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
  }
  CSize GetOutputTextExtent(const CString& str) const { return GetOutputTextExtent(str, str.GetLength()); }
  CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const {
    return CSize(::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions));
  }
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hAttribDC, lpMetrics); }
  BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }
  // nCount is the buffer size with room for the null; a longer name is cut. The CString version
  // asks for the length first.
  int GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFace(m_hAttribDC, nCount, lpszFacename); }
  int GetTextFace(CString& rString) const;
  // lpBuffer needs nLastChar - nFirstChar + 1 entries: 26 for 'A' to 'Z'.
  BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const {
    return ::GetCharWidth32(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
  }

  // Device escapes, such as the printer's page size and printing offset.
  virtual int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) {
    return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
  }

  // Drag feedback: the frame of lpRect, size thick, inverted through the
  // brush (the halftone one when NULL); the frame drawn last time, given as
  // lpRectLast and sizeLast, is inverted back first, so that drawing it
  // again with no new rectangle (an empty one) restores every pixel.
  void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush = nullptr,
                    CBrush* pBrushLast = nullptr);
  // A 50% grey pattern brush for drag rectangles, shared and never deleted.
  static CBrush* PASCAL GetHalftoneBrush();

 private:
  // Calls a setter on the output DC and on a separate attribute DC; the
  // attribute DC's answer is the one the getters would give.
  template <typename Result, typename... Params, typename... Args>
  Result OnBothDCs(Result(WINAPI* pSetter)(HDC, Params...), Args... args) {
    // Stays zero when the object has no DC, so setters called on an empty CDC return 0.
    Result result{};
    // Skipped when both handles are the same DC; otherwise a relative setter such as
    // OffsetViewportOrgEx would move it twice, by 20 for an offset of 10.
    if (m_hDC != nullptr && m_hDC != m_hAttribDC) result = pSetter(m_hDC, args...);
    // Runs last so that its result, and what it writes through a pointer argument, replaces the
    // output DC's.
    if (m_hAttribDC != nullptr) result = pSetter(m_hAttribDC, args...);
    return result;
  }
  HGDIOBJ SelectHandle(const CGdiObject* pObject) { return SelectHandle(pObject->GetSafeHandle()); }
  // The typed SelectObject overloads for pens, brushes, fonts, bitmaps and general GDI objects
  // meet here, and cast the returned handle back to their own kind.
  HGDIOBJ SelectHandle(HGDIOBJ hObject);
};
