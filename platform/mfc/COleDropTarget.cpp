/*
 * Connects a window to OLE drag and drop. Register hands the nested DropTarget to the system,
 * which calls it as a drag enters, moves, leaves or drops. Each call wraps the data object,
 * converts the point and asks the owner's virtual members, which by default forward to the view;
 * effects from entering and moving are then cut down to what the source allows. The data object is
 * kept in m_lpDataObject between calls, since DragOver receives none.
 */
#include "platform/mfc/COleDropTarget.h"

#include "platform/mfc/COleDataObject.h"
#include "platform/mfc/CView.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

int COleDropTarget::nScrollInset = DD_DEFSCROLLINSET;
UINT COleDropTarget::nScrollDelay = DD_DEFSCROLLDELAY;
UINT COleDropTarget::nScrollInterval = DD_DEFSCROLLINTERVAL;

COleDropTarget::COleDropTarget() : m_hWnd(nullptr), m_lpDataObject(nullptr), m_xDropTarget(this) {
  // The static initializer runs once, in the first constructor, so values put into the three
  // settings before that are overwritten and later profile changes go unnoticed.
  static const bool bSettingsRead = [] {
    nScrollInset = static_cast<int>(::GetProfileInt(_T("windows"), _T("DragScrollInset"), DD_DEFSCROLLINSET));
    nScrollDelay = ::GetProfileInt(_T("windows"), _T("DragScrollDelay"), DD_DEFSCROLLDELAY);
    nScrollInterval = ::GetProfileInt(_T("windows"), _T("DragScrollInterval"), DD_DEFSCROLLINTERVAL);
    return true;
  }();
  static_cast<void>(bSettingsRead);
}

COleDropTarget::~COleDropTarget() {
  // In a destructor this runs this class's Revoke, not an override in a derived class.
  Revoke();
  // Still set if a drag was neither dropped nor seen to leave.
  if (m_lpDataObject != nullptr) m_lpDataObject->Release();
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
  // One target serves one window at a time; a second Register fails until Revoke has run.
  if (m_hWnd != nullptr || pWnd == nullptr || pWnd->m_hWnd == nullptr) return FALSE;
  // The system keeps the target alive while registered; the window's drag
  // state stays with the window.
  if (FAILED(::CoLockObjectExternal(&m_xDropTarget, TRUE, FALSE))) return FALSE;
  if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, &m_xDropTarget))) {
    ::CoLockObjectExternal(&m_xDropTarget, FALSE, FALSE);
    return FALSE;
  }
  // Set only after both steps succeeded, so that Revoke never undoes a registration that did not
  // happen.
  m_hWnd = pWnd->m_hWnd;
  return TRUE;
}

void COleDropTarget::Revoke() {
  // Lets the destructor follow an explicit Revoke, or a target that was never registered.
  if (m_hWnd == nullptr) return;
  ::RevokeDragDrop(m_hWnd);
  ::CoLockObjectExternal(&m_xDropTarget, FALSE, TRUE);
  m_hWnd = nullptr;
}

namespace {

CView* AsView(CWnd* pWnd) {
  // Null for a missing window or one that is not a view; the default members then refuse the drag.
  return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(pWnd) : nullptr;
}

}  // namespace

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* pView = AsView(pWnd);
  return pView != nullptr ? pView->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* pView = AsView(pWnd);
  return pView != nullptr ? pView->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  CView* pView = AsView(pWnd);
  return pView != nullptr && pView->OnDrop(pDataObject, dropEffect, point);
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                    DROPEFFECT dropList, CPoint point) {
  CView* pView = AsView(pWnd);
  // -1 makes Drop go on to OnDrop, as it also does when a view leaves the decision open.
  return pView != nullptr ? pView->OnDropEx(pDataObject, dropDefault, dropList, point) : static_cast<DROPEFFECT>(-1);
}

void COleDropTarget::OnDragLeave(CWnd* pWnd) {
  if (CView* pView = AsView(pWnd)) pView->OnDragLeave();
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
  CView* pView = AsView(pWnd);
  return pView != nullptr ? pView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::FilterDropEffect(DROPEFFECT dropEffect, DROPEFFECT dwEffects) {
  // The scroll bit is no choice of effect, so it is set aside for the tests and put back at the
  // end.
  const DROPEFFECT dropScroll = dropEffect & DROPEFFECT_SCROLL;
  dropEffect &= ~DROPEFFECT_SCROLL;
  // A move the source refuses becomes a copy, then a link.
  if ((dropEffect & dwEffects) == 0 && dropEffect == DROPEFFECT_MOVE) dropEffect = DROPEFFECT_COPY;
  // Must follow the move test, so a move can fall through twice. Asked for a move (2), a source
  // allowing copy and link (5) gives copy (1), and one allowing only link (4) gives link. A
  // refused link becomes none.
  if ((dropEffect & dwEffects) == 0 && dropEffect == DROPEFFECT_COPY) dropEffect = DROPEFFECT_LINK;
  return ((dropEffect & dwEffects) != 0 ? dropEffect : DROPEFFECT_NONE) | dropScroll;
}

CPoint COleDropTarget::ClientPoint(POINTL pt) const {
  CPoint point(pt.x, pt.y);
  ::ScreenToClient(m_hWnd, &point);
  return point;
}

STDMETHODIMP COleDropTarget::DropTarget::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDropTarget) {
    *ppv = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) COleDropTarget::DropTarget::AddRef() {
  return static_cast<ULONG>(::InterlockedIncrement(&m_nRef));
}

