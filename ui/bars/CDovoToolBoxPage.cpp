/*
 * Runs one tool box page as a window: it keeps a list of tools, lays them out as icons or labelled
 * rows, paints them and answers mouse, tooltip and accessibility calls. Adding tools, resizing and
 * scrolling all end in AdjustButtons, which writes each tool's m_rect; painting, hit testing and
 * tooltips then rely on those rectangles. A click travels from HitTest to OnClickTool, which moves
 * the selection and tells the owning tool box, while SelectTool moves it silently. Tool indexes
 * start at 0, accessibility child ids at 1, and tooltips know a tool by its own m_nID.
 */
#include "ui/bars/CDovoToolBoxPage.h"

#include <oleacc.h>

#include <cstdlib>

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoToolBox.h"

IMPLEMENT_DYNCREATE(CDovoToolBoxPage, CDovoControlBar)

namespace {

constexpr wchar_t kPageText[] = L"Toolbox Page";
constexpr wchar_t kItemText[] = L"Toolbox Item";
constexpr wchar_t kDefaultAction[] = L"Double-click";

// The string is a fresh BSTR that the caller must free. A null `out` gives E_INVALIDARG before
// anything is allocated.
HRESULT SetText(const CString& text, BSTR* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = ::SysAllocString(text);
  return S_OK;
}

HRESULT SetNumber(VARIANT* out, long value) {
  if (out == nullptr) return E_INVALIDARG;
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

// CHILDID_SELF is 0, so the page itself never collides with its tools, whose ids begin at 1.
BOOL IsSelfChild(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

void CDovoToolBoxButton::OnDraw(CDC* pDC, CDovoToolBoxPage& page) {
  // A tool without a rectangle from the layout has no place on the page and is not drawn.
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager& look = *CDovoVisualManager::GetInstance();
  look.OnDrawToolBoxItemBorder(pDC, m_rect, this);
  CRect image = m_rect;
  if (page.IsIconMode()) {
    page.GetImages().DrawEx(pDC, image, m_iImage, 1, 1);
    return;
  }
  // In list mode the image is inset by 4 pixels and the label starts 4 past it: with m_rect.left
  // at 0 and 16-pixel images, the image spans 4 to 20 and the text begins at 24.
  image.left += 4;
  image.right = image.left + page.GetImageSize().cx;
  page.GetImages().DrawEx(pDC, image, m_iImage, 1, 1);
  CRect text = m_rect;
  text.left = image.right + 4;
  pDC->SetTextColor(look.GetToolBoxItemTextColor(this));
  pDC->DrawText(m_strLabel, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BEGIN_MESSAGE_MAP(CDovoToolBoxPage, CDovoControlBar)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_NOTIFY_EX(TTN_GETDISPINFOW, 0, OnNeedToolTip)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

CDovoToolBoxPage::CDovoToolBoxPage() = default;

CDovoToolBoxPage::~CDovoToolBoxPage() = default;

BOOL CDovoToolBoxPage::Create(CWnd* parent, UINT nID, LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage,
                              int nMode) {
  // Image size and mode are set before the window exists, because a WM_SIZE during creation
  // already lays the page out with them.
  m_sizeImage = sizeImage;
  m_nMode = nMode;
  m_uiImagesResID = uiImagesResID;
  m_images.SetImageSize(sizeImage);
  if (uiImagesResID != 0) m_images.Load(uiImagesResID);
  // The window starts with an empty rectangle; the tools get useful places once the parent sizes
  // the page.
  if (!CDovoControlBar::Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, nID, 0)) return FALSE;
  SetWindowText(lpszName);
  CreateToolTips();
  return TRUE;
}

// The tooltip tool is registered with an empty rectangle and AdjustButtons then supplies the real
// one, so the order matters. Before Create there is no tooltip control, and CreateToolTips
// registers the tool later.
int CDovoToolBoxPage::AddTool(LPCTSTR lpszLabel, int nImage, int nToolID) {
  m_tools.push_back(std::make_unique<CDovoToolBoxButton>(lpszLabel, nImage, nToolID));
  if (m_pToolTip != nullptr) m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), nToolID);
  AdjustButtons();
  return GetToolCount() - 1;
}

// "Pen\nBrush" gives Pen image 0 and id 1, and Brush image 1 and id 2. A trailing line feed adds
// no tool, but an empty line between two others adds one with an empty label. Numbering begins
// anew with each call.
void CDovoToolBoxPage::AddTools(LPCTSTR lpszLabels) {
  const CString labels(lpszLabels);
  int start = 0;
  for (int image = 0; start < labels.GetLength(); ++image) {
    int end = labels.Find(L'\n', start);
    if (end < 0) end = labels.GetLength();
    AddTool(labels.Mid(start, end - start), image, image + 1);
    start = end + 1;
  }
}

// Null for an index out of range, -1 included, so callers may pass m_nSelected without checking it
// first.
CDovoToolBoxButton* CDovoToolBoxPage::GetTool(int index) const {
  return index >= 0 && index < GetToolCount() ? m_tools[static_cast<size_t>(index)].get() : nullptr;
}

void CDovoToolBoxPage::CreateToolTips() {
  // Tools are registered by m_nID with callback text, so OnNeedToolTip looks up the label only
  // when a tip is about to show.
  if (!CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kTooltipType) || m_pToolTip == nullptr) return;
  for (const auto& tool : m_tools) m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), tool->m_nID);
}

