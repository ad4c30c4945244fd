#pragma once
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/DropEffect.h"
#include "platform/mfc/CRect.h"

class CWnd;

// Decides how a drag goes on: dropped when the button that started it is
// let go, cancelled by Escape or the other button. The object lives as long
// as the drag (usually on the stack of DoDragDrop's caller).
class COleDropSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropSource)

 public:
  COleDropSource();

  // Called before the drag starts: with a start rectangle the drag only
  // begins once the mouse leaves it, and not at all when the button is let
  // go (or Escape pressed) first. Also picks the drop and cancel buttons.
  virtual BOOL OnBeginDrag(CWnd* pWnd);
  virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
  virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

  // The IDropSource the system calls; not AddRef'd.
  IDropSource* GetDropSource() { return &m_xDropSource; }

  CRect m_rectStartDrag;  // in screen coordinates; empty to start at once
  DWORD m_dwButtonCancel;
  DWORD m_dwButtonDrop;

 protected:
  class DropSource : public IDropSource {
   public:
    explicit DropSource(COleDropSource* owner) : m_owner(owner) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(QueryContinueDrag)(BOOL fEscapePressed, DWORD grfKeyState) override;
    STDMETHOD(GiveFeedback)(DWORD dwEffect) override;

   private:
    COleDropSource* m_owner;
    LONG m_nRef = 0;  // counted for the system's sake; the owner's lifetime rules
  };

  DropSource m_xDropSource;
};
