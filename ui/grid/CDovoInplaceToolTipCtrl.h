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
  // Shows the text over a screen rectangle without taking the activation.
  void Track(const CRect& rect, const CString& text);
  // Forgets the text and the rectangle and hides the window.
  void Hide();
  const CString& GetText() const { return m_strText; }
  const CRect& GetLastRect() const { return m_rectLast; }
  // Left and right space around the text, in pixels.
  void SetTextMargin(int margin) { m_nTextMargin = margin; }
  int GetTextMargin() const { return m_nTextMargin; }
  // A multi-line text wraps at word breaks instead of staying on one line.
  void SetMultiLine(BOOL multiLine) { m_bMultiLine = multiLine; }
  BOOL IsMultiLine() const { return m_bMultiLine; }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CString m_strText;
  CRect m_rectLast;
  int m_nTextMargin = 0;
  BOOL m_bMultiLine = FALSE;
  // Given by WM_SETFONT; not owned.
  HFONT m_hFont = nullptr;
};