// The tools died with the old control: the new one gets every tool again,
// and the layout gives them their rectangles.
LRESULT CDovoToolBoxPage::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  // wParam is a mask of tooltip types; a message that leaves out this page's bit concerns other
  // windows.
  if ((wParam & kTooltipType) == 0) return 0;
  CreateToolTips();
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) AdjustButtons();
  return 0;
}

void CDovoToolBoxPage::OnDestroy() {
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CDovoControlBar::OnDestroy();
}

// --- Geometry ---

ToolBoxPageMetrics CDovoToolBoxPage::GetMetrics() const {
  // Without a window the rectangle stays empty, so the metrics are worked out for a width of 0.
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(client);
  return ToolBoxPageMetricsFor(IsIconMode(), m_sizeImage, client.Width(), dovoGlobalData.m_textHeight);
}

int CDovoToolBoxPage::GetRequiredHeight() const {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(client);
  return ToolBoxRequiredHeight(IsIconMode(), GetToolCount(), client.Width(), GetMetrics());
}

// Asks the layout for all rectangles at once and hands each to its tool and to the tooltip
// control, so that hits and tips match what is painted. Does nothing before the window exists.
void CDovoToolBoxPage::AdjustButtons() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  const ToolBoxPageMetrics metrics = GetMetrics();
  const BOOL pixel = m_nPixelScroll > 0;
  // A positive pixel offset takes precedence over row scrolling. Otherwise the first row is turned
  // into pixels: row 2 with cells 20 high gives 40.
  const int scroll = pixel ? m_nPixelScroll : m_nFirstRow * metrics.cell.cy;
  const ToolBoxPageLayoutResult layout = LayOutToolBoxPage(GetToolCount(), client, metrics, scroll, pixel);
  m_nRowsBelow = layout.rowsBelow;
  for (size_t i = 0; i < m_tools.size(); ++i) {
    m_tools[i]->m_rect = layout.rects[i];
    if (m_pToolTip != nullptr) m_pToolTip->SetToolRect(this, m_tools[i]->m_nID, layout.rects[i]);
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoToolBoxPage::AdjustLayout() {
  // A new layout starts again from the top row unless the page scrolls by pixels.
  if (m_nPixelScroll <= 0) m_nFirstRow = 0;
  AdjustButtons();
  if (m_pToolBox == nullptr) return;
  // The scroll buttons are the open page's.
  const int number = m_pToolBox->GetPageNumber(this);
  if (number >= 0 && number == m_pToolBox->GetActivePageNumber()) m_pToolBox->OnActivatePage(number);
}

// Goes straight to AdjustButtons, since AdjustLayout would set the row back to 0.
void CDovoToolBoxPage::SetFirstVisibleRow(int row) {
  m_nFirstRow = row;
  AdjustButtons();
}

void CDovoToolBoxPage::OnSize(UINT nType, int cx, int cy) {
  CDovoControlBar::OnSize(nType, cx, cy);
  AdjustLayout();
}

// An offset of 0 hands the position back to m_nFirstRow.
void CDovoToolBoxPage::SetScrollOffset(int pixels) {
  m_nPixelScroll = pixels;
  AdjustButtons();
}

// --- Tools ---

int CDovoToolBoxPage::HitTest(CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  // While the mouse is captured, points outside the page or over a window covering it arrive here
  // too; they must count as a miss even when they fall inside a tool's rectangle.
  if (::WindowFromPoint(screen) != GetSafeHwnd()) return -1;
  for (int i = 0; i < GetToolCount(); ++i) {
    if (m_tools[static_cast<size_t>(i)]->m_rect.PtInRect(point)) return i;
  }
  return -1;
}

BOOL CDovoToolBoxPage::SelectTool(int nTool) {
  if (nTool >= GetToolCount()) return FALSE;
  // Choosing the selected tool again succeeds without a redraw.
  if (nTool == m_nSelected) return TRUE;
  if (CDovoToolBoxButton* old = GetTool(m_nSelected)) {
    old->m_bIsSelected = FALSE;
    RedrawTool(m_nSelected);
  }
  m_nSelected = nTool < 0 ? -1 : nTool;
  if (CDovoToolBoxButton* chosen = GetTool(m_nSelected)) {
    chosen->m_bIsSelected = TRUE;
    RedrawTool(m_nSelected);
  }
  return TRUE;
}

// Unlike SelectTool, this tells the owner even when the tool is already selected. A miss (-1)
// returns FALSE and leaves the selection alone.
BOOL CDovoToolBoxPage::OnClickTool(int nTool) {
  if (GetTool(nTool) == nullptr) return FALSE;
  if (CDovoToolBoxButton* old = GetTool(m_nSelected)) {
    old->m_bIsSelected = FALSE;
    RedrawTool(m_nSelected);
  }
  // The selection is complete before the owner is called, so its handler already sees the new tool
  // through GetSelected.
  m_nSelected = nTool;
  GetTool(nTool)->m_bIsSelected = TRUE;
  RedrawTool(nTool);
  if (m_pToolBoxEx != nullptr) m_pToolBoxEx->OnClickTool(m_pToolBoxEx->GetPageNumber(this), nTool);
  if (m_pToolBox != nullptr) m_pToolBox->OnClickTool(m_pToolBox->GetPageNumber(this), nTool);
  return TRUE;
}

void CDovoToolBoxPage::SetHotTool(int nTool) {
  for (int i = 0; i < GetToolCount(); ++i) {
    CDovoToolBoxButton& tool = *m_tools[static_cast<size_t>(i)];
    const BOOL hot = i == nTool;
    // Only tools whose state changes are invalidated, which keeps the repaint to the old and new
    // hot tools. The single UpdateWindow at the end paints them together.
    if (tool.m_bIsHot == hot) continue;
    tool.m_bIsHot = hot;
    if (GetSafeHwnd() != nullptr) InvalidateRect(tool.m_rect);
  }
  m_nHot = nTool;
  if (GetSafeHwnd() != nullptr) UpdateWindow();
}

void CDovoToolBoxPage::RedrawTool(int nTool) {
  const CDovoToolBoxButton* tool = GetTool(nTool);
  if (tool == nullptr || GetSafeHwnd() == nullptr) return;
  RedrawWindow(tool->m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CDovoToolBoxButton* CDovoToolBoxPage::FindToolById(int nToolID) const {
  for (const auto& tool : m_tools) {
    if (tool->m_nID == nToolID) return tool.get();
  }
  return nullptr;
}

CDovoToolBoxButton* CDovoToolBoxPage::GetToolByChildId(long childId) const {
  // Child id 1 is index 0. CHILDID_SELF becomes -1, for which GetTool answers null.
  return GetTool(static_cast<int>(childId) - 1);
}

// --- Painting ---

BOOL CDovoToolBoxPage::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoToolBoxPage::OnPaint() {
  CPaintDC dc(this);
  DoPaint(&dc);
}

void CDovoToolBoxPage::DoPaint(CDC* pDC) {
  CDovoMemDC memory(*pDC, this);
  CDC& dc = memory.GetDrawDC();
  CRect client;
  GetClientRect(client);
  // This fill must cover the whole client area, because OnEraseBkgnd erases nothing.
  CDovoVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc.SetTextColor(dovoGlobalData.m_colorBtnText);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  for (const auto& tool : m_tools) tool->OnDraw(&dc, *this);
  // The font belongs to the shared global data, so it is taken out of the device context again,
  // along with the colour and mode set here.
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldColour);
  dc.SetBkMode(oldMode);
}

// --- Mouse ---

void CDovoToolBoxPage::OnLButtonDown(UINT nFlags, CPoint point) {
  Default();
  SetFocus();
  ReleaseCapture();
  // With m_nHot back at -1, the next move over a tool counts as entering and takes the capture
  // again.
  m_nHot = -1;
  OnClickTool(HitTest(point));
  (void)nFlags;
}

// A double click is no more than its two clicks.
void CDovoToolBoxPage::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {}

void CDovoToolBoxPage::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoControlBar::OnMouseMove(nFlags, point);
  // Kept because SetHotTool overwrites m_nHot, and the capture depends on where the mouse came
  // from.
  const int old = m_nHot;
  const int hot = HitTest(point);
  if (hot == old) return;
  SetHotTool(hot);
  // Capture is taken on entering a tool from outside, so that the page still hears the move that
  // leaves it, and is released on that move. Going from one tool to another, say 2 to 3, changes
  // only the highlight.
  if (old == -1) {
    SetCapture();
  } else if (hot == -1) {
    ReleaseCapture();
  }
}

void CDovoToolBoxPage::OnContextMenu(CWnd* pWnd, CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  const int tool = HitTest(client);
  ReleaseCapture();
  SetHotTool(-1);
  // A right click beside the tools passes -1 and clears the selection. No click is reported to the
  // owner, which is asked only for the menu.
  SelectTool(tool);
  if (m_pToolBoxEx != nullptr && m_pToolBoxEx->OnShowToolContextMenu(point, this, tool)) return;
  if (m_pToolBox != nullptr && m_pToolBox->OnShowToolContextMenu(point, this, tool)) return;
  CDovoControlBar::OnContextMenu(pWnd, point);
}

// Declines a pan shorter than one row, and any pan on a page not owned by a CDovoToolBox.
BOOL CDovoToolBoxPage::OnGesturePan(CPoint previous, CPoint current, CSize& overshoot) {
  if (m_pToolBoxEx != nullptr || m_pToolBox == nullptr || previous.y == current.y) return FALSE;
  const int delta = current.y - previous.y;
  const int step = GetMetrics().cell.cy;
  if (step <= 0 || std::abs(delta) < step) return FALSE;
  // Rounds to the nearest row: with rows 20 high, a pan of -50 gives 2.5 + 0.5, so 3 steps.
  const int steps = static_cast<int>(static_cast<double>(std::abs(delta)) / step + 0.5);
  for (int i = 0; i < steps; ++i) {
    // Tested before each step, as scrolling may use up the rows left. Moving up (negative delta)
    // needs rows below; moving down needs rows above the first one shown.
    if ((delta < 0 && m_nRowsBelow == 0) || (delta > 0 && m_nFirstRow == 0)) {
      overshoot.cy = delta;
      break;
    }
    m_pToolBox->ScrollPage(delta < 0);
  }
  return TRUE;
}

// --- Tooltips ---

BOOL CDovoToolBoxPage::PreTranslateMessage(MSG* pMsg) {
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // The tooltip control learns of mouse and key activity through this relay; the message still
      // goes on to the base class.
      if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->RelayEvent(pMsg);
      break;
    default:
      break;
  }
  return CDovoControlBar::PreTranslateMessage(pMsg);
}

