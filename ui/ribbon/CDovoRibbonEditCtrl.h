#pragma once
#include <afxwin.h>

#include <afxrich.h>

class CDovoRibbonEdit;

// The window a ribbon edit types in: a rich-edit control in plain-text
// mode, placed over the element's box. It hands Enter, Escape, the
// clipboard keys and the drop-down keys to its element, and paints in the
// look's colours.
class CDovoRibbonEditCtrl : public CRichEditCtrl {
  DECLARE_DYNAMIC(CDovoRibbonEditCtrl)

 public:
  explicit CDovoRibbonEditCtrl(CDovoRibbonEdit& edit);

  BOOL PreTranslateMessage(MSG* pMsg) override;
  CDovoRibbonEdit& GetOwnerRibbonEdit() const { return m_edit; }
  BOOL IsHot() const { return m_bIsHighlighted; }
  CString GetTextAtFocus() const { return m_strOldText; }

  // For itself the window answers with its element's texts and as a text
  // field; its children as the system does.
  HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
  HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
  HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
  HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
  HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

 protected:
  friend class CDovoRibbonEdit;
  friend class CDovoRibbonSpinButtonCtrl;

  // TRUE when the key was taken.
  BOOL ProcessKeyDown(UINT nKey);
  BOOL ProcessClipboardKey(UINT nKey);
  BOOL ProcessAutoComplete(UINT nKey);
  void ProcessMouseMove();
  void PaintPrompt();

  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg BOOL OnChange();
  afx_msg void OnPaint();
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDovoRibbonEdit& m_edit;
  CString m_strOldText;
  BOOL m_bTracked = FALSE;
  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsContextMenu = FALSE;
};
