#pragma once
#include <windows.h>

class COleDocument;
class COleFrameHook;
class CView;
class CWnd;

// An item embedded in a container document. The document keeps it in its
// list and deletes it with itself. While the item is active in place in a
// view, it hooks the view's frames: the top-level frame (m_pInPlaceFrame)
// and, when the view sits in a document frame of its own such as an MDI
// child, that frame too (m_pInPlaceDoc).
class COleClientItem {
 public:
  enum ItemState { emptyState, loadedState, openState, activeState, activeUIState };

  explicit COleClientItem(COleDocument* pContainerDoc);
  virtual ~COleClientItem();
  COleClientItem(const COleClientItem&) = delete;
  COleClientItem& operator=(const COleClientItem&) = delete;

  COleDocument* GetDocument() const { return m_pDocument; }
  UINT GetItemState() const { return m_nItemState; }
  // Active in place, with its user interface or without.
  BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
  // The view it is active in place in, else NULL.
  CView* GetActiveView() const { return IsInPlaceActive() ? m_pView : nullptr; }
  // The server's window in the view while active in place, else NULL.
  CWnd* GetInPlaceWindow() const;

  // The in-place site's notifications. OnActivate: the item became active
  // in place in m_pView, whose frames it now hooks. OnActivateUI: its
  // menus and tools came up. OnDeactivateUI: they went. OnDeactivate: it
  // is no longer active in place; the hooks go.
  virtual void OnActivate();
  virtual void OnActivateUI();
  virtual void OnDeactivateUI(BOOL bUndoable);
  virtual void OnDeactivate();

  // Ends in-place activation: the user interface first, then the rest.
  void DeactivateUI();
  void Deactivate();

  // The view the item is shown in, chosen when its activation starts.
  CView* m_pView = nullptr;
  // The server's in-place window, as the in-place site reports it.
  HWND m_hWndServer = nullptr;
  COleFrameHook* m_pInPlaceFrame = nullptr;  // owned
  COleFrameHook* m_pInPlaceDoc = nullptr;    // owned

 protected:
  UINT m_nItemState = loadedState;

 private:
  COleDocument* m_pDocument;  // not owned; it owns this item
};
