#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

// Makes the tooltip controls of the library's windows and remembers their
// owners, so that they can rebuild their tooltips when the look changes.
// One per application; the windows work without it, with plain tooltips.
class CDovoTooltipManager : public CObject {
 public:
  CDovoTooltipManager() { m_pInstance = this; }
  ~CDovoTooltipManager() override {
    if (m_pInstance == this) m_pInstance = nullptr;
  }

  static CDovoTooltipManager* GetInstance() { return m_pInstance; }

  // Tells every owner that still has its window to rebuild all its tooltips.
  void UpdateTooltips() {
    for (POSITION position = m_owners.GetHeadPosition(); position != nullptr;) {
      const HWND owner = m_owners.GetNext(position);
      if (::IsWindow(owner)) ::SendMessage(owner, DOVO_WM_UPDATETOOLTIPS, kAllTypes, 0);
    }
  }

  // nType is one tooltip type bit; any control in pToolTip is replaced.
  static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType) {
    if (!IsSingleType(nType)) return FALSE;
    DeleteToolTip(pToolTip);
    pToolTip = new CToolTipCtrl;
    if (!pToolTip->Create(pWndParent, TTS_ALWAYSTIP | TTS_NOPREFIX)) return FALSE;
    if (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) pToolTip->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    pToolTip->Activate(TRUE);
    if (dovoGlobalData.m_maxTipWidth != -1) pToolTip->SetMaxTipWidth(dovoGlobalData.m_maxTipWidth);
    if (m_pInstance != nullptr) m_pInstance->AddOwner(pWndParent->GetSafeHwnd());
    return TRUE;
  }

  static void DeleteToolTip(CToolTipCtrl*& pToolTip) {
    if (pToolTip == nullptr) return;
    if (pToolTip->GetSafeHwnd() != nullptr) {
      if (m_pInstance != nullptr) m_pInstance->RemoveOwner(::GetParent(pToolTip->GetSafeHwnd()));
      pToolTip->DestroyWindow();
    }
    delete pToolTip;
    pToolTip = nullptr;
  }

  static constexpr WPARAM kAllTypes = 0xFFFF;

 private:
  static BOOL IsSingleType(UINT nType) { return nType >= 0x1 && nType <= 0x2000 && (nType & (nType - 1)) == 0; }

  void AddOwner(HWND owner) {
    if (owner != nullptr && m_owners.Find(owner) == nullptr) m_owners.AddTail(owner);
  }
  void RemoveOwner(HWND owner) {
    POSITION position = m_owners.Find(owner);
    if (position != nullptr) m_owners.RemoveAt(position);
  }

  CList<HWND, HWND> m_owners{10};
  static inline CDovoTooltipManager* m_pInstance = nullptr;
};
