#include "ui/bars/CDovoToolBar.h"

#include <afxpriv.h>

#include <algorithm>

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// Window styles live in the high word; the gripper bit there is the bar's.
constexpr DWORD kWindowStyleMask = 0xFFFF0000 & ~CBRS_GRIPPER;
// The bar places and sizes its window itself.
constexpr DWORD kControlStyles = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
// The cursors for sizing a button in customize mode, across and along.
constexpr UINT kSizeAcrossCursor = 30980;
constexpr UINT kSizeAlongCursor = 30981;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoToolBar, CDovoBaseToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETTINGCHANGE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_SETFOCUS()
ON_WM_MOUSELEAVE()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_WINDOWPOSCHANGED()
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
ON_REGISTERED_MESSAGE(DOVO_WM_RESETPROMPT, OnPromptReset)
ON_WM_SYSCOLORCHANGE()
// Customize menu and the mouse around it.
ON_WM_CONTEXTMENU()
ON_COMMAND(16910, OnResetButton)
ON_COMMAND(16911, OnCopyButtonImage)
ON_COMMAND(16912, OnDeleteButton)
ON_COMMAND(16914, OnImageOnly)
ON_COMMAND(16915, OnTextOnly)
ON_COMMAND(16916, OnImageAndText)
ON_COMMAND(16917, OnStartGroup)
ON_WM_SETCURSOR()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_SHOWWINDOW()
// Options.
ON_WM_CTLCOLOR()
ON_WM_NCHITTEST()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
// Keyboard, focus and context help; tooltips and the system toolbar's queries.
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedToolTipText)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_MESSAGE(TB_BUTTONCOUNT, OnButtonCount)
ON_MESSAGE(TB_GETITEMRECT, OnGetItemRect)
ON_MESSAGE(TB_GETBUTTON, OnGetButton)
ON_MESSAGE(TB_GETBUTTONTEXTW, OnGetButtonText)
END_MESSAGE_MAP()

BOOL CDovoToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  return CreateEx(parent, TBSTYLE_FLAT, style, CRect(1, 1, 1, 1), id);
}

BOOL CDovoToolBar::CreateEx(CWnd* parent, DWORD toolBarStyle, DWORD style, CRect borders, UINT id) {
  borders.left = std::max<LONG>(borders.left, 1);
  borders.top = std::max<LONG>(borders.top, 1);
  m_borders = borders;
  SetBorders(borders);
  DWORD barStyle = (style & CBRS_ALL) | CBRS_GRIPPER;
  // The frame's main toolbar hides while an in-place server is active.
  if (id == AFX_IDW_TOOLBAR) barStyle |= CBRS_HIDE_INPLACE;
  m_dwBarStyle = barStyle;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVOToolBar"));
  const DWORD windowStyle = ((style & kWindowStyleMask) | kControlStyles | toolBarStyle) & ~CCS_NOMOVEY;
  if (!CDovoControlBar::CreateEx(0, windowClass, windowStyle, CRect(0, 0, 0, 0), parent, id, GetBehaviourStyle())) {
    return FALSE;
  }
  // The control bar adds the window style to the bar style, where the
  // toolbar control's bits would read as borders and sizing: the bar keeps
  // its own.
  m_dwBarStyle = barStyle;
  return TRUE;
}

int CDovoToolBar::OnCreate(LPCREATESTRUCT createStruct) {
  if (CDovoBaseToolBar::OnCreate(createStruct) == -1) return -1;
  if (GetAllToolbars().Find(this) == nullptr) GetAllToolbars().AddTail(this);
  LoadCursors();
  // Images added from now on face the way the frame reads.
  CWnd* frame = GetParentFrame() != nullptr ? GetTopLevelFrame() : nullptr;
  if (frame != nullptr) CDovoToolBarImages::EnableRTL((frame->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
  // OLE refuses the registration, harmlessly, on a thread that did not start it.
  if (!m_bNoDropTarget) m_dropTarget.Register(this);
  m_textPen.DeleteObject();
  m_textPen.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBarText);
  CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType);
  ApplyWindowShape();
  return 0;
}

void CDovoToolBar::OnDestroy() {
  m_dropTarget.Revoke();
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CDovoBaseToolBar::OnDestroy();
  // A destroyed bar holds no selection and is in no list; a new window lists it again.
  if (m_pSelectedToolBar == this) m_pSelectedToolBar = nullptr;
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  POSITION position = bars.Find(this);
  if (position != nullptr) bars.RemoveAt(position);
}

// Loaded once for all toolbars, and shared with every other window that
// sizes or moves things.
void CDovoToolBar::LoadCursors() {
  if (dovoGlobalData.m_cursorSplitHorz == nullptr) {
    dovoGlobalData.m_cursorSplitHorz = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kSizeAcrossCursor));
  }
  if (dovoGlobalData.m_cursorSplitVert == nullptr) {
    dovoGlobalData.m_cursorSplitVert = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kSizeAlongCursor));
  }
  if (dovoGlobalData.m_cursorMove == nullptr) dovoGlobalData.m_cursorMove = ::LoadCursor(nullptr, IDC_SIZEALL);
}

void CDovoToolBar::OnSettingChange(UINT flags, LPCTSTR section) {
  CDovoBaseToolBar::OnSettingChange(flags, section);
  switch (flags) {
    case SPI_SETNONCLIENTMETRICS:
    case SPI_SETWORKAREA:
    case SPI_SETICONTITLELOGFONT:
      // Every live toolbar hears of the new fonts through the library.
      dovoGlobalData.UpdateFonts();
      break;
    default:
      break;
  }
}
