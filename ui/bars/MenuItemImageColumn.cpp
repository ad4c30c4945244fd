/*
 * Draws the image column of a popup menu row: the button state, an image, the check mark or system
 * glyph, and the frame around it. The steps run in a fixed order, because later ones depend on
 * whether an image was drawn. A document icon takes precedence over the command's own image, the
 * frame window is asked when neither was drawn, and the check mark and system glyph stand in for a
 * missing image. The returned column tells the caller which rectangles were used and what was
 * drawn.
 */
#include "ui/bars/MenuItemImageColumn.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/DovoButtonUserTool.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/DovoCaptionButtonCodes.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

using ButtonState = CDovoVisualManager::CDovoButtonState;

// The tasks pane's back and forward commands never show an image in menus.
constexpr UINT kTasksPaneBack = 0x427C;
constexpr UINT kTasksPaneForward = 0x427D;

BOOL IsCommandWithoutImage(UINT id) {
  if (id == kTasksPaneBack || id == kTasksPaneForward) return TRUE;
  return GetCmdMgr()->m_commandsWithoutImages.Find(id) != nullptr;
}

MenuItemImageColumn LayOutColumn(const CRect& row, BOOL wholeRow) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  const int margin = pLook->GetMenuImageMargin();
  MenuItemImageColumn column;
  column.image = row;
  column.image.left += margin;
  // With the row at 0, a margin of 2 and 16-pixel images, the image area runs from 2 to 20.
  column.image.right = column.image.left + CDovoToolBar::GetMenuImageSize().cx + margin;
  if (wholeRow) {
    CRect margins;
    pLook->GetMenuImageMargins(margins);
    column.frame.SetRect(row.left + margins.left, row.top + margins.top, column.image.right,
                         row.bottom - margins.bottom);
  } else {
    column.frame = column.image;
    // One pixel wider at each side and one lower in from top and bottom: 2 to 20 becomes 1 to 21
    // across.
    column.frame.InflateRect(1, -1);
  }
  return column;
}

// An item without an image to show takes the one of whichever strip has it.
void ShowAvailableImage(CDovoToolbarMenuButton& item) {
  if (item.m_bImage && item.GetImage() >= 0) return;
  // A user image is preferred to a strip image. The flags are changed on the item itself, so the
  // choice outlasts this drawing; with neither index set the item stays as it was.
  if (item.m_iUserImage >= 0) {
    item.m_bImage = TRUE;
    item.m_bUserButton = TRUE;
  } else if (item.m_iImage >= 0) {
    item.m_bImage = TRUE;
    item.m_bUserButton = FALSE;
  }
}

// Draws the item's image centred in the column: a shadow under a hot image,
// greyed when disabled, faded when the look dims idle images.
BOOL DrawStripImage(CDC* pDC, const CDovoToolbarMenuButton& item, const CRect& image, CDovoToolBarImages& strip,
                    CSize drawSize, const MenuRowState& state) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  // A size that is zero or negative either way means the strip's own image size.
  const CSize size = drawSize.cx > 0 && drawSize.cy > 0 ? drawSize : strip.GetImageSize();
  const int x = image.left + (image.Width() - size.cx) / 2;
  const int y = image.top + (image.Height() - size.cy) / 2;
  const BOOL checked = (item.m_nStyle & TBBS_CHECKED) != 0;
  const BOOL shadowed = state.highlight && !state.customize && pLook->m_bShadowHighlightedImage &&
                        !dovoGlobalData.IsHighContrast() && !checked && !state.disabled;
  const BOOL grayed = state.disabled && state.grayDisabled;
  const BOOL faded = !state.highlight && pLook->m_bFadeInactiveImage;
  if (shadowed) {
    // The shadow goes one pixel down and right and the image one pixel up and left, so the two lie
    // two pixels apart around the centred place.
    strip.Draw(pDC, x + 1, y + 1, item.GetImage(), FALSE, FALSE, FALSE, TRUE);
    return strip.Draw(pDC, x - 1, y - 1, item.GetImage());
  }
  return strip.Draw(pDC, x, y, item.GetImage(), FALSE, grayed, FALSE, FALSE, faded);
}

// The strip the item's image is in: the user images for a user image, when
// the menu's strip is another one.
void ChooseUserImages(const CDovoToolbarMenuButton& item, MenuItemImages& images) {
  CDovoToolBarImages* pUserImages = CDovoToolBar::m_pUserImages;
  if (!item.m_bUserButton || pUserImages == nullptr || pUserImages == images.strip) return;
  if (images.strip != nullptr && images.strip->GetImageSize() != pUserImages->GetImageSize()) {
    // User images of another size take the menu strip's size, so that they match the other rows.
    // With no menu strip, or with equal sizes, the requested size stays as given.
    images.drawSize = images.strip->GetImageSize();
  }
  images.strip = pUserImages;
}

// `images` is taken by value, so switching to the user images for this item does not change the
// caller's strip for later steps.
BOOL DrawImage(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& image, MenuItemImages images,
               const MenuRowState& state) {
  if (!item.m_bImage || item.GetImage() < 0) return FALSE;
  // Must come before the null test, since the user images can stand in for a menu without a strip.
  ChooseUserImages(item, images);
  if (images.strip == nullptr) return FALSE;
  // A user tool draws its own icon, so the strip needs no preparing; it still takes an image index
  // and a strip to get this far.
  if (CDovoUserTool* pTool = ButtonUserTool(item)) {
    pTool->DrawToolIcon(pDC, image);
    return TRUE;
  }
  // The caller has this strip prepared already, so it is drawn directly, at its own image size.
  if (images.strip == images.prepared) return DrawStripImage(pDC, item, image, *images.strip, CSize(0, 0), state);
  // Another strip is drawn in a scope of its own; ending it gives the
  // caller's strip back its drawing DCs.
  CDovoImageDrawRecord record;
  record.gray = state.disabled && state.grayDisabled;
  const BOOL faded = !state.highlight && CDovoVisualManager::GetInstance()->m_bFadeInactiveImage;
  if (!images.strip->PrepareDrawImage(record, images.drawSize, faded)) return FALSE;
  const BOOL drawn = DrawStripImage(pDC, item, image, *images.strip, images.drawSize, state);
  // Ends the scope whether or not the image was drawn, so a failed draw does not leave the strip
  // prepared.
  images.strip->EndDrawImage(record);
  return drawn;
}

