/*
 * Steers a drag from the source's side. OnBeginDrag picks the drop and cancel buttons and may wait
 * for the mouse to leave the start rectangle; QueryContinueDrag then tests those buttons each time
 * the system asks. The nested DropSource only passes the system's calls on to its owner.
 */
#include "platform/mfc/COleDropSource.h"

#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

COleDropSource::COleDropSource()
    : m_rectStartDrag(0, 0, 0, 0), m_dwButtonCancel(0), m_dwButtonDrop(0), m_xDropSource(this) {}

BOOL COleDropSource::OnBeginDrag(CWnd*) {
  // The button held now drops; the other one cancels.
  const bool bRightDrag = (::GetKeyState(VK_RBUTTON) & 0x8000) != 0 && (::GetKeyState(VK_LBUTTON) & 0x8000) == 0;
  // With both buttons down the left one counts as the dragging button.
  m_dwButtonDrop = bRightDrag ? MK_RBUTTON : MK_LBUTTON;
  m_dwButtonCancel = bRightDrag ? MK_LBUTTON : MK_RBUTTON;
  if (m_rectStartDrag.IsRectEmpty()) return TRUE;

  // Waits, looking at the input only, until the mouse leaves the rectangle
  // or the drag is called off.
  const int nButton = bRightDrag ? VK_RBUTTON : VK_LBUTTON;
  for (;;) {
    if ((::GetAsyncKeyState(nButton) & 0x8000) == 0 || (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0) return FALSE;
    POINT point;
    ::GetCursorPos(&point);
    // The right and bottom edges lie outside: with a rectangle from 10 to 14, x = 13 still waits
    // and x = 14 starts the drag.
    if (!m_rectStartDrag.PtInRect(point)) return TRUE;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_INPUT);
    MSG msg;
    // Mouse messages are thrown away so that no window acts on them during the wait.
    while (::PeekMessage(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
  }
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  // Tested before the drop, so Escape pressed as the button goes up still cancels.
  if (bEscapePressed || (dwKeyState & m_dwButtonCancel) != 0) return DRAGDROP_S_CANCEL;
  if ((dwKeyState & m_dwButtonDrop) == 0) return DRAGDROP_S_DROP;
  return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

STDMETHODIMP COleDropSource::DropSource::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDropSource) {
    *ppv = static_cast<IDropSource*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) COleDropSource::DropSource::AddRef() {
  return static_cast<ULONG>(::InterlockedIncrement(&m_nRef));
}

STDMETHODIMP_(ULONG) COleDropSource::DropSource::Release() {
  // Reaching zero deletes nothing, because this object is a member of its owner.
  return static_cast<ULONG>(::InterlockedDecrement(&m_nRef));
}

STDMETHODIMP COleDropSource::DropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) {
  return m_owner->QueryContinueDrag(fEscapePressed, grfKeyState);
}

STDMETHODIMP COleDropSource::DropSource::GiveFeedback(DWORD dwEffect) { return m_owner->GiveFeedback(dwEffect); }
