/*
 * Decides which button the edit carries and makes room for it. The enabling methods record a mode
 * with its settings and images and then run OnChangeLayout, which has Windows recompute the frame;
 * that lands in OnNcCalcSize, where the client area gives up a strip at its right. Mode, image
 * size and button width must therefore be set before the frame changes. Without a window the
 * settings are just stored, and the strip is cut when Windows next sizes the frame.
 */
#include "ui/controls/CDovoEdit.h"

#include <algorithm>
#include <utility>

#include "ui/controls/CDovoEditDropDownList.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/controls/DovoEditImages.h"
#include "ui/foundation/CDovoGlobalData.h"

BEGIN_MESSAGE_MAP(CDovoEdit, CDovoLookFlagsCtrl<CEdit>)
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_WM_NCMOUSEMOVE()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CTLCOLOR_REFLECT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedTipText)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

int Scaled(int pixels) { return static_cast<int>(pixels * dovoGlobalData.m_dpiScale); }

}  // namespace

CDovoEdit::CDovoEdit() : m_nBrowseButtonWidth(Scaled(20)) {}

CDovoEdit::~CDovoEdit() = default;

void CDovoEdit::EnableBrowseButton(BOOL bEnable, LPCTSTR szLabel) {
  m_Mode = bEnable ? BrowseMode_Default : BrowseMode_None;
  m_strLabel = szLabel != nullptr ? szLabel : L"";
  m_ImageBrowse.Clear();
  m_sizeImage = CSize(0, 0);
  OnChangeLayout();
}

void CDovoEdit::EnableCalculatorButton(const CStringList* plstAdditionalCommands,
                                       const CList<UINT, UINT>* plstAdditionalCommandIDs, LPCTSTR lpszDisplayFormat) {
  m_Mode = BrowseMode_Calculator;
  // The caller's lists are copied and replace those of an earlier call, a null list leaving none.
  // A null display format keeps the earlier one.
  m_lstCalcAdditionalCommands.RemoveAll();
  m_lstCalcAdditionalCommandIDs.RemoveAll();
  if (plstAdditionalCommands != nullptr) m_lstCalcAdditionalCommands.AddTail(plstAdditionalCommands);
  if (plstAdditionalCommandIDs != nullptr) m_lstCalcAdditionalCommandIDs.AddTail(plstAdditionalCommandIDs);
  if (lpszDisplayFormat != nullptr) m_strCalcDisplayFormat = lpszDisplayFormat;
  LoadDefaultImage();
  OnChangeLayout();
}

void CDovoEdit::EnableFileBrowseButton(LPCTSTR lpszDefExt, LPCTSTR lpszFilter) {
  m_Mode = BrowseMode_File;
  m_strDefFileExt = lpszDefExt != nullptr ? lpszDefExt : L"";
  m_strFileFilter = lpszFilter != nullptr ? lpszFilter : L"";
  LoadDefaultImage();
  OnChangeLayout();
}

void CDovoEdit::EnableFolderBrowseButton(LPCTSTR lpszTitle, UINT ulFlags) {
  m_Mode = BrowseMode_Folder;
  m_strFolderBrowseTitle = lpszTitle != nullptr ? lpszTitle : L"";
  m_ulBrowseFolderFlags = ulFlags;
  LoadDefaultImage();
  OnChangeLayout();
}

void CDovoEdit::EnablePopupDialog(CRuntimeClass* pDlgClass, UINT nIDTemplate, BOOL bResizable) {
  m_Mode = BrowseMode_PopupDialog;
  m_pDlgClass = pDlgClass;
  m_nIDDlgTemplate = nIDTemplate;
  m_bIsResizablePopup = bResizable;
  m_ImageBrowse.Clear();
  m_sizeImage = CSize(0, 0);
  OnChangeLayout();
}

void CDovoEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw) {
  m_bSearchMode = bEnable;
  if (bEnable) {
    m_strSearchPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
    m_clrPrompt = clrPrompt;
    if (m_ImageSearch.GetCount() == 0) DovoLoadSearchImage(m_ImageSearch);
    if (m_ImageClear.GetCount() == 0) DovoLoadClearImage(m_ImageClear);
  } else {
    m_ImageSearch.Clear();
    m_ImageClear.Clear();
  }
  // This replaces whatever mode was set before and drops its images: the mode becomes
  // BrowseMode_Default, or BrowseMode_None when search mode is switched off.
  EnableBrowseButton(bEnable, L"...");
  if (bRedraw && GetSafeHwnd() != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
}

void CDovoEdit::LoadDefaultImage() {
  if (m_ImageBrowse.GetCount() > 0) m_ImageBrowse.Clear();
  m_sizeImage = CSize(16, 15);
  DovoLoadBrowseImages(m_ImageBrowse);
  m_bDefaultImage = TRUE;
}

void CDovoEdit::OnChangeLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // At a scale of 1 the 16 pixel image gives max(20, 16 + 8) = 24, and a button without an image
  // gets 20. At 1.5 the same image gives max(30, 16 + 12) = 30.
  m_nBrowseButtonWidth = std::max(Scaled(20), static_cast<int>(m_sizeImage.cx) + Scaled(8));
  // Nothing moves or resizes here; SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, whose
  // handler reads the width just computed.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (m_Mode == BrowseMode_None) {
    m_rectBtn.SetRectEmpty();
    return;
  }
  // Measured from the window's outer edge, this rectangle takes in the border; DoDrawBrowseButton
  // replaces it with the exact strip when it paints.
  GetWindowRect(m_rectBtn);
  m_rectBtn.left = m_rectBtn.right - m_nBrowseButtonWidth;
  ScreenToClient(m_rectBtn);
}

void CDovoEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  CDovoLookFlagsCtrl<CEdit>::OnNcCalcSize(bCalcValidRects, lpncsp);
  // The base class has already taken the borders off, so the strip ends up between the text and
  // the right border.
  if (m_Mode != BrowseMode_None) lpncsp->rgrc[0].right -= m_nBrowseButtonWidth;
}

void CDovoEdit::OnDestroy() {
  CloseAutocompleteList();
  // The calculator would write into a gone edit; let go of it first, so
  // that it does not hand the focus back either.
  if (CWnd* calculator = std::exchange(m_pCalcPopup, nullptr)) calculator->SendMessage(WM_CLOSE);
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CDovoLookFlagsCtrl<CEdit>::OnDestroy();
}
