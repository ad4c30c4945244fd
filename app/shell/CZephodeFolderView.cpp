#include "app/shell/CZephodeFolderView.h"

#include "app/shell/ShellMessages.h"
#include "resources/app/ShellResourceIds.h"

IMPLEMENT_DYNCREATE(CZephodeFolderView, CView)

BEGIN_MESSAGE_MAP(CZephodeFolderView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_MESSAGE(UWM_FILL_TREE, OnFillTree)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionId = 300;
constexpr UINT kTreeId = 4101;
constexpr int kCaptionHeight = 21;
constexpr COLORREF kCaptionColour = RGB(229, 230, 237);

}  // namespace

int CZephodeFolderView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  CreateTreeImages();
  m_wndTree.Create(CMyNewTreeCtl::kStyle, CRect(10, 10, 300, 100), this, kTreeId);
  m_wndTree.SetImageList(&m_treeImages, TVSIL_NORMAL);
  if (!m_wndCaption.Create(_T("       Folder List"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kCaptionId)) {
    return -1;
  }
  return 0;
}

// Black around each figure is left transparent.
void CZephodeFolderView::CreateTreeImages() {
  m_treeImages.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
  for (const UINT id : {IDB_TREE_FOLDER, IDB_TREE_MAILBOX}) {
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    m_treeImages.Add(&bitmap, RGB(0, 0, 0));
  }
}

void CZephodeFolderView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_wndCaption.GetSafeHwnd() != nullptr) m_wndCaption.MoveWindow(0, 0, cx, kCaptionHeight);
  if (m_wndTree.GetSafeHwnd() != nullptr) m_wndTree.MoveWindow(0, kCaptionHeight, cx, cy - kCaptionHeight);
}

BOOL CZephodeFolderView::OnEraseBkgnd(CDC*) { return TRUE; }

HBRUSH CZephodeFolderView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC) return CView::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkColor(kCaptionColour);
  if (m_captionBrush.GetSafeHandle() == nullptr) m_captionBrush.CreateSolidBrush(kCaptionColour);
  return static_cast<HBRUSH>(m_captionBrush.GetSafeHandle());
}

// Only the tree fills itself.
LRESULT CZephodeFolderView::OnFillTree(WPARAM, LPARAM) { return 1; }

// The tree never toggles a box by Space itself: the whole subtree takes the
// new state, and the parent keeps its own. Up and down move the selection
// as usual and load the item they land on once released.
BOOL CZephodeFolderView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->hwnd != m_wndTree.GetSafeHwnd()) return CView::PreTranslateMessage(pMsg);
  const bool keyMessage = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR;
  if (keyMessage && pMsg->wParam == VK_SPACE) {
    if (pMsg->message == WM_KEYUP) ToggleSelectedSubtree();
    return TRUE;
  }
  if (pMsg->message == WM_KEYUP && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN)) {
    LoadSelectedItem();
    m_wndTree.SetFocus();
    return TRUE;
  }
  return CView::PreTranslateMessage(pMsg);
}

void CZephodeFolderView::ToggleSelectedSubtree() {
  const HTREEITEM item = m_wndTree.GetSelectedItem();
  if (item == nullptr) return;
  const BOOL checked = !m_wndTree.GetCheck(item);
  m_wndTree.SetCheck(item, checked);
  m_wndTree.SetSubtreeCheck(item, checked);
}

// With nothing selected (an empty tree) there is nothing to load.
void CZephodeFolderView::LoadSelectedItem() {
  const HTREEITEM item = m_wndTree.GetSelectedItem();
  CWnd* mainWnd = AfxGetMainWnd();
  if (item != nullptr && mainWnd != nullptr) mainWnd->SendMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0);
}
