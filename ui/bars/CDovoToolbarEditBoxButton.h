#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoToolbarEditCtrl;

// A toolbar button that holds a single-line edit box. The button keeps the
// contents itself, so that it has them without a window; every edit box of
// the command on the live toolbars shows the same contents.
class CDovoToolbarEditBoxButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoToolbarEditBoxButton)

 public:
  CDovoToolbarEditBoxButton() = default;
  ~CDovoToolbarEditBoxButton() override;
  CDovoToolbarEditBoxButton(const CDovoToolbarEditBoxButton&) = delete;
  CDovoToolbarEditBoxButton& operator=(const CDovoToolbarEditBoxButton&) = delete;

  // Flat edit boxes show a frame only while hot or focused.
  static BOOL IsFlatMode() { return m_bFlat; }
  static inline BOOL m_bFlat = TRUE;

  void Serialize(CArchive& ar) override;
  void CopyFrom(const CDovoToolbarButton& source) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // The click belongs to the edit while it shows.
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  // Makes the edit on a new bar and writes the contents into it.
  void OnChangeParentWnd(CWnd* parent) override;
  void OnMove() override;
  void OnSize(int width) override;
  HWND GetHwnd() override;
  BOOL CanBeResized() const override { return TRUE; }
  // Typing keeps the contents and the command's other edit boxes in step;
  // TRUE lets the bar pass the change on to its owner.
  BOOL NotifyCommand(int nNotifyCode) override;
  void CopyFromSameCommandButton() override;
  HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
  BOOL HasBorder() const override;
  void OnGlobalFontsChanged() override;
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  void OnShow(BOOL bShow) override;
  CRect GetInvalidateRect() const override;
  void SetStyle(UINT style) override;
  BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip, CString& strTipText) override;
  BOOL KeepsTextColorOnGlass() const override { return TRUE; }
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) override;

  virtual CDovoToolbarEditCtrl* CreateEdit(CWnd* pWndParent, const CRect& rect);
  // The edit shows the text without telling anyone.
  virtual void SetContents(const CString& strContents);
  // The edit's rectangle in its parent, one pixel wider on every side.
  virtual void GetEditBorderRect(CRect& rect);
  // The edit was shown or hidden.
  virtual void OnShowEditbox(BOOL bShow) { (void)bShow; }

  const CString& GetContents() const { return m_strContents; }
  CDovoToolbarEditCtrl* GetEditBox() const { return m_pWndEdit; }
  // The edit is hovered or focused.
  void SetHotEdit(BOOL bHot = TRUE);
  BOOL IsHotEdit() const { return m_bIsHotEdit; }
  DWORD GetEditStyle() const { return m_dwStyle; }
  void SetEditStyle(DWORD style) { m_dwStyle = style; }
  int GetWidth() const { return m_iWidth; }
  void SetPrompt(LPCTSTR prompt, COLORREF colour = static_cast<COLORREF>(-1)) {
    m_strPrompt = prompt;
    m_clrPrompt = colour;
  }
  const CString& GetPrompt() const { return m_strPrompt; }
  COLORREF GetPromptColor() const { return m_clrPrompt; }
  void SetContextMenuID(UINT id) { m_uiMenuResID = id; }
  UINT GetContextMenuID() const { return m_uiMenuResID; }
  void EnableCalculator(BOOL enable = TRUE) { m_bCalculatorMode = enable; }
  BOOL IsCalculator() const { return m_bCalculatorMode; }

 protected:
  BOOL IsEditVisible() const;
  void ShowEdit(int command);
  // Writes the contents into the edit without passing the change on.
  void WriteContentsToEdit();
  void SpreadContentsToSameCommand();

  DWORD m_dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  // The button's own, made on a bar window and destroyed with the button or
  // when it leaves the bar.
  CDovoToolbarEditCtrl* m_pWndEdit = nullptr;
  CString m_strContents;
  // Set while the button writes the edit's text itself.
  BOOL m_bChangingText = FALSE;
  int m_iWidth = 150;
  BOOL m_bIsHotEdit = FALSE;
  UINT m_uiMenuResID = 0;
  BOOL m_bCalculatorMode = FALSE;
  CString m_strPrompt;
  COLORREF m_clrPrompt = static_cast<COLORREF>(-1);
};
