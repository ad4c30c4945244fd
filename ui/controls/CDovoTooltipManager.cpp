/*
 * Creates, registers and deletes tooltip controls, with one style and one control class kept per
 * tooltip type. A type arrives as a single bit and becomes an array index through TypeIndex.
 * CreateToolTip records the parent window as an owner and DeleteToolTip strikes it off, so that a
 * change of settings can reach the owners by message. Creating and deleting also work while no
 * manager exists, and then give plain controls.
 */
#include "ui/controls/CDovoTooltipManager.h"

#include <cstdlib>
#include <cwchar>
#include <vector>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

CDovoTooltipManager::CDovoTooltipManager() { m_pInstance = this; }

CDovoTooltipManager::~CDovoTooltipManager() {
  // A manager built later has taken the pointer over, and this one must then leave it alone.
  if (m_pInstance == this) m_pInstance = nullptr;
}

int CDovoTooltipManager::TypeIndex(UINT nType) {
  // A single bit shares nothing with the number below it: 8 & 7 is 0, so 8 goes on to index 3,
  // while 12 & 11 is 8 and is rejected. Bits from 14 upwards pass this test but match no index.
  if (nType == 0 || (nType & (nType - 1)) != 0) return -1;
  for (int index = 0; index < static_cast<int>(kTypeCount); ++index) {
    if (nType == (1u << index)) return index;
  }
  return -1;
}

void CDovoTooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pClass, const CDovoToolTipStyle* pStyle) {
  if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CDovoToolTipCtrl))) pStyle = nullptr;
  for (UINT index = 0; index < kTypeCount; ++index) {
    if ((nTypes & (1u << index)) == 0) continue;
    // The style is copied, so the caller's object need not outlive the call.
    m_styles[index] = pStyle != nullptr ? *pStyle : CDovoToolTipStyle();
    m_classes[index] = pClass;
  }
  NotifyOwners(nTypes);
}

void CDovoTooltipManager::UpdateTooltips() { NotifyOwners(kAllTypes); }

void CDovoTooltipManager::NotifyOwners(WPARAM nTypes) {
  // An owner answers by making its tooltip anew, which moves it to the end
  // of the list: walk a copy, or each would hear again and again.
  std::vector<HWND> owners;
  for (POSITION position = m_owners.GetHeadPosition(); position != nullptr;)
    owners.push_back(m_owners.GetNext(position));
  for (const HWND owner : owners) {
    // Handling an earlier message can destroy a window further on in the copy, hence the test
    // right before each send.
    if (::IsWindow(owner)) ::SendMessage(owner, DOVO_WM_UPDATETOOLTIPS, nTypes, 0);
  }
}

BOOL CDovoTooltipManager::CreateToolTipObject(CToolTipCtrl*& pToolTip, UINT nTypeIndex) const {
  if (nTypeIndex >= kTypeCount) return FALSE;
  CRuntimeClass* pClass = m_classes[nTypeIndex];
  if (pClass == nullptr) {
    pToolTip = new CToolTipCtrl;
  } else {
    CObject* pObject = pClass->CreateObject();
    pToolTip = dynamic_cast<CToolTipCtrl*>(pObject);
    // An object of an unrelated class is freed here, and the caller gets FALSE with a null
    // pointer.
    if (pToolTip == nullptr) delete pObject;
  }
  if (pToolTip == nullptr) return FALSE;
  if (auto* pDovoTip = dynamic_cast<CDovoToolTipCtrl*>(pToolTip)) pDovoTip->SetParams(&m_styles[nTypeIndex]);
  return TRUE;
}

BOOL CDovoTooltipManager::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType) {
  const int index = TypeIndex(nType);
  if (index < 0) return FALSE;
  // The type has been checked by now, so an invalid one keeps the old control; any later failure
  // comes after it is gone.
  DeleteToolTip(pToolTip);
  if (m_pInstance == nullptr) {
    pToolTip = new CToolTipCtrl;
  } else if (!m_pInstance->CreateToolTipObject(pToolTip, static_cast<UINT>(index))) {
    return FALSE;
  }
  // If this fails, the object stays in pToolTip without a window, and DeleteToolTip can still free
  // it.
  if (!pToolTip->Create(pWndParent, TTS_ALWAYSTIP | TTS_NOPREFIX)) return FALSE;
  if (pWndParent->GetSafeHwnd() != nullptr && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL)) {
    pToolTip->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  }
  pToolTip->Activate(TRUE);
  if (dovoGlobalData.m_maxTipWidth != -1) pToolTip->SetMaxTipWidth(dovoGlobalData.m_maxTipWidth);
  if (m_pInstance != nullptr) m_pInstance->AddOwner(pWndParent->GetSafeHwnd());
  return TRUE;
}

void CDovoTooltipManager::DeleteToolTip(CToolTipCtrl*& pToolTip) {
  if (pToolTip == nullptr) return;
  if (pToolTip->GetSafeHwnd() != nullptr) {
    // The owner is found through the tooltip's window, so this has to come before DestroyWindow.
    if (m_pInstance != nullptr) m_pInstance->RemoveOwner(::GetParent(pToolTip->GetSafeHwnd()));
    pToolTip->DestroyWindow();
  }
  delete pToolTip;
  pToolTip = nullptr;
}

void CDovoTooltipManager::SetTooltipText(TOOLINFO* pInfo, CToolTipCtrl* pToolTip, UINT nType, const CString& strText,
                                         LPCTSTR lpszDescr) {
  const int index = TypeIndex(nType);
  if (index < 0) return;
  CString text = strText;
  const CString description = lpszDescr != nullptr ? lpszDescr : L"";
  if (m_pInstance != nullptr && m_pInstance->m_styles[index].m_bBalloonTooltip) {
    if (description.IsEmpty()) {
      // The empty title replaces one that an earlier tool may have left on the same control.
      pToolTip->SetTitle(TTI_INFO, description);
    } else {
      pToolTip->SetTitle(TTI_INFO, text);
      text = description;
    }
  }
  const size_t length = static_cast<size_t>(text.GetLength());
  // calloc zeroes the extra character, which ends the string after the copy. If it fails, lpszText
  // becomes null.
  auto* copy = static_cast<LPTSTR>(calloc(length + 1, sizeof(TCHAR)));
  if (copy != nullptr) wmemcpy(copy, text.GetString(), length);
  pInfo->lpszText = copy;
  if (auto* pDovoTip = dynamic_cast<CDovoToolTipCtrl*>(pToolTip)) pDovoTip->SetDescription(description);
}

void CDovoTooltipManager::AddOwner(HWND owner) {
  // A window with several tooltips is listed once and so gets one message per change.
  if (owner != nullptr && m_owners.Find(owner) == nullptr) m_owners.AddTail(owner);
}

void CDovoTooltipManager::RemoveOwner(HWND owner) {
  POSITION position = m_owners.Find(owner);
  if (position != nullptr) m_owners.RemoveAt(position);
}
