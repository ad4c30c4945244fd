#pragma once
#include <afxwin.h>

// Keeps the children of a resizable dialog, page or form in place as the
// container changes size. The dialog implementation makes one, attaches it
// with Create and calls AdjustLayout on every size change.
class CDovoControlsLayout : public CObject {
  DECLARE_DYNAMIC(CDovoControlsLayout)

 public:
  virtual BOOL Create(CWnd* container) = 0;
  virtual void AdjustLayout() = 0;
  // The area the children are laid out in, never smaller than the minimum size.
  virtual void GetContainerRect(CRect& rect) const;
  virtual CSize GetMinSize() const { return m_minSize; }
  virtual void SetMinSize(const CSize& size) { m_minSize = size; }

 protected:
  CDovoControlsLayout() = default;

  CWnd* m_container = nullptr;

 private:
  // The pages of a sheet leave room for its navigation pane and header.
  void AdjustForPropertySheet(CRect& rect) const;
  // Scrolled containers lay out over their whole scrolled area.
  void AdjustForScrolling(CRect& rect) const;

  CSize m_minSize = CSize(0, 0);
};
