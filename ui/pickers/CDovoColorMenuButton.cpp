/*
 * Runs a button that opens a colour popup and paints its current colour as a strip under the
 * image. The settings stored by the Enable methods, Serialize or CopyFrom are handed over when
 * CreatePopupMenu builds a popup. SetColor passes a new colour on to the other buttons and the
 * colour bars with the same command id. The palette is a cache made from m_Colors on 8-bit
 * displays; Serialize and CopyFrom replace the colours and delete it, so the next drawing builds
 * it again.
 */
#include "ui/pickers/CDovoColorMenuButton.h"

#include <afxdlgs.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoArchiveSnapshot.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorDialog.h"
#include "ui/pickers/StoredColors.h"

IMPLEMENT_SERIAL(CDovoColorMenuButton, CDovoToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

// RGB leaves the top byte 0, so this value, 0xFFFFFFFF, is no real colour. It means that none was
// chosen, and the strip then shows the automatic one.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr DWORD kSystemDialogFlags = CC_FULLOPEN | CC_ANYCOLOR;

}  // namespace

CDovoColorMenuButton::CDovoColorMenuButton() = default;

CDovoColorMenuButton::CDovoColorMenuButton(UINT id, int image, LPCTSTR text, BOOL userImage)
    : CDovoToolbarMenuButton(id, nullptr, image, text, userImage) {}

// The label and colour are stored even when `enable` is FALSE; the flag alone decides whether the
// popup is given the label.
void CDovoColorMenuButton::EnableAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL enable) {
  m_bIsAutomaticButton = enable;
  m_strAutomaticButtonLabel = label;
  m_colorAutomatic = colorAutomatic;
}

void CDovoColorMenuButton::EnableOtherButton(LPCTSTR label, BOOL useSystemDialog, BOOL enable) {
  m_bIsOtherButton = enable;
  m_strOtherButtonLabel = label;
  m_bStdColorDlg = useSystemDialog;
}

void CDovoColorMenuButton::EnableDocumentColors(LPCTSTR label, BOOL enable) {
  m_bIsDocumentColors = enable;
  m_strDocumentColorsLabel = label;
}

void CDovoColorMenuButton::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CDovoToolbarMenuButton::Serialize(ar);
    DovoWriteStoredColors(ar, m_Colors);
    // The order of these writes is the record's format: the reading half below has to take the
    // same fields in the same order.
    ar << m_nColumns << m_nVertDockColumns << m_nHorzDockRows;
    ar << m_bIsAutomaticButton << m_bIsOtherButton << m_bIsDocumentColors;
    ar << m_strAutomaticButtonLabel << m_strOtherButtonLabel << m_strDocumentColorsLabel;
    ar << m_colorAutomatic << m_bStdColorDlg;
    return;
  }
  // Everything is read before anything is taken.
  CArray<COLORREF, COLORREF> colors;
  int columns = 0;
  int vertDockColumns = 0;
  int horzDockRows = 0;
  BOOL automaticButton = FALSE;
  BOOL otherButton = FALSE;
  BOOL documentColors = FALSE;
  CString automaticLabel;
  CString otherLabel;
  CString documentLabel;
  COLORREF automatic = 0;
  BOOL systemDialog = FALSE;
  // The menu button's part takes effect as it is read: a record cut short
  // after it puts that part back.
  DovoArchiveSnapshot buttonPart([this](CArchive& part) { CDovoToolbarMenuButton::Serialize(part); });
  try {
    CDovoToolbarMenuButton::Serialize(ar);
    DovoReadStoredColors(ar, colors);
    ar >> columns >> vertDockColumns >> horzDockRows;
    ar >> automaticButton >> otherButton >> documentColors;
    ar >> automaticLabel >> otherLabel >> documentLabel;
    ar >> automatic >> systemDialog;
  } catch (CException*) {
    // None of this class's own members has been assigned yet, so only the base part needs putting
    // back; the locals are simply dropped.
    buttonPart.Restore();
    throw;
  }

  m_Colors.Copy(colors);
  m_Palette.DeleteObject();
  m_nColumns = columns;
  m_nVertDockColumns = vertDockColumns;
  m_nHorzDockRows = horzDockRows;
  m_bIsAutomaticButton = automaticButton;
  m_bIsOtherButton = otherButton;
  m_bIsDocumentColors = documentColors;
  m_strAutomaticButtonLabel = automaticLabel;
  m_strOtherButtonLabel = otherLabel;
  m_strDocumentColorsLabel = documentLabel;
  m_colorAutomatic = automatic;
  m_bStdColorDlg = systemDialog;
  // Each other button of the command that has a colour overwrites m_Color in turn, so the last one
  // in the list decides. If none has a colour, the present one stays.
  ForEachOfCommand(m_nID, [this](CDovoColorMenuButton& other) {
    if (&other != this && other.m_Color != kNoColor) m_Color = other.m_Color;
  });
}

void CDovoColorMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarMenuButton::CopyFrom(source);
  const auto* colorButton = dynamic_cast<const CDovoColorMenuButton*>(&source);
  // A source of another type has given its base part by now and has no colour settings to copy.
  if (colorButton == nullptr) return;
  m_Color = colorButton->m_Color;
  m_Colors.Copy(colorButton->m_Colors);
  // Made again from the copied colours when first drawn.
  m_Palette.DeleteObject();
  m_bIsAutomaticButton = colorButton->m_bIsAutomaticButton;
  m_colorAutomatic = colorButton->m_colorAutomatic;
  m_bIsOtherButton = colorButton->m_bIsOtherButton;
  m_bIsDocumentColors = colorButton->m_bIsDocumentColors;
  m_strAutomaticButtonLabel = colorButton->m_strAutomaticButtonLabel;
  m_strOtherButtonLabel = colorButton->m_strOtherButtonLabel;
  m_strDocumentColorsLabel = colorButton->m_strDocumentColorsLabel;
  m_nColumns = colorButton->m_nColumns;
  m_nVertDockColumns = colorButton->m_nVertDockColumns;
  m_nHorzDockRows = colorButton->m_nHorzDockRows;
  m_bStdColorDlg = colorButton->m_bStdColorDlg;
}

void CDovoColorMenuButton::OnChangeParentWnd(CWnd* parent) {
  // The call goes to CDovoToolbarButton, past the direct base CDovoToolbarMenuButton; the menu
  // mode, text and arrow flags are set here instead.
  CDovoToolbarButton::OnChangeParentWnd(parent);
  m_bMenuMode = dynamic_cast<CDovoPopupMenuBar*>(parent) != nullptr;
  if (m_bMenuMode || dynamic_cast<CDovoMenuBar*>(parent) != nullptr) m_bText = TRUE;
  m_bArrow = TRUE;
}

int CDovoColorMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  // Without a command the entry carries the sub-menu mark.
  const UINT command = m_nID;
  m_nID = 0;
  const int width = CDovoToolbarMenuButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  m_nID = command;
  return width;
}

CDovoPopupMenu* CDovoColorMenuButton::CreatePopupMenu() {
  CList<COLORREF, COLORREF> documentColors(10);
  if (m_bIsDocumentColors && m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
    if (CWnd* frame = dovoGlobalUtils.GetTopLevelFrame(*m_pWndParent)) {
      // SendMessage returns only after the frame has handled the message, so the frame can fill
      // the local list through the pointer. Without a frame the list stays empty.
      frame->SendMessage(DOVO_WM_GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&documentColors));
    }
  }
  // A row that is switched off is passed as a null label, even if a label is stored for it.
  auto* popup =
      new CColorPopup(m_Colors, m_Color, m_bIsAutomaticButton ? m_strAutomaticButtonLabel.GetString() : nullptr,
                      m_bIsOtherButton ? m_strOtherButtonLabel.GetString() : nullptr,
                      m_bIsDocumentColors ? m_strDocumentColorsLabel.GetString() : nullptr, documentColors, m_nColumns,
                      m_nHorzDockRows, m_nVertDockColumns, m_colorAutomatic, m_nID);
  popup->m_bEnabledInCustomizeMode = FALSE;
  popup->GetColorBar().SetSystemColorDialog(m_bStdColorDlg);
  return popup;
}

