#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

// Help context numbers: commands and controls each have their own range.
constexpr LRESULT kCommandHelpBase = 0x10000;
constexpr LRESULT kControlHelpBase = 0x50000;

// Messages a bar hands to its owner when it does not handle them itself:
// commands and notifications of its controls, and the owner-draw family.
bool IsOwnerMessage(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return true;
    default:
      return false;
  }
}

// The control an owner-draw message is about, which may take it back.
HWND ItemWindow(const CWnd& bar, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
      return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_COMPAREITEM:
      return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_MEASUREITEM: {
      const CWnd* item = bar.GetDescendantWindow(reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID, TRUE);
      return item != nullptr ? item->GetSafeHwnd() : nullptr;
    }
    default:
      return reinterpret_cast<HWND>(lParam);
  }
}

template <typename Text>
bool IsEmptyText(HINSTANCE instance, const Text* text) {
  if (instance != nullptr) return false;
  // A callback marker is no text either, and must not be read.
  return text == nullptr || text == reinterpret_cast<const Text*>(-1) || IS_INTRESOURCE(text) || text[0] == 0;
}

// A tooltip asked for its text and the owner gave none.
bool IsUnansweredTipRequest(UINT message, LPARAM lParam) {
  if (message != WM_NOTIFY) return false;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code == TTN_NEEDTEXTW) {
    const auto* info = reinterpret_cast<const NMTTDISPINFOW*>(lParam);
    return IsEmptyText(info->hinst, info->lpszText);
  }
  if (header->code == TTN_NEEDTEXTA) {
    const auto* info = reinterpret_cast<const NMTTDISPINFOA*>(lParam);
    return IsEmptyText(info->hinst, info->lpszText);
  }
  return false;
}

}  // namespace

// The window's default handlers of the owner-draw family only pass the
// message back to its control: the bar handles such a message when a bar
// class maps it or the control takes it back.
BOOL CDovoBaseControlBar::HandlesOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND || message == WM_NOTIFY) return OnWndMsg(message, wParam, lParam, &result);
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr && map != CWnd::GetThisMessageMap();
       map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    if (AfxFindMessageEntry(map->lpEntries, message, 0, 0) != nullptr)
      return OnWndMsg(message, wParam, lParam, &result);
  }
  HWND item = ItemWindow(*this, message, lParam);
  return item != nullptr && ReflectLastMsg(item, &result);
}

LRESULT CDovoBaseControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsOwnerMessage(message)) return CDovoWnd::WindowProc(message, wParam, lParam);
  LRESULT result = 0;
  if (HandlesOwnerMessage(message, wParam, lParam, result)) return result;
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr || owner == this) {
    return DefWindowProc(message, wParam, lParam);
  }
  result = owner->SendMessage(message, wParam, lParam);
  if (IsUnansweredTipRequest(message, lParam)) return DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CDovoBaseControlBar::PreTranslateMessage(MSG* pMsg) {
  if (CDovoWnd::PreTranslateMessage(pMsg)) return TRUE;
  CFrameWnd* topFrame = GetTopLevelFrame();
  // The frames get the message first, as the dialog keys below would take
  // their accelerators; in context-help mode the frame runs its own loop.
  if (topFrame == nullptr || !topFrame->m_bHelpMode) {
    for (CWnd* window = GetOwner(); window != nullptr && ::IsWindow(window->GetSafeHwnd());
         window = window->GetParentFrame()) {
      if (window->PreTranslateMessage(pMsg)) return TRUE;
    }
  }
  return PreTranslateInput(pMsg);
}

void CDovoBaseControlBar::OnSize(UINT type, int cx, int cy) {
  CDovoWnd::OnSize(type, cx, cy);
  if (m_dockRow != nullptr) m_dockRow->RepositionBars(this);
}

LRESULT CDovoBaseControlBar::OnHelpHitTest(WPARAM /*wParam*/, LPARAM lParam) {
  const INT_PTR hit = OnToolHitTest(CPoint(lParam), nullptr);
  if (hit != -1) return hit + kCommandHelpBase;
  const int id = GetDlgCtrlID();
  return id != 0 ? id + kControlHelpBase : 0;
}

LRESULT CDovoBaseControlBar::OnInitDialog(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (m_dialogTemplate == nullptr) return Default();
  return ExecuteDlgInit(m_dialogTemplate) && UpdateData(FALSE);
}

LRESULT CDovoBaseControlBar::OnSetIcon(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  const LRESULT result = Default();
  DestroyBarIcons();
  HWND tabWindow = nullptr;
  if (CDovoBaseTabWnd* tabs = GetParentTabWnd(tabWindow)) {
    tabs->SetTabHicon(tabs->GetTabFromHwnd(tabWindow), GetBarIcon(FALSE));
  }
  return result;
}

LRESULT CDovoBaseControlBar::OnPrint(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_NONCLIENT) != 0) OnDrawNonClientForPrint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return Default();
}
