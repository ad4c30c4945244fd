#pragma once
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/DropEffect.h"
#include "platform/mfc/CPoint.h"

class COleDataObject;
class CWnd;

// Makes a window a place to drop data on. Each step of a drag over the
// window reaches the virtual members with the data wrapped and the point in
// the window's client coordinates; by default they ask the window itself
// when it is a view. The object must outlive its registration.
class COleDropTarget : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropTarget)

 public:
  COleDropTarget();

  // Drag scrolling, as the user's settings have it (read when the first
  // target is made): how near the edge a drag scrolls, in pixels, how long
  // it must stay there first and how often it scrolls on, in milliseconds.
  static int nScrollInset;
  static UINT nScrollDelay;
  static UINT nScrollInterval;
  ~COleDropTarget() override;

  BOOL Register(CWnd* pWnd);
  virtual void Revoke();

  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // (DROPEFFECT)-1 leaves the drop to OnDrop.
  virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                              CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);
  virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

  // The IDropTarget registered for the window; not AddRef'd.
  IDropTarget* GetDropTarget() { return &m_xDropTarget; }

 protected:
  class DropTarget : public IDropTarget {
   public:
    explicit DropTarget(COleDropTarget* owner) : m_owner(owner) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(DragEnter)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    STDMETHOD(DragOver)(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    STDMETHOD(DragLeave)() override;
    STDMETHOD(Drop)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;

   private:
    COleDropTarget* m_owner;
    LONG m_nRef = 0;  // counted for the system's sake; the owner's lifetime rules
  };

  // The effect asked for, cut down to what the source allows.
  static DROPEFFECT FilterDropEffect(DROPEFFECT dropEffect, DROPEFFECT dwEffects);
  CPoint ClientPoint(POINTL pt) const;

  HWND m_hWnd;
  LPDATAOBJECT m_lpDataObject;  // held from DragEnter to DragLeave or Drop
  DropTarget m_xDropTarget;
};
