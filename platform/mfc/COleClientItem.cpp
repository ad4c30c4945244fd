/*
 * Moves an embedded item through its in-place states and keeps its frame hooks in step. OnActivate
 * installs the hooks, the user interface notifications switch between activeState and
 * activeUIState, and OnDeactivate removes the hooks and returns to loadedState.
 */
#include "platform/mfc/COleClientItem.h"

#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/COleDocument.h"
#include "platform/mfc/COleFrameHook.h"
#include "platform/mfc/CView.h"

COleClientItem::COleClientItem(COleDocument* pContainerDoc) : m_pDocument(pContainerDoc) {
  if (m_pDocument != nullptr) m_pDocument->AddItem(this);
}

COleClientItem::~COleClientItem() {
  // No frame may keep a hook that points at a gone item.
  Deactivate();
  if (m_pDocument != nullptr) m_pDocument->RemoveItem(this);
}

CWnd* COleClientItem::GetInPlaceWindow() const {
  if (!IsInPlaceActive() || !::IsWindow(m_hWndServer)) return nullptr;
  return CWnd::FromHandle(m_hWndServer);
}

void COleClientItem::OnActivate() {
  // m_pView must be set beforehand. A repeated notification is ignored, since it would overwrite
  // the hooks and leak them.
  if (m_pView == nullptr || IsInPlaceActive()) return;
  m_nItemState = activeState;
  CFrameWnd* pTopFrame = m_pView->GetTopLevelFrame();
  CFrameWnd* pDocFrame = m_pView->GetParentFrame();
  if (pTopFrame != nullptr) m_pInPlaceFrame = new COleFrameHook(pTopFrame, this);
  // When the view's parent frame is also the top-level frame, the first hook already covers it.
  if (pDocFrame != nullptr && pDocFrame != pTopFrame) m_pInPlaceDoc = new COleFrameHook(pDocFrame, this);
}

void COleClientItem::OnActivateUI() {
  if (m_nItemState == activeState) m_nItemState = activeUIState;
}

void COleClientItem::OnDeactivateUI(BOOL) {
  if (m_nItemState == activeUIState) m_nItemState = activeState;
}

void COleClientItem::OnDeactivate() {
  delete m_pInPlaceDoc;
  m_pInPlaceDoc = nullptr;
  delete m_pInPlaceFrame;
  m_pInPlaceFrame = nullptr;
  m_hWndServer = nullptr;
  if (IsInPlaceActive()) m_nItemState = loadedState;
}

void COleClientItem::DeactivateUI() {
  if (m_nItemState == activeUIState) OnDeactivateUI(FALSE);
}

void COleClientItem::Deactivate() {
  DeactivateUI();
  // The hooks are tested as well as the state, so one left over is still released.
  if (IsInPlaceActive() || m_pInPlaceFrame != nullptr || m_pInPlaceDoc != nullptr) OnDeactivate();
}