STDMETHODIMP_(ULONG) COleDropTarget::DropTarget::Release() {
  // As the object is part of its owner, a count of zero deletes nothing.
  return static_cast<ULONG>(::InterlockedDecrement(&m_nRef));
}

STDMETHODIMP COleDropTarget::DropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                                   DWORD* pdwEffect) {
  if (pdwEffect == nullptr) return E_INVALIDARG;
  CWnd* pWnd = CWnd::FromHandle(m_owner->m_hWnd);
  // Covers an earlier drag that ended without DragLeave or Drop.
  if (m_owner->m_lpDataObject != nullptr) m_owner->m_lpDataObject->Release();
  m_owner->m_lpDataObject = pDataObj;
  if (pDataObj != nullptr) pDataObj->AddRef();

  COleDataObject dataObject;
  // FALSE keeps the wrapper from releasing the object; that reference belongs to m_lpDataObject.
  dataObject.Attach(pDataObj, FALSE);
  const CPoint point = m_owner->ClientPoint(pt);
  DROPEFFECT dropEffect = m_owner->OnDragScroll(pWnd, grfKeyState, point);
  // Scrolling has the first say. While it is under way OnDragEnter is skipped, so a view can get
  // OnDragOver without having seen OnDragEnter. On input *pdwEffect holds the effects the source
  // allows, on return the one chosen.
  if ((dropEffect & DROPEFFECT_SCROLL) == 0) dropEffect = m_owner->OnDragEnter(pWnd, &dataObject, grfKeyState, point);
  *pdwEffect = FilterDropEffect(dropEffect, *pdwEffect);
  return S_OK;
}

STDMETHODIMP COleDropTarget::DropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) {
  if (pdwEffect == nullptr) return E_INVALIDARG;
  // Without data there is nothing to offer the window, so the virtual members are not asked.
  if (m_owner->m_lpDataObject == nullptr) {
    *pdwEffect = DROPEFFECT_NONE;
    return S_OK;
  }
  CWnd* pWnd = CWnd::FromHandle(m_owner->m_hWnd);
  COleDataObject dataObject;
  dataObject.Attach(m_owner->m_lpDataObject, FALSE);
  const CPoint point = m_owner->ClientPoint(pt);
  DROPEFFECT dropEffect = m_owner->OnDragScroll(pWnd, grfKeyState, point);
  if ((dropEffect & DROPEFFECT_SCROLL) == 0) dropEffect = m_owner->OnDragOver(pWnd, &dataObject, grfKeyState, point);
  *pdwEffect = FilterDropEffect(dropEffect, *pdwEffect);
  return S_OK;
}

STDMETHODIMP COleDropTarget::DropTarget::DragLeave() {
  m_owner->OnDragLeave(CWnd::FromHandle(m_owner->m_hWnd));
  if (m_owner->m_lpDataObject != nullptr) {
    m_owner->m_lpDataObject->Release();
    m_owner->m_lpDataObject = nullptr;
  }
  return S_OK;
}

STDMETHODIMP COleDropTarget::DropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) {
  if (pdwEffect == nullptr || pDataObj == nullptr) return E_INVALIDARG;
  CWnd* pWnd = CWnd::FromHandle(m_owner->m_hWnd);
  COleDataObject dataObject;
  dataObject.Attach(pDataObj, FALSE);
  const CPoint point = m_owner->ClientPoint(pt);
  // Saved because *pdwEffect is overwritten with the outcome, while the allowed effects serve both
  // the filter and OnDropEx.
  const DROPEFFECT dropList = *pdwEffect;
  // Asks once more, so the effect fits the keys and position at the moment of release, not those
  // of the last DragOver.
  DROPEFFECT dropEffect = FilterDropEffect(m_owner->OnDragOver(pWnd, &dataObject, grfKeyState, point), dropList);
  // Called even when the effect is none. Any answer but -1 is reported as it stands; after -1,
  // OnDrop runs only for a real effect, and a move it turns down is reported as none.
  const DROPEFFECT dropEx = m_owner->OnDropEx(pWnd, &dataObject, dropEffect, dropList, point);
  if (dropEx != static_cast<DROPEFFECT>(-1))
    dropEffect = dropEx;
  else if (dropEffect != DROPEFFECT_NONE && !m_owner->OnDrop(pWnd, &dataObject, dropEffect, point))
    dropEffect = DROPEFFECT_NONE;
  *pdwEffect = dropEffect;
  // A drop ends the drag without a DragLeave, so the held reference is given up here too.
  if (m_owner->m_lpDataObject != nullptr) {
    m_owner->m_lpDataObject->Release();
    m_owner->m_lpDataObject = nullptr;
  }
  return S_OK;
}
