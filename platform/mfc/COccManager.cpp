/*
 * Takes OLE controls out of a dialog template and makes them later in the finished dialog.
 * PreCreateDialog fills the dialog info, the dialog is made from the template it returns, and
 * CreateDlgControls then reads the same info, which must therefore live until that call is over.
 */
#include "platform/mfc/COccManager.h"

#include "platform/mfc/COleControlContainer.h"
#include "platform/mfc/COleControlSite.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/OccDialogInfo.h"

namespace {

// The window, among the dialog's children made so far, of each template item.
std::vector<HWND> ItemWindows(HWND hWndDialog, const _AFX_OCC_DIALOG_INFO& info) {
  // Slots are needed only up to the last OLE item: OLE items at indexes 1 and 4 give five slots.
  const size_t nItems = info.m_items.empty() ? 0 : info.m_items.back().nTemplateIndex + 1;
  std::vector<HWND> windows(nItems, nullptr);
  // The dialog manager made the other items in template order.
  HWND hWndChild = ::GetWindow(hWndDialog, GW_CHILD);
  size_t nextOle = 0;
  for (size_t i = 0; i < nItems && hWndChild != nullptr; ++i) {
    // An OLE item has no window yet, so its slot stays null and no child is used up. With OLE
    // indexes 1 and 4, the first child goes to slot 0 and the second to slot 2.
    if (nextOle < info.m_items.size() && info.m_items[nextOle].nTemplateIndex == i) {
      ++nextOle;
      continue;
    }
    windows[i] = hWndChild;
    hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT);
  }
  return windows;
}

// Gives the nearest earlier window in template order, or HWND_TOP when there is none. With slots
// A, null, null, index 2 gives A.
HWND PreviousWindow(const std::vector<HWND>& windows, size_t index) {
  while (index > 0)
    if (windows[--index] != nullptr) return windows[index];
  return HWND_TOP;
}

}  // namespace

const DLGTEMPLATE* COccManager::PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo,
                                                const DLGTEMPLATE* pOrigTemplate) {
  if (!SplitOleControlItems(pOrigTemplate, *pOccDialogInfo)) return pOrigTemplate;
  return reinterpret_cast<const DLGTEMPLATE*>(pOccDialogInfo->m_template.data());
}

BOOL COccManager::CreateDlgControls(CWnd* pWndParent, LPCTSTR, _AFX_OCC_DIALOG_INFO* pOccDialogInfo) {
  if (pWndParent == nullptr || pWndParent->m_hWnd == nullptr) return FALSE;
  if (pOccDialogInfo == nullptr) return TRUE;
  std::vector<HWND> windows = ItemWindows(pWndParent->m_hWnd, *pOccDialogInfo);
  BOOL bAllMade = TRUE;
  for (const _AFX_OCC_DIALOG_INFO::Item& item : pOccDialogInfo->m_items) {
    CRect rect(item.rect);
    ::MapDialogRect(pWndParent->m_hWnd, rect);
    COleControlSite* pSite =
        pWndParent->GetControlContainer()->CreateControl(nullptr, item.clsid, nullptr, item.dwStyle, rect, item.nID);
    if (pSite == nullptr) {
      bAllMade = FALSE;
      continue;
    }
    // In the tab order where the template put it.
    ::SetWindowPos(pSite->m_hWnd, PreviousWindow(windows, item.nTemplateIndex), 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Recorded so that an OLE item directly after this one is placed behind it.
    windows[item.nTemplateIndex] = pSite->m_hWnd;
  }
  return bAllMade;
}

COleControlContainer* COccManager::CreateContainer(CWnd* pWnd) { return new COleControlContainer(pWnd); }

COleControlSite* COccManager::CreateSite(COleControlContainer* pCtrlCont) { return new COleControlSite(pCtrlCont); }

void AFXAPI AfxEnableControlContainer(COccManager* pOccManager) {
  static COccManager defaultManager;
  afxOccManager = pOccManager != nullptr ? pOccManager : &defaultManager;
}
