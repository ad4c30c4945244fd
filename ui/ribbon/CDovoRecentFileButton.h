#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A recent file of the application menu. With pins shown, the right-hand
// part of the row is a pin that keeps the file on the list. The full path
// is its tooltip.
class CDovoRecentFileButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRecentFileButton)

 public:
  CDovoRecentFileButton() = default;
  CDovoRecentFileButton(UINT nID, LPCTSTR lpszText) : CDovoRibbonButton(nID, lpszText) {}

  // The command of a pinned file's row: the application opens the row's path.
  static constexpr UINT kOpenPinnedId = static_cast<UINT>(-2);
  // The pin's tooltips, as library strings.
  static constexpr UINT kPinToolTip = 17238;
  static constexpr UINT kUnpinToolTip = 17239;

  // The file's full path, which its tooltip shows.
  CString GetPath() const { return m_strToolTip; }
  BOOL IsPinEnabled() const { return m_bPinEnabled; }
  BOOL IsPinned() const { return m_bPinned; }
  void SetPin(BOOL bEnabled, BOOL bPinned) {
    m_bPinEnabled = bEnabled;
    m_bPinned = bPinned;
  }
  // The right-hand part the pin takes; empty without a pin.
  CRect GetPinRect() const;

  BOOL HasPin() const override { return m_bPinEnabled; }
  BOOL CanBeAddedToQAT() const override { return FALSE; }
  // A line of text and 7 pixels high.
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
  // One pixel inside its rectangle: the row's fill, its text with the
  // mnemonic, the pin and the border.
  void OnDraw(CDC* pDC) override;
  // Over the pin, the pin is lit; elsewhere the row.
  void OnMouseMove(CPoint point) override;
  // A press on the pin opens nothing.
  void OnLButtonDown(CPoint point) override;
  // A click on the pin pins or unpins the file, for good when the
  // application keeps a workspace; elsewhere it opens the file.
  void OnLButtonUp(CPoint point) override;
  // Over the pin, what a click on it does; elsewhere the full path.
  CString GetToolTipText() const override;
  // A pinned file's row opens its path as a document; a recent file's row sends its MRU command.
  BOOL NotifyCommand(BOOL bWithDelay = FALSE) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;

 private:
  BOOL m_bPinEnabled = FALSE;
  BOOL m_bPinned = FALSE;
  // The look draws the pin dark on the row's fill unless the fill asks for a light one.
  BOOL m_bDarkPin = TRUE;
};
