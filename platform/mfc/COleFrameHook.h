#pragma once
#include <ole2.h>

class CFrameWnd;
class COleClientItem;

// Ties a frame window to the item active in place in it: while the hook
// lives it is the frame's m_pNotifyHook, and it is the window the in-place
// object negotiates its border space with. The item owns its hooks.
class COleFrameHook : public IOleInPlaceUIWindow {
 public:
  COleFrameHook(CFrameWnd* pFrameWnd, COleClientItem* pItem);
  virtual ~COleFrameHook();
  COleFrameHook(const COleFrameHook&) = delete;
  COleFrameHook& operator=(const COleFrameHook&) = delete;

  // The frame laid itself out: the active object is given the frame's
  // border space anew to place its tools in.
  virtual void OnRecalcLayout();

  CFrameWnd* m_pFrameWnd;         // not owned
  COleClientItem* m_pActiveItem;  // not owned; it owns this hook
  // The object whose tools are in the frame, held with a reference.
  IOleInPlaceActiveObject* m_lpActiveObject = nullptr;

  // The item owns the hook: references do not decide its lifetime.
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetWindow(HWND* phwnd) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL fEnterMode) override;
  STDMETHODIMP GetBorder(LPRECT lprectBorder) override;
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR pszObjName) override;
};