// The frame a menu item belongs to: the top-level frame of its bar, or the
// main window for an item on no bar.
CFrameWnd* FrameOf(const CDovoToolbarMenuButton& item) {
  if (item.m_pWndParent != nullptr) return item.m_pWndParent->GetTopLevelFrame();
  return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

BOOL AskFrameToDraw(CDC* pDC, const CDovoToolbarMenuButton& item, const CRect& image) {
  CFrameWnd* frame = FrameOf(item);
  // The frame classes are tried one after another, each with its own handler. A null frame or one
  // of another class fails every cast and ends in FALSE.
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return mdiFrame->OnDrawMenuImage(pDC, &item, image);
  if (auto* plainFrame = dynamic_cast<CDovoFrameWnd*>(frame)) return plainFrame->OnDrawMenuImage(pDC, &item, image);
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return inPlace->OnDrawMenuImage(pDC, &item, image);
  if (auto* docInPlace = dynamic_cast<CDovoOleDocIPFrameWnd*>(frame)) {
    return docInPlace->OnDrawMenuImage(pDC, &item, image);
  }
  return FALSE;
}

void DrawFrame(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& frame, ButtonState state, BOOL marked) {
  const UINT style = item.m_nStyle;
  // The mark exists just for the border call. The whole style is put back afterwards, which also
  // undoes any style change made during that call.
  if (marked) item.m_nStyle |= TBBS_MARKED;
  CDovoVisualManager::GetInstance()->OnDrawMenuImageRectBorder(pDC, &item, frame, state);
  item.m_nStyle = style;
}

}  // namespace

MenuItemImageColumn DrawMenuItemImageColumn(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& row,
                                            MenuItemImages images, const MenuRowState& state) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  MenuItemImageColumn column = LayOutColumn(row, state.wholeRow);
  const BOOL checked = (item.m_nStyle & TBBS_CHECKED) != 0;
  const BOOL framesHighlight = state.highlight && state.paintState && !state.contentOnly;
  // An open document's window command shows the document's icon, whatever images the command has.
  const HICON documentIcon = CDovoFrameImpl::GetWindowListIcon(item.m_nID);
  // Skipped for a document icon, so that drawing it does not change the item's image flags.
  if (documentIcon == nullptr) ShowAvailableImage(item);

  const int saved = pDC->SaveDC();
  // Keeps the state fill, the image and the frame window's drawing inside the image area. The
  // borders and the check mark come after RestoreDC, because the frame can reach beyond that area
  // and would be cut off.
  pDC->IntersectClipRect(column.image);
  if (state.paintState && !state.contentOnly) item.DrawButtonState(pDC, column.frame, state.highlight, TRUE);
  if (documentIcon != nullptr) {
    CDovoToolbarMenuButton::DrawDocumentIcon(pDC, column.image, documentIcon);
    column.imageDrawn = TRUE;
  } else if (!IsCommandWithoutImage(item.m_nID)) {
    column.imageDrawn = DrawImage(pDC, item, column.image, images, state);
  }
  if (!column.imageDrawn || CDovoToolbarMenuButton::m_bAlwaysCallOwnerDraw) {
    // The frame window may be asked although an image is already there; its FALSE must not erase
    // that result, which decides about the check mark and glyph below.
    column.imageDrawn = AskFrameToDraw(pDC, item, column.image) || column.imageDrawn;
  }
  pDC->RestoreDC(saved);

  if (checked) {
    // A checked item gets the pressed border when states are painted, and the check mark itself
    // just when no image was drawn. The mark does not depend on paintState.
    if (state.paintState) {
      DrawFrame(pDC, item, column.frame, CDovoVisualManager::ButtonsIsPressed,
                state.highlight && pLook->m_bMarkHighlightedMenuCheck);
    }
    if (!column.imageDrawn) pLook->OnDrawMenuCheck(pDC, &item, column.frame, state.highlight, item.m_bRadio);
  } else if (column.imageDrawn && framesHighlight) {
    DrawFrame(pDC, item, column.frame, CDovoVisualManager::ButtonsIsHighlighted, FALSE);
  }

  // -1 skips the glyph when an image was drawn; a command without a glyph is skipped by the same
  // test.
  const int glyph = column.imageDrawn ? -1 : SysCommandGlyph(item.m_nID);
  if (glyph >= 0) {
    const int margin = pLook->GetMenuImageMargin();
    CRect rectGlyph = column.image;
    rectGlyph.InflateRect(1, 0);
    // Continuing the example, 2 to 20 widens to 1 to 21 and shrinks to 3 to 19, which leaves the
    // 16 pixels of an image.
    rectGlyph.DeflateRect(margin, margin);
    CDovoGlyphImages::DrawCentered(pDC, glyph, rectGlyph,
                                   state.disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
    column.systemGlyphDrawn = TRUE;
    // A checked item has had its border above; a highlight border here would paint over it.
    if (framesHighlight && !checked)
      DrawFrame(pDC, item, column.frame, CDovoVisualManager::ButtonsIsHighlighted, FALSE);
  }
  return column;
}
