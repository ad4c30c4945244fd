#pragma once
#include <afxwin.h>

#include <shellapi.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A ribbon element that shows a link as underlined text, with the link as
// its tooltip; it opens the link through the shell. On the quick access
// toolbar it is a small button.
class CDovoRibbonHyperlink : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonHyperlink)

 public:
  BOOL CanShowImage() const override { return FALSE; }
  using ShellExecuteFunction = BOOL(WINAPI*)(SHELLEXECUTEINFO* pInfo);

  CDovoRibbonHyperlink() = default;
  CDovoRibbonHyperlink(UINT nID, LPCTSTR lpszText, LPCTSTR lpszLink);

  void SetLink(LPCTSTR lpszLink) { m_strLink = lpszLink != nullptr ? lpszLink : _T(""); }
  CString GetLink() const { return m_strLink; }
  // A link the application vouches for may open any target; any other
  // opens only web pages and mail addresses.
  void SetTrusted(BOOL bTrusted = TRUE) { m_bTrusted = bTrusted; }
  BOOL IsTrusted() const { return m_bTrusted; }
  // FALSE for an empty link, a target it may not open, or a shell failure.
  virtual BOOL OpenLink();
  // The shared link icon, where the element has no icon of its own.
  virtual void SetLinkIcon();
  // What opens links; null puts the shell's own back.
  static void SetShellExecute(ShellExecuteFunction pfn) {
    s_pfnShellExecute = pfn != nullptr ? pfn : &::ShellExecuteEx;
  }

  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CString GetToolTipText() const override { return m_strLink; }
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
  BOOL OnDrawMenuImage(CDC* /*pDC*/, CRect /*rect*/) override { return FALSE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  void OnMouseMove(CPoint point) override;
  BOOL DoAccessibleDefaultAction() override { return OpenLink(); }
  BOOL CanChangeImage() const override { return FALSE; }
  BOOL HasMenuImage() const override { return FALSE; }

  // Shown as a button: on the quick access toolbar or in its overflow popup.
  BOOL IsButtonMode() const { return m_bQuickAccessMode || m_bAllCompactMode; }

 protected:
  // The text as drawn in link mode.
  CRect GetLinkTextRect() const;

  CString m_strLink;
  BOOL m_bTrusted = FALSE;
  static inline ShellExecuteFunction s_pfnShellExecute = &::ShellExecuteEx;
};
