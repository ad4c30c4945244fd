#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A button that looks like a hyperlink: borderless and transparent, its text
// underlined in the look's link colours under a hand cursor; a click opens
// its web or mail address through the shell.
class CDovoURLLinkButton : public CDovoButton {
  DECLARE_DYNAMIC(CDovoURLLinkButton)

 public:
  CDovoURLLinkButton();

  // Null empties the address; an empty one opens the window text.
  void SetURL(LPCTSTR lpszURL);
  // Sizes the button to its underlined text; the centring flags keep the text
  // where it was centred in the old rectangle. Buttons with an image size as
  // plain buttons do.
  virtual CSize SizeToContent(BOOL bVCenter = FALSE, BOOL bHCenter = FALSE);

  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL m_bMultilineText = FALSE;
  BOOL m_bAlwaysUnderlineText = TRUE;
  // A click goes to the parent as a plain button's BN_CLICKED instead of opening the address.
  BOOL m_bDefaultClickProcess = FALSE;
  // Put before the address, a scheme say.
  CString m_strPrefix;
  // -1: the look's link colours.
  COLORREF m_clrLink = static_cast<COLORREF>(-1);
  COLORREF m_clrLinkHover = static_cast<COLORREF>(-1);

 protected:
  void OnDrawFocusRect(CDC* pDC, const CRect& rectClient) override;
  void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) override;

  afx_msg BOOL OnClicked();
  DECLARE_MESSAGE_MAP()

  CString m_strURL;

 private:
  void ClearHover();
};