// Stores and repaints first, then spreads the colour if asked. With three buttons of one command,
// a call on the first calls the other two with FALSE; they repaint and return, so the calls can't
// go round in a circle.
void CDovoColorMenuButton::SetColor(COLORREF color, BOOL notify) {
  m_Color = color;
  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) m_pWndParent->InvalidateRect(m_rect);
  if (!notify) return;
  ForEachOfCommand(m_nID, [this, color](CDovoColorMenuButton& other) {
    if (&other != this) other.SetColor(color, FALSE);
  });
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    // GetNext moves the position on before the bar is used. Toolbars that are not colour bars come
    // out of the cast as null and are passed over.
    auto* bar = dynamic_cast<CDovoColorBar*>(bars.GetNext(position));
    if (bar != nullptr && ::IsWindow(bar->GetSafeHwnd()) && bar->GetCommandID() == m_nID) bar->SetColor(color);
  }
}

// colorRes is written only after OK, so a caller's value survives a cancelled dialog.
BOOL CDovoColorMenuButton::OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes) {
  if (m_bStdColorDlg) {
    CColorDialog dialog(colorDefault, kSystemDialogFlags);
    if (dialog.DoModal() != IDOK) return FALSE;
    colorRes = dialog.GetColor();
    return TRUE;
  }
  CDovoColorDialog dialog(colorDefault, 0, nullptr, nullptr);
  if (dialog.DoModal() != IDOK) return FALSE;
  colorRes = dialog.GetColor();
  return TRUE;
}

void CDovoColorMenuButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                  BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
  // The base has to draw first: the strip takes its place from the rectangle of the last image
  // drawn. A button that shows no image gets no strip.
  CDovoToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                 bGrayDisabledButtons);
  if (!m_bImage || GetImage() < 0 || pImages == nullptr) return;
  DrawColorStrip(*pDC, *pImages, bHighlight, bCustomizeMode);
}

void CDovoColorMenuButton::DrawColorStrip(CDC& dc, CDovoToolBarImages& images, BOOL bHighlight, BOOL bCustomizeMode) {
  CPalette* previousPalette = nullptr;
  // Only an 8-bit display needs a palette, built here at the first drawing. At any other depth it
  // is freed, so a later return to 8 bits builds it from the colours held then.
  if (dovoGlobalData.m_bitsPerPixel == 8) {
    if (m_Palette.GetSafeHandle() == nullptr) CDovoColorBar::BuildPalette(m_Colors, m_Palette);
    if (m_Palette.GetSafeHandle() != nullptr) {
      previousPalette = dc.SelectPalette(&m_Palette, FALSE);
      dc.RealizePalette();
    }
  } else {
    m_Palette.DeleteObject();
  }

  CRect strip = images.GetLastDrawRect();
  // The strip covers the lower end of the image and one row below it. With the image's bottom at
  // 20 it runs from 16 to 21, or from 11 to 21 with large icons outside a menu.
  strip.top = strip.bottom - (CDovoToolBar::m_bLargeIcons && !m_bMenuMode ? 10 : 5);
  strip.OffsetRect(0, 1);

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL disabled = (m_nStyle & TBBS_DISABLED) != 0;
  const BOOL pushed = (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
  // The shadow is filled at the strip's place and the strip then moves one pixel up and left, so
  // the colour painted next leaves a shadow edge at the right and bottom.
  if (bHighlight && !bCustomizeMode && look->m_bShadowHighlightedImage && !dovoGlobalData.IsHighContrast() && !pushed &&
      !disabled) {
    dc.FillSolidRect(strip, dovoGlobalData.m_colorShadow);
    strip.OffsetRect(-1, -1);
  }
  // The disabled look comes before any chosen colour; the automatic colour stands in only when
  // none was chosen.
  const COLORREF color = disabled ? dovoGlobalData.m_colorShadow : (m_Color == kNoColor ? m_colorAutomatic : m_Color);
  // PALETTERGB matches the colour against the palette selected above; on displays without palettes
  // it works as plain RGB.
  CBrush brush(PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
  dc.FillRect(strip, &brush);
  if (look->m_bMenuFlatLook) {
    // In the flat look the strip has a frame only when its colour equals the bar's face, where it
    // would otherwise vanish.
    if (color == dovoGlobalData.m_colorBarFace)
      dc.Draw3dRect(strip, dovoGlobalData.m_colorBarDarkShadow, dovoGlobalData.m_colorBarDarkShadow);
  } else {
    dc.Draw3dRect(strip, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarLight);
  }
  // The old palette goes back before m_Palette can be deleted, as it must not be in use by a DC
  // then.
  if (previousPalette != nullptr) dc.SelectPalette(previousPalette, FALSE);
}
