#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"

class CDovoRibbonColorButton;

// The automatic and the other-colours items of a colour button's popup.
class CDovoRibbonColorMenuButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonColorMenuButton)

 public:
  static constexpr int kDynamic = 0;
  static constexpr int kAutomatic = 1;
  static constexpr int kOther = 2;

  CDovoRibbonColorMenuButton() = default;
  CDovoRibbonColorMenuButton(CDovoRibbonColorButton* pOwner, int nKind, LPCTSTR lpszLabel)
      : CDovoRibbonButton(0, lpszLabel), m_pOwner(pOwner), m_nKind(nKind) {}

  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;

  int GetKind() const { return m_nKind; }
  CDovoRibbonColorButton* GetOwner() const { return m_pOwner; }
  void SetChecked(BOOL bChecked) { m_bIsChecked = bChecked; }

 private:
  // Not owned.
  CDovoRibbonColorButton* m_pOwner = nullptr;
  int m_nKind = kDynamic;
};

// A split button whose face shows its image over a bar of the current
// colour: the command part sends the command with that colour, the arrow
// opens a grid of colour boxes (the standard colours, then the document's),
// with an automatic item and an item that opens the colour dialog. Every
// colour button of the command shows the same colour.
class CDovoRibbonColorButton : public CDovoRibbonPaletteButton {
  DECLARE_DYNCREATE(CDovoRibbonColorButton)

 public:
  static constexpr COLORREF kAutomaticColor = static_cast<COLORREF>(-1);

  CDovoRibbonColorButton();
  CDovoRibbonColorButton(UINT nID, LPCTSTR lpszText, BOOL bSimpleButtonLook, int nSmallImageIndex, int nLargeImageIndex,
                         COLORREF color = kAutomaticColor);

  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_Color; }
  COLORREF GetHighlightedColor() const { return m_ColorHighlighted; }
  COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }

  // A null tooltip takes the label, its '&' removed.
  void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE,
                             LPCTSTR lpszToolTip = nullptr, BOOL bOnTop = TRUE, BOOL bDrawBorder = FALSE);
  // Enabled exactly when a label is given.
  void EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip = nullptr);
  // The caption of the group of colours the frame names; empty: none.
  void SetDocumentColors(LPCTSTR lpszLabel, BOOL bAskFrame = TRUE) {
    m_strDocumentColors = lpszLabel != nullptr ? lpszLabel : _T("");
    m_bAskFrameForDocumentColors = bAskFrame;
  }
  // All entries of the palette as 16 x 16 boxes; without one the 20 colours
  // of the system's default palette. Nothing once the colour items are built.
  void SetPalette(CPalette* pPalette);
  // Scaled by the display's scale.
  void SetColorBoxSize(int cx, int cy);
  CSize GetColorBoxSize() const { return m_ColorBoxSize; }
  // A standard colour, then a document colour; -1 past both.
  COLORREF GetColorByIndex(int nIndex) const;
  const std::vector<COLORREF>& GetColors() const { return m_Colors; }
  const std::vector<COLORREF>& GetDocumentColors() const { return m_DocumentColors; }
  const CString& GetAutomaticToolTip() const { return m_strAutomaticToolTip; }
  const CString& GetOtherToolTip() const { return m_strOtherToolTip; }
  // The standard group is added for good: the popup keeps it.
  void SetColorItemsBuilt() { m_bHasColorItems = TRUE; }

  BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
  BOOL HasMenu() const override { return TRUE; }
  BOOL OnShowPopupMenu() override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  LRESULT NotifyHighlightListItem(int nIndex) override;
  void OnClickPaletteIcon(CDovoRibbonPaletteIcon* pIcon) override;
  CString GetIconToolTip(const CDovoRibbonPaletteIcon* pIcon) const override;
  BOOL OnClickPaletteSubItem(CDovoRibbonButton* pButton, CDovoRibbonPanelMenuBar* pMenuBar) override;
  int GetGroupCaptionOffset() const override { return 2; }
  // A box of the grid, or with no icon the automatic item's box.
  void DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                COLORREF clrText) override;

 protected:
  void Initialize(COLORREF color);
  void UpdateIconSize();
  void RemoveColorMenuItems();
  // The frame's colours of the document, through its answer to the message.
  void ReadDocumentColors();
  // The other-colours item: the colour dialog, and the command on OK.
  void ChooseOtherColor();

  COLORREF m_Color = kAutomaticColor;
  COLORREF m_ColorHighlighted = kAutomaticColor;
  COLORREF m_ColorAutomatic = RGB(0, 0, 0);
  std::vector<COLORREF> m_Colors;
  std::vector<COLORREF> m_DocumentColors;
  BOOL m_bAskFrameForDocumentColors = TRUE;
  BOOL m_bIsAutomaticButton = FALSE;
  BOOL m_bIsAutomaticButtonOnTop = TRUE;
  BOOL m_bIsAutomaticButtonBorder = FALSE;
  BOOL m_bIsOtherButton = FALSE;
  CString m_strAutomaticButtonLabel;
  CString m_strAutomaticToolTip;
  CString m_strOtherButtonLabel;
  CString m_strOtherToolTip;
  CString m_strDocumentColors;
  // Items of the open popup; owned by the sub-items.
  CDovoRibbonColorMenuButton* m_pOtherButton = nullptr;
  CDovoRibbonColorMenuButton* m_pAutoButton = nullptr;
  BOOL m_bHasColorItems = FALSE;
  BOOL m_bSimpleButtonLook = FALSE;
  CSize m_ColorBoxSize{22, 22};
  // Runs of standard colours drawn as touching columns of shades: each
  // entry is the first index in its low word and the last in its high word.
  std::vector<int> m_arColumnsRanges;

 private:
  BOOL IsInColumnRange(int nIndex) const;
};
