#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's combo box: drawn by the current look or on glass with its
// drop-down button, hot while hovered and pressed while the list is open.
// A prompt shows while it is empty and an error message until the next
// edit or selection change; a drop-down combo box shows them in its edit.
class CDovoComboBox : public CDovoLookFlagsCtrl<CComboBox> {
 public:
  // Attaches the combo box's own edit, for the drop-down styles.
  void SubclassEditCtrl();
  void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText = static_cast<COLORREF>(-1), BOOL bRedraw = TRUE);
  void SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrText = static_cast<COLORREF>(-1), BOOL bRedraw = TRUE);

  CString GetPrompt() const { return m_strPrompt; }
  CString GetErrorMessage() const { return m_strErrorMessage; }
  BOOL IsDroppedDownShown() const { return m_bIsDroppedDown; }
  BOOL IsButtonHighlighted() const { return m_bIsButtonHighlighted; }
  CRect GetButtonRect() const { return m_rectBtn; }
  CDovoEdit& GetEdit() { return m_wndEdit; }

  virtual void OnDraw(CDC* pDC, BOOL bDrawPrompt);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PreSubclassWindow() override;

  afx_msg void OnNcPaint();
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg BOOL OnEditUpdate();
  afx_msg BOOL OnSelchange();
  afx_msg BOOL OnCloseup();
  afx_msg BOOL OnDropdown();
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDovoEdit m_wndEdit;
  BOOL m_bIsDroppedDown = FALSE;
  CRect m_rectBtn;
  BOOL m_bIsButtonHighlighted = FALSE;
  BOOL m_bTracked = FALSE;
  CString m_strPrompt;
  COLORREF m_clrPrompt = static_cast<COLORREF>(-1);
  CString m_strErrorMessage;
  COLORREF m_clrErrorText = static_cast<COLORREF>(-1);
  BOOL m_bDefaultPrintClient = FALSE;

 private:
  BOOL IsSimple() const { return (GetStyle() & 3) == CBS_SIMPLE; }
  // Whether the combo box itself shows its prompt or error message; hands
  // them to the edit when it has one.
  BOOL PreparePrompt();
  BOOL ShowsPromptOrError() const;
  void RedrawAll();
  void StopTracking();
  void DrawPromptText(CDC& dc, CRect rect);
  // FALSE when the platform must draw the content.
  BOOL DrawContent(CDC& dc, CRect rect);
};
