#pragma once
#include <afxtempl.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

class CDovoPopupMenuBar;

// The chevron at the end of a toolbar: it shows that buttons did not fit
// and opens a menu of them, followed by the bar's customize commands.
class CCustomizeButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CCustomizeButton)

 public:
  CCustomizeButton() = default;
  // A chevron whose menu offers the customize command with this text.
  CCustomizeButton(UINT uiCustomizeCmdId, const CString& strCustomizeText)
      : m_uiCustomizeCmdId(uiCustomizeCmdId), m_strCustomizeText(strCustomizeText) {}
  // A copy keeps the customize command and the chevron's switches; what the
  // bar's layout and look give it stays with the original.
  void CopyFrom(const CDovoToolbarButton& source) override;
  // Nothing on a floating bar or while collapsed; otherwise room for the
  // glyphs across the bar.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // The chevron shows no text, and learns its toolbar and whether a rebar holds it.
  void OnChangeParentWnd(CWnd* parent) override;
  // The bar makes its chevron itself; it is never part of its saved state.
  BOOL CanBeStored() const override { return FALSE; }
  // Closing the menu redraws the part of the bar the look let the chevron reach into.
  void OnCancelMode() override;
  BOOL IsCustomizable() const override { return FALSE; }
  // The hidden buttons and the bar's options; null while the toolbars are customized.
  CDovoPopupMenu* CreatePopupMenu() override;
  BOOL OpensWithoutItems() const override { return TRUE; }
  // Runs the hidden button behind the item clicked in this chevron's menu;
  // FALSE when the item stands for no hidden button.
  virtual BOOL InvokeHiddenButton(CDovoPopupMenuBar* pMenuBar, const CDovoToolbarButton* pItem);

  // The command that opens the customize dialog; 0 for none.
  UINT m_uiCustomizeCmdId = 0;
  // The text of the customize item of the menu.
  CString m_strCustomizeText;
  // The bar that holds the chevron; not owned.
  CDovoToolBar* m_pWndParentToolbar = nullptr;
  // The chevron has nothing to offer and measures 0 x 0.
  BOOL m_bIsEmpty = FALSE;
  // Set before each paint; a look that draws the whole chevron clears it so
  // that the button does not draw its glyphs again.
  BOOL m_bDefaultDraw = TRUE;
  // How far the chevron reaches past its rectangle to the bar's window edge.
  CSize m_sizeExtra{0, 0};
  // The looks may draw the chevron reaching past the bar's end.
  BOOL m_bExtendedLook = TRUE;
  // The toolbar sits in a rebar, which paints the chevron's surroundings.
  BOOL m_bOnRebar = FALSE;
  // The menu opens with its right edge at the chevron's (not on a right-to-left bar).
  BOOL m_bMenuRightAlign = TRUE;
  // The buttons the bar has no room for, in bar order; not owned.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_lstInvisibleButtons{10};

 protected:
  // White glyphs beside light text, else the plain ones.
  static int GlyphVariantFor(COLORREF text);

 private:
  // The glyphs' size, doubled while the toolbars show large icons.
  static CSize GetGlyphSize();
  // The separators the menu leaves out before the first hidden button that is none.
  int CountLeadingSeparators() const;
  // Adds the hidden buttons to the menu as items.
  void AddHiddenItems(CDovoPopupMenu& popup) const;
  // Adds the customize item, or the "Add or Remove Buttons" cascade that holds it.
  void AddCustomizeItems(CDovoPopupMenu& popup) const;
};