BOOL CDovoToolBoxPage::OnNeedToolTip(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
  // Static because the tooltip control reads lpszText after the handler returns. The text holds
  // until the next request from any page.
  static CString s_tipText;
  *pResult = 0;
  // List rows already show their labels, so only icon mode gives tips, and none appear while a
  // popup menu is open.
  if (!IsIconMode() || m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() ||
      CDovoPopupMenu::GetActiveMenu() != nullptr) {
    return FALSE;
  }
  const CDovoToolBoxButton* tool = FindToolById(static_cast<int>(pNMH->idFrom));
  if (tool == nullptr) return FALSE;
  s_tipText = tool->m_strLabel;
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(s_tipText));
  *pResult = 1;
  return TRUE;
}

// --- Accessibility ---

CDovoToolBoxButton* CDovoToolBoxPage::ToolOfChild(const VARIANT& child) const {
  if (child.vt != VT_I4) return nullptr;
  return GetToolByChildId(child.lVal);
}

HRESULT CDovoToolBoxPage::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = GetToolCount();
  return S_OK;
}

HRESULT CDovoToolBoxPage::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  // At most one owner is set, and the conditional brings both pointer types to their common window
  // base.
  const CWnd* owner = m_pToolBoxEx != nullptr ? static_cast<const CWnd*>(m_pToolBoxEx) : m_pToolBox;
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return S_FALSE;
  ::AccessibleObjectFromWindow(owner->GetSafeHwnd(), static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                               reinterpret_cast<void**>(parent));
  // Success is judged by the pointer received, which the caller must release.
  return *parent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoToolBoxPage::get_accName(VARIANT child, BSTR* name) {
  if (IsSelfChild(child)) {
    CString text = kPageText;
    // The window's title replaces the general page name; that name serves only while there is no
    // window.
    if (GetSafeHwnd() != nullptr) GetWindowText(text);
    return SetText(text, name);
  }
  const CDovoToolBoxButton* tool = ToolOfChild(child);
  return tool != nullptr ? SetText(tool->m_strLabel, name) : S_FALSE;
}

