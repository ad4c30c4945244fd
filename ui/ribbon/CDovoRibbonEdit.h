#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoClearButton;
class CDovoRibbonEditCtrl;
class CDovoRibbonSpinButtonCtrl;

// A ribbon edit box, and the base of the ribbon combo box: an optional small
// image and label, then a box of fixed width, its command rectangle, where a
// rich-edit child window edits the text. Every element with its command ID
// in one ribbon shows the same text.
class CDovoRibbonEdit : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonEdit)

 public:
  BOOL CanShowImage() const override { return FALSE; }
  // Why the element last sent its command (the combo box adds 4).
  enum { NotifyEnter = 1, NotifyFocusLost = 2, NotifySpin = 3 };

  CDovoRibbonEdit();
  // The label's part after '\n' is the key tip; the width is at 96 DPI.
  CDovoRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = nullptr, int nImage = -1);
  ~CDovoRibbonEdit() override;

  // --- The text ---
  // Puts the text in this element and every other edit with its command ID.
  virtual void SetEditText(CString strText);
  CString GetEditText() const { return m_strEdit; }

  // --- Settings, used by the next layout ---
  void SetWidth(int nWidth, BOOL bAllCompact = FALSE);
  int GetWidth(BOOL bAllCompact = FALSE) const { return bAllCompact ? m_nWidthAllCompact : m_nWidth; }
  void EnableSpinButtons(int nMin, int nMax);
  // 0 left, 1 centred, 2 right.
  void SetTextAlign(int nAlign) { m_nAlign = nAlign; }
  int GetTextAlign() const { return m_nAlign; }
  void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt);
  void SetSearchPrompt(LPCTSTR lpszPrompt) { m_strSearchPrompt = lpszPrompt != nullptr ? lpszPrompt : _T(""); }
  BOOL IsSearchMode() const { return m_bSearchMode; }
  CString GetSearchPrompt() const { return m_strSearchPrompt; }
  // The box width with the DPI factor, as laid out.
  int GetEditBoxWidth() const;

  // --- The element contract ---
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  BOOL IsHighlighted() const override { return m_bIsHighlighted || m_bHasFocus; }
  CSize GetCompactSize(CDC* pDC) override;
  CSize GetIntermediateSize(CDC* pDC) override;
  BOOL HasLargeMode() const override { return FALSE; }
  BOOL HasCompactMode() const override { return TRUE; }
  void OnAfterChangeRect(CDC* pDC) override;
  void OnShow(BOOL bShow) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                    BOOL bHighlighted) override;
  void OnDraw(CDC* pDC) override;
  BOOL CanStretchVertically() const override { return FALSE; }
  void Redraw() override;
  void DestroyCtrl() override;
  BOOL OnKey(BOOL bIsMenuKey) override;
  void OnRTLChanged(BOOL bIsRTL) override;
  BOOL AllowsNeverCollapse() const override { return FALSE; }
  // A press never starts the button's click; a release never executes.
  void OnLButtonDown(CPoint point) override { CDovoBaseRibbonElement::OnLButtonDown(point); }
  void OnLButtonUp(CPoint /*point*/) override {}
  void OnHighlight(BOOL bHighlight) override;
  void OnSetFocus(BOOL bSet) override;
  void OnEnable(BOOL bEnable) override;
  BOOL IsEditing() const override { return m_bHasFocus; }
  BOOL CanDrawGroupSeparator() const override { return FALSE; }
  BOOL CanChangeImage() const override { return FALSE; }

  // --- Its own operations ---
  // A press at the point (caller's client coordinates) while editing ends the
  // editing unless it lies on the element; TRUE when it did.
  virtual BOOL OnClickOutside(CPoint point);
  virtual BOOL HasSpinButtons() const { return m_bHasSpinButtons; }
  virtual void DrawLabelAndImage(CDC* pDC);
  // Null when the window could not be made.
  virtual CDovoRibbonEditCtrl* CreateEdit(CWnd* pWndParent, DWORD dwEditStyle);
  virtual void DropDownList() {}
  // Told after every change of the window text; FALSE lets the parent
  // window hear of the change too.
  virtual BOOL OnEditChange() { return FALSE; }
  // The index of an item whose text starts with the prefix, its whole text in
  // strResult; -1 for none.
  virtual int FindItemByPrefix(LPCTSTR /*lpszPrefix*/, CString& /*strResult*/) { return -1; }

  CDovoRibbonEditCtrl* GetEditCtrl() const { return m_pWndEdit; }
  CDovoRibbonSpinButtonCtrl* GetSpinCtrl() const { return m_pWndSpin; }
  CDovoClearButton* GetClearButton() const { return m_pBtnClear; }
  int GetNotifyReason() const { return m_nNotifyReason; }
  int GetLabelWidth() const { return m_nLabelImageWidth; }

  BOOL m_bHasFocus = FALSE;
  CString m_strEdit;
  BOOL m_bHasDropDownList = FALSE;
  BOOL m_bHasSpinButtons = FALSE;
  int m_nMin = INT_MAX;
  int m_nMax = INT_MAX;
  // Armed: losing the focus sends the command.
  BOOL m_bNotifyCommand = TRUE;
  // Typing completes the text from FindItemByPrefix.
  BOOL m_bIsAutoCompleteEdit = FALSE;
  BOOL m_bDontScaleInHighDPIMode = FALSE;
  int m_nNotifyReason = 0;

 protected:
  friend class CDovoRibbonEditCtrl;
  friend class CDovoRibbonSpinButtonCtrl;
  friend class CDovoClearButton;

  // The search icon and the clear glyph may be drawn with alpha.
  static BOOL CanShowAlphaImages();
  // The command rectangle (a copy of the element's), where the edit window goes.
  CRect GetEditWindowRect() const;
  void PlaceClearButton();
  // Makes the edit window at the first layout, in plain-text mode with the
  // ribbon's font and the text; FALSE when there is none.
  BOOL EnsureEditWindow();
  // The ribbon keeps the keyboard, or the popup that holds the element does.
  void GiveFocusAway();

  // Owned with their windows.
  CDovoRibbonEditCtrl* m_pWndEdit = nullptr;
  CDovoRibbonSpinButtonCtrl* m_pWndSpin = nullptr;
  CDovoClearButton* m_pBtnClear = nullptr;
  int m_nWidth = 0;
  int m_nWidthAllCompact = 0;
  int m_nAlign = 0;
  int m_nLabelImageWidth = 0;
  BOOL m_bSearchMode = FALSE;
  CString m_strSearchPrompt;
  CDovoToolBarImages m_imageSearch;
  // What the edit window's default character format was last given.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
};
