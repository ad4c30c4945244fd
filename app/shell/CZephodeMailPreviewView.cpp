/*
 * Shows one message: its header fields, its page in a hosted dialog, its attachments in a list and
 * a side text box. OnCreate makes the child windows, and the setters store what they are given and
 * repaint or lay out again. SetFromAndSubject begins a new message and puts the attachment list
 * away, so SetAttachments has to come after it. ShowPage picks the layout before it navigates.
 */
#include "app/shell/CZephodeMailPreviewView.h"

#include "app/shell/CUseShGetFileInfo.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CZephodeMailPreviewView, CView)

BEGIN_MESSAGE_MAP(CZephodeMailPreviewView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr UINT kAttachmentListId = 1;
constexpr UINT kSideTextId = 1;

}  // namespace

CZephodeMailPreviewView::CZephodeMailPreviewView() { m_greyPen.CreatePen(PS_SOLID, 1, RGB(192, 192, 192)); }

// The image list belongs to the shell; without Detach the member's destructor would destroy it.
CZephodeMailPreviewView::~CZephodeMailPreviewView() { m_systemImages.Detach(); }

int CZephodeMailPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  // Both the host's text and the side text box are rich edits.
  AfxInitRichEdit2();
  m_dlgPreview.Create(IDD_PREVIEW, this);
  m_dlgPreview.ShowWindow(SW_SHOW);
  // The list shares the shell's image list instead of destroying it.
  m_attachmentList.Create(
      WS_CHILD | WS_VISIBLE | LVS_LIST | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | LVS_ALIGNLEFT | LVS_SHAREIMAGELISTS,
      CRect(10, 10, 400, 200), this, kAttachmentListId);
  m_systemImages.Attach(CUseShGetFileInfo::GetSystemImageList(TRUE));
  m_attachmentList.SetImageList(&m_systemImages, LVSIL_SMALL);
  m_sideText.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | ES_READONLY | ES_MULTILINE,
                    CRect(10, 10, 100, 100), this, kSideTextId);
  // The font is the shared one from the global data, so it has to outlive this control.
  m_sideText.SetFont(&dovoGlobalData.m_fontMain);
  return 0;
}

void CZephodeMailPreviewView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  LayOut(m_bAttachmentsShown);
}

BOOL CZephodeMailPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }

void CZephodeMailPreviewView::SetFromAndSubject(LPCTSTR lpszFrom, LPCTSTR lpszSubject, int nItemType) {
  m_strFrom = lpszFrom;
  m_strSubject = lpszSubject;
  m_nItemType = nItemType;
  // Attachments of the previous message no longer apply; SetAttachments brings the list back if
  // there are any.
  LayOut(FALSE);
  m_bAttachmentsShown = 0;
  Invalidate();
}

void CZephodeMailPreviewView::SetTo(LPCTSTR lpszTo) {
  m_strTo = lpszTo;
  Invalidate();
}

void CZephodeMailPreviewView::SetDate(LPCTSTR lpszDate) {
  m_strDate = lpszDate;
  Invalidate();
}

void CZephodeMailPreviewView::SetAttachments(const CStringArray& names) {
  m_attachmentList.DeleteAllItems();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    // A message attached without a name is a message file to the shell.
    CString shown = names[i];
    if (shown.Find(_T('.')) < 0) shown += _T(".msg");
    // Each item goes in at the front, so names "a.txt", "b.txt" end up listed as "b.txt", "a.txt".
    m_attachmentList.InsertItem(0, shown, CUseShGetFileInfo::GetIconIndex(shown, TRUE));
  }
  m_bAttachmentsShown = names.IsEmpty() ? 0 : 1;
  LayOut(m_bAttachmentsShown);
}

void CZephodeMailPreviewView::ShowPage(LPCTSTR lpszPath) {
  CString path(lpszPath);
  path.MakeLower();
  // Compared in lower case, so "Progress.HTML" matches too. A match at position 0 does not count:
  // the name must follow a folder or other leading text.
  m_bStatusLayout =
      path.Find(_T("completed.html")) > 0 || path.Find(_T("progress.html")) > 0 || path.Find(_T("process.html")) > 0;
  LayOut(m_bAttachmentsShown);
  // Without any browser control the host could not be made: nothing to show in.
  if (m_dlgPreview.GetSafeHwnd() != nullptr) m_dlgPreview.Navigate(lpszPath);
}