HRESULT CDovoToolBoxPage::get_accDescription(VARIANT child, BSTR* description) {
  if (IsSelfChild(child)) return SetText(kPageText, description);
  return ToolOfChild(child) != nullptr ? SetText(kItemText, description) : S_FALSE;
}

HRESULT CDovoToolBoxPage::get_accRole(VARIANT child, VARIANT* role) {
  if (IsSelfChild(child)) return SetNumber(role, ROLE_SYSTEM_LIST);
  return ToolOfChild(child) != nullptr ? SetNumber(role, ROLE_SYSTEM_LISTITEM) : S_FALSE;
}

HRESULT CDovoToolBoxPage::get_accState(VARIANT child, VARIANT* state) {
  if (IsSelfChild(child)) return SetNumber(state, 0);
  const CDovoToolBoxButton* tool = ToolOfChild(child);
  if (tool == nullptr) return S_FALSE;
  long bits = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  // The selected tool is also reported as the focused one.
  if (tool->m_bIsSelected) bits |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
  return SetNumber(state, bits);
}

HRESULT CDovoToolBoxPage::get_accDefaultAction(VARIANT child, BSTR* action) {
  return ToolOfChild(child) != nullptr ? SetText(kDefaultAction, action) : S_FALSE;
}

// Changes the selection without telling the owner; accDoDefaultAction is the one that acts as a
// click. ToolOfChild has checked the variant before lVal is read.
HRESULT CDovoToolBoxPage::accSelect(long flags, VARIANT child) {
  if ((flags & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) == 0 || ToolOfChild(child) == nullptr) return S_FALSE;
  SelectTool(static_cast<int>(child.lVal) - 1);
  return S_OK;
}

HRESULT CDovoToolBoxPage::accDoDefaultAction(VARIANT child) {
  if (ToolOfChild(child) == nullptr) return S_FALSE;
  return OnClickTool(static_cast<int>(child.lVal) - 1) ? S_OK : S_FALSE;
}
