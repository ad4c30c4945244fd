/*
 * Holds the state of a one-line bar and turns each change of its content into a new layout. A
 * message is kept twice: as one string with marks, and as two parallel arrays of parts and kinds
 * that measuring and painting walk. Setters store their values first and then call
 * LayOutAndRepaint, which does nothing while there is no window, so a bar can be filled before it
 * is created. Changes of font or mode go through AdjustLayout instead, because they can alter the
 * height the frame has to give the bar.
 */
#include "ui/bars/CDovoCaptionBar.h"

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CDovoCaptionBar, CDovoControlBar)

BEGIN_MESSAGE_MAP(CDovoCaptionBar, CDovoControlBar)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SYSCOLORCHANGE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONUP()
ON_WM_DESTROY()
ON_WM_SETCURSOR()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedToolTipText)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kWindowText = _T("Caption Bar");
// Code 8 brackets the marked parts of a message text.
constexpr TCHAR kPartMark = 8;

}  // namespace

CDovoCaptionBar::~CDovoCaptionBar() { CDovoTooltipManager::DeleteToolTip(m_pToolTip); }

BOOL CDovoCaptionBar::Create(DWORD style, CWnd* parent, UINT id, int height, BOOL messageBarMode) {
  // Both values are stored before the window exists, because creation already sends WM_NCCALCSIZE
  // and OnNcCalcSize reads the mode.
  m_nDefaultHeight = height;
  m_bIsMessageBarMode = messageBarMode;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVOControlBar"));
  const DWORD noBehaviour = 0;
  return CDovoBaseControlBar::CreateEx(0, windowClass.GetString(), nullptr, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                       CRect(0, 0, 0, 0), parent, id, noBehaviour);
}

int CDovoCaptionBar::OnCreate(LPCREATESTRUCT createStruct) {
  if (CDovoControlBar::OnCreate(createStruct) == -1) return -1;
  AddTools();
  SetWindowText(kWindowText);
  return 0;
}

void CDovoCaptionBar::OnDestroy() {
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CDovoControlBar::OnDestroy();
}

// DoPaint fills the whole background itself, so erasing here would only add flicker.
BOOL CDovoCaptionBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoCaptionBar::OnSysColorChange() {}

void CDovoCaptionBar::OnSize(UINT type, int cx, int cy) {
  CDovoControlBar::OnSize(type, cx, cy);
  RecalcLayout();
  Invalidate();
}

LRESULT CDovoCaptionBar::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  // Only the handle is stored, so the sender must keep the font alive while the bar uses it. A
  // null handle makes GetFont fall back to the global main font. The redraw flag in lParam is
  // ignored, as the bar is laid out again in either case.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  AdjustLayout();
  return 0;
}

LRESULT CDovoCaptionBar::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) { return reinterpret_cast<LRESULT>(m_hFont); }

void CDovoCaptionBar::AdjustLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // The frame goes first because it may resize the bar. The bar's own pass is still needed: if the
  // size stays the same, no WM_SIZE arrives to place the items again.
  if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
  RecalcLayout();
}

CFont* CDovoCaptionBar::GetFont() const {
  return m_hFont != nullptr ? CFont::FromHandle(m_hFont) : &dovoGlobalData.m_fontMain;
}

