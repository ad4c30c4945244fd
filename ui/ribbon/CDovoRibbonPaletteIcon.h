#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoRibbonPaletteButton;
class CDovoRibbonQuickAccessToolbar;

// One item of a gallery, or one of its side buttons (indexes -1 to -3).
// The selected item shows the element's checked state; its check box, when
// the gallery has them, keeps a state of its own.
class CDovoRibbonPaletteIcon : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonPaletteIcon)

 public:
  static constexpr int kRowUp = -1;
  static constexpr int kRowDown = -2;
  static constexpr int kMore = -3;

  CDovoRibbonPaletteIcon() = default;
  CDovoRibbonPaletteIcon(CDovoRibbonPaletteButton* pOwner, int nIndex);

  int GetIndex() const { return m_nIndex; }
  BOOL IsSpecial() const { return m_nIndex < 0; }
  BOOL IsFirst() const { return m_nIndex == kRowUp; }
  BOOL IsLast() const { return m_nIndex == kMore; }
  CDovoRibbonPaletteButton* GetOwner() const { return m_pOwner; }
  // The gallery's own icon behind a popup's copy.
  CDovoRibbonPaletteIcon* GetSourceIcon();

  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CString GetToolTipText() const override;
  CString GetDescription() const override;
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL CanBeAddedToQAT() const override { return TRUE; }
  BOOL IsAutoRepeatMode(int& nDelay) const override;
  BOOL OnAutoRepeat() override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  UINT GetQATID() const override;
  // An item goes on the toolbar as its whole gallery: the ribbon's own one
  // when this gallery is itself a copy on the toolbar.
  BOOL OnAddToQAToolbar(CDovoRibbonQuickAccessToolbar& toolbar) override;
  BOOL HandlesHorizontalKeys() const override;
  void OnLButtonDown(CPoint point) override;
  BOOL OnProcessKey(UINT nChar) override;
  void OnClick(CPoint point) override;
  // The frame hears which item the user is on, and -1 once off them all.
  void OnHighlight(BOOL bHighlight) override;

  // Where the check box goes inside the cell; empty without one or when the cell is too small.
  void RecalcCheckRect();
  CRect GetCheckRect() const { return m_rectCheck; }
  BOOL IsCheckBoxChecked() const { return m_bIsCheckBoxChecked; }
  // On this icon and on the gallery's own one behind it.
  void SetCheckBoxChecked(BOOL bChecked, BOOL bRedraw);

  int m_nIndex = 0;
  // In the gallery's image strip; the index unless set.
  int m_nImageIndex = 0;
  // Its place in the visible grid, for the looks.
  BOOL m_bIsFirstInRow = FALSE;
  BOOL m_bIsLastInRow = FALSE;
  BOOL m_bIsFirstInColumn = FALSE;
  BOOL m_bIsLastInColumn = FALSE;
  // In a popup grid: no icon lies beyond that side, so the cell draws its border there.
  BOOL m_bNoNeighbourLeft = FALSE;
  BOOL m_bNoNeighbourRight = FALSE;
  BOOL m_bNoNeighbourTop = FALSE;
  BOOL m_bNoNeighbourBottom = FALSE;

 private:
  // Flips its check box, on every gallery with the command, and tells the gallery.
  void ToggleCheckBox();
  // The pointer lies on another item of the grid it shows in.
  BOOL IsCursorOverAnotherItem() const;
  void DrawSideButton(CDC* pDC);
  void DrawItem(CDC* pDC);

  // Not owned.
  CDovoRibbonPaletteButton* m_pOwner = nullptr;
  BOOL m_bIsCheckBoxChecked = FALSE;
  CRect m_rectCheck;
};
