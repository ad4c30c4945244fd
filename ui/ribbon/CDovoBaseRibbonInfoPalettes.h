/*
 * Declares the ribbon buttons that carry a palette of icons, with a colour button and an undo
 * button built on the plain one. Each class hands its element name down through the protected
 * constructor. The colour button extends reading and writing with its own tags, while the undo
 * button inherits both unchanged.
 */
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

// A palette (gallery) button: its icons come from one strip cut at the icon
// size.
class CDovoBaseRibbonInfo::XElementButtonPalette : public CDovoBaseRibbonInfo::XElementButton {
 public:
  struct XPaletteGroup {
    CString m_strName;
    int m_nItems = 0;
  };

  XElementButtonPalette() : XElementButtonPalette(L"Button_Palette") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  BOOL m_bIsButtonMode = TRUE;
  BOOL m_bIsMenuResize = FALSE;
  BOOL m_bIsMenuResizeVertical = FALSE;
  BOOL m_bDrawDisabledItems = FALSE;
  int m_nIconsInRow = -1;
  // Taken from SIZE_BOX or SIZE_ICON, and also the size at which m_Images is cut.
  CSize m_sizeIcon = CSize(0, 0);
  XImage m_Images;
  // The palette owns its groups and frees them with itself.
  std::vector<std::unique_ptr<XPaletteGroup>> m_arGroups;

 protected:
  explicit XElementButtonPalette(const CString& strElementName) : XElementButton(strElementName) {}
};

class CDovoBaseRibbonInfo::XElementButtonColor : public CDovoBaseRibbonInfo::XElementButtonPalette {
 public:
  XElementButtonColor() : XElementButtonPalette(L"Button_Color") {
    // These are base class members, so they are set in the body: a constructor's initialiser list
    // cannot reach them.
    m_sizeIcon = CSize(22, 22);
    m_nIconsInRow = 5;
  }
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  COLORREF m_clrColor = 0;
  BOOL m_bIsSimpleButtonLook = FALSE;
  CString m_strAutomaticBtnLabel;
  CString m_strAutomaticBtnToolTip;
  COLORREF m_clrAutomaticBtnColor = 0;
  BOOL m_bIsAutomaticBtnOnTop = TRUE;
  BOOL m_bIsAutomaticBtnBorder = FALSE;
  CString m_strOtherBtnLabel;
  CString m_strOtherBtnToolTip;
};

// Reads and writes as a palette.
class CDovoBaseRibbonInfo::XElementButtonUndo : public CDovoBaseRibbonInfo::XElementButtonPalette {
 public:
  XElementButtonUndo() : XElementButtonPalette(L"Button_Undo") {}
};