void CDovoCaptionBar::LayOutAndRepaint() {
  if (GetSafeHwnd() == nullptr) return;
  RecalcLayout();
  // RDW_UPDATENOW paints a visible bar before the setter returns, so the link rectangles, which
  // OnDrawText rebuilds, already belong to the new text. RDW_FRAME includes the border bands.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

void CDovoCaptionBar::SetText(const CString& text, BarElementAlignment alignment) {
  m_strText = text;
  m_textAlignment = alignment;
  // The split has to come before the layout, since GetTextSize measures the parts.
  SplitText();
  LayOutAndRepaint();
}

// Every second piece between the marks is a link.
void CDovoCaptionBar::SplitText() {
  m_arTextParts.RemoveAll();
  m_arTextPartTypes.RemoveAll();
  if (m_strText.IsEmpty()) return;
  int kind = PART_PLAIN;
  int start = 0;
  for (;;) {
    const int mark = m_strText.Find(kPartMark, start);
    // In "Read \bthe notes\b first" the marks are at 5 and 15, so the pieces are Mid(0, 5), Mid(6,
    // 9) and Mid(16, 6). After the last mark the piece runs to the end of the text.
    const CString piece = m_strText.Mid(start, mark < 0 ? m_strText.GetLength() - start : mark - start);
    if (!piece.IsEmpty()) {
      m_arTextParts.Add(piece);
      m_arTextPartTypes.Add(kind);
    }
    if (mark < 0) break;
    // The kind flips at each mark even when the piece before it was empty and not stored, so a
    // text that begins with a mark begins with a link.
    kind = kind == PART_PLAIN ? PART_LINK : PART_PLAIN;
    start = mark + 1;
  }
}

void CDovoCaptionBar::SetTextParts(const CStringArray& parts, const CArray<int, int>& kinds,
                                   BarElementAlignment alignment) {
  m_strText.Empty();
  m_arTextParts.RemoveAll();
  m_arTextPartTypes.RemoveAll();
  for (INT_PTR i = 0; i < parts.GetSize(); i++) {
    // A list of kinds shorter than the parts is allowed; the parts without a kind are plain.
    const int kind = i < kinds.GetSize() ? kinds[i] : static_cast<int>(PART_PLAIN);
    m_arTextParts.Add(parts[i]);
    m_arTextPartTypes.Add(kind);
    // Bold parts get the same marks as links, so the string alone cannot tell them apart. The
    // kinds array does, which is why SplitText must not be run on this string: it would turn bold
    // parts into links.
    m_strText += kind == PART_PLAIN ? parts[i] : kPartMark + parts[i] + kPartMark;
  }
  m_textAlignment = alignment;
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetIcon(HICON icon, BarElementAlignment alignment) {
  // Icon and bitmap exclude each other. GetImageSize prefers the bitmap and OnDrawImage the icon,
  // so with both set one would be measured and the other drawn.
  m_Bitmap.Clear();
  m_hIcon = icon;
  m_bmpAlignment = alignment;
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetBitmap(HBITMAP bitmap, COLORREF transparent, BOOL stretch, BarElementAlignment alignment) {
  m_hIcon = nullptr;
  m_Bitmap.Clear();
  BITMAP info = {};
  // A null or invalid handle leaves the bar without an image, but alignment and layout are still
  // updated.
  if (bitmap != nullptr && ::GetObject(bitmap, sizeof info, &info) != 0) {
    m_Bitmap.SetImageSize(CSize(info.bmWidth, info.bmHeight));
    m_Bitmap.SetTransparentColor(transparent);
    m_Bitmap.AddImage(bitmap, TRUE);
  }
  m_bStretchImage = stretch;
  m_bmpAlignment = alignment;
  LayOutAndRepaint();
}

void CDovoCaptionBar::RemoveImage() {
  m_hIcon = nullptr;
  m_Bitmap.Clear();
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetImageToolTip(const CString& toolTip, const CString& description) {
  m_strImageToolTip = toolTip;
  m_strImageDescription = description;
  UpdateTooltips();
}

void CDovoCaptionBar::SetButton(const CString& text, UINT command, BarElementAlignment alignment, BOOL dropDown) {
  m_strBtnText = text;
  m_uiBtnID = command;
  m_btnAlignment = alignment;
  m_bBtnHasDropDownArrow = dropDown;
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetButtonToolTip(const CString& toolTip, const CString& description) {
  m_strButtonToolTip = toolTip;
  m_strButtonDescription = description;
  UpdateTooltips();
}

void CDovoCaptionBar::EnableButton(BOOL enable) {
  // This needs a layout and not just a repaint: a drop-down button has room for its arrow only
  // while it is active, so its width can change.
  m_bBtnEnabled = enable;
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetButtonPressed(BOOL latched) {
  // Kept apart from m_bIsBtnPressed, so that mouse moves and releases do not clear the latch;
  // OnDrawButton combines the two.
  m_bIsBtnForcePressed = latched;
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetMessageBarMode(BOOL messageBarMode) {
  m_bIsMessageBarMode = messageBarMode;
  if (GetSafeHwnd() == nullptr) return;
  // The border bands come and go with the mode.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // This follows the frame change, because OnNcCalcSize must first settle the client area in which
  // the items are placed.
  AdjustLayout();
  LayOutAndRepaint();
}

void CDovoCaptionBar::SetFlatBorder(BOOL flat) {
  m_bFlatBorder = flat;
  LayOutAndRepaint();
}
