/*
 * Links a frame window to the object active in place in it. The constructor installs the hook in
 * the frame and the destructor takes it out. Border calls from the object are passed to the
 * frame's NegotiateBorderSpace, and a new frame layout is passed back to the object through
 * ResizeBorder.
 */
#include "platform/mfc/COleFrameHook.h"

#include "platform/mfc/CFrameWnd.h"

COleFrameHook::COleFrameHook(CFrameWnd* pFrameWnd, COleClientItem* pItem)
    : m_pFrameWnd(pFrameWnd), m_pActiveItem(pItem) {
  m_pFrameWnd->m_pNotifyHook = this;
}

COleFrameHook::~COleFrameHook() {
  SetActiveObject(nullptr, nullptr);
  // Another hook may have taken the frame over since; that one must stay installed.
  if (m_pFrameWnd->m_pNotifyHook == this) m_pFrameWnd->m_pNotifyHook = nullptr;
}

void COleFrameHook::OnRecalcLayout() {
  if (m_lpActiveObject == nullptr) return;
  CRect rect;
  m_pFrameWnd->NegotiateBorderSpace(CFrameWnd::borderGet, &rect);
  m_lpActiveObject->ResizeBorder(&rect, this, TRUE);
}

STDMETHODIMP COleFrameHook::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  // The three interfaces form one inheritance chain, so one pointer serves them all. No AddRef is
  // needed, since references do not control the hook's lifetime.
  if (riid == IID_IUnknown || riid == IID_IOleWindow || riid == IID_IOleInPlaceUIWindow) {
    *ppv = static_cast<IOleInPlaceUIWindow*>(this);
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP COleFrameHook::GetWindow(HWND* phwnd) {
  if (phwnd == nullptr) return E_POINTER;
  *phwnd = m_pFrameWnd->GetSafeHwnd();
  return *phwnd != nullptr ? S_OK : E_FAIL;
}

STDMETHODIMP COleFrameHook::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

STDMETHODIMP COleFrameHook::GetBorder(LPRECT lprectBorder) {
  if (lprectBorder == nullptr) return E_POINTER;
  return m_pFrameWnd->NegotiateBorderSpace(CFrameWnd::borderGet, lprectBorder) ? S_OK : E_FAIL;
}

STDMETHODIMP COleFrameHook::RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) {
  if (pborderwidths == nullptr) return S_OK;
  // The RECT here holds a width for each side, not coordinates.
  CRect border(*pborderwidths);
  return m_pFrameWnd->NegotiateBorderSpace(CFrameWnd::borderRequest, &border) ? S_OK : INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP COleFrameHook::SetBorderSpace(LPCBORDERWIDTHS pborderwidths) {
  // No widths: the object takes no border and the frame's bars stay.
  CRect border(0, 0, 0, 0);
  if (pborderwidths != nullptr) border = *pborderwidths;
  return m_pFrameWnd->NegotiateBorderSpace(CFrameWnd::borderSet, &border) ? S_OK : OLE_E_INVALIDRECT;
}

STDMETHODIMP COleFrameHook::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR) {
  // The new reference is taken before the old one is dropped, so setting the same object again
  // cannot destroy it in between.
  if (pActiveObject != nullptr) pActiveObject->AddRef();
  if (m_lpActiveObject != nullptr) m_lpActiveObject->Release();
  m_lpActiveObject = pActiveObject;
  return S_OK;
}
