#pragma once
#include <afxwin.h>

// The tooltip that shows a cell's clipped text over the cell itself. The
// grid makes it when its own window is set up and hides it on any press.
class CDovoInplaceToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CDovoInplaceToolTipCtrl)

 public:
  CDovoInplaceToolTipCtrl() = default;
  ~CDovoInplaceToolTipCtrl() override;

  // A hidden top-most pop-up owned by `owner`.
  BOOL Create(CWnd* owner);
  // Forgets the text and the rectangle and hides the window.
  void Hide();
  const CString& GetText() const { return m_strText; }
  const CRect& GetLastRect() const { return m_rectLast; }

 protected:
  CString m_strText;
  CRect m_rectLast;
};
