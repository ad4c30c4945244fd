/*
 * Reads the menu part of a style into colours, pens, brushes, skins and glyph strips, then sets
 * the colours of the shared menu glyphs. Pens and brushes are rebuilt together with the colours
 * they are made from, so the two stay in step. ReadMenuGlyphColors runs last because it starts
 * from the menu text colour read just before it.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::ParseStyleXMLMenu(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  if (tm.ReadColor(L"Light", m_clrMenuLight)) RemakeBrush(m_brMenuLight, m_clrMenuLight);
  // CLR_DEFAULT marks the colour as not given. ParseStyleXML replaces it with the bar background
  // after the BARS section and makes the brush there, so none is made here.
  m_clrMenuRarelyUsed = CLR_DEFAULT;
  tm.ReadColor(L"Rarely", m_clrMenuRarelyUsed);
  tm.ReadColor(L"Border", m_clrMenuBorder);
  if (tm.ReadColor(L"Separator1", m_clrSeparator1)) RemakePen(m_penSeparator, m_clrSeparator1);
  if (tm.ReadColor(L"Separator2", m_clrSeparator2)) RemakePen(m_penSeparator2, m_clrSeparator2);
  // This colour is kept in the brush alone. If the tag is missing, the brush is not touched, and
  // OnDrawMenuLabel uses the bar background when no brush exists.
  COLORREF groupBackground = CLR_NONE;
  if (tm.ReadColor(L"GroupBackground", groupBackground)) RemakeBrush(m_brMenuGroupBackground, groupBackground);
  tm.ReadColor(L"GroupText", m_clrMenuGroupText);
  if (tm.ReadColor(L"ItemBorder", m_clrHighlightBorder)) RemakePen(m_penHighlightBorder, m_clrHighlightBorder);
  tm.ReadInt(L"BorderSize", m_nMenuImageMargin);
  tm.ReadControlRenderer(L"ItemBack", m_ctrlMenuItemBack, MakeResourceID(L"MENU_ITEM_BACK"));
  tm.ReadToolBarImages(L"ItemCheck", m_imgMenuItemMarkerC, MakeResourceID(L"MENU_ITEM_MARKER_C"));
  tm.ReadToolBarImages(L"ItemRadio", m_imgMenuItemMarkerR, MakeResourceID(L"MENU_ITEM_MARKER_R"));
  tm.ReadToolBarImages(L"ItemPin", m_imgMenuItemPin, MakeResourceID(L"MENU_ITEM_PIN"));
  tm.ReadControlRenderer(L"ItemShowAll", m_ctrlMenuItemShowAll, MakeResourceID(L"MENU_ITEM_SHOWALL"));
  tm.ReadControlRenderer(L"Highlighted", m_ctrlMenuHighlighted[0], MakeResourceID(L"MENU_BTN"));
  tm.ReadControlRenderer(L"HighlightedDisabled", m_ctrlMenuHighlighted[1], MakeResourceID(L"MENU_BTN_DISABLED"));
  tm.ReadControlRenderer(L"ButtonBorder", m_ctrlMenuButtonBorder, MakeResourceID(L"MENU_BTN_V_SEPARATOR"));
  tm.ReadControlRenderer(L"ScrollBtn_T", m_ctrlMenuScrollBtn[0], MakeResourceID(L"MENU_BTN_SCROLL_T"));
  tm.ReadControlRenderer(L"ScrollBtn_B", m_ctrlMenuScrollBtn[1], MakeResourceID(L"MENU_BTN_SCROLL_B"));
  tm.ReadColor(L"TextNormal", m_clrMenuText);
  tm.ReadColor(L"TextHighlighted", m_clrMenuTextHighlighted);
  tm.ReadColor(L"TextDisabled", m_clrMenuTextDisabled);
  ReadMenuGlyphColors(tm);
  return TRUE;
}

// One working colour carries over from key to key, so a missing Black2
// repeats Black.
void CDovoVisualManager2007::ReadMenuGlyphColors(CDovoTagManager& tm) {
  COLORREF colour = m_clrMenuText;
  CString colours;
  // Without a COLORS block, the base and black variants share one colour: ImagesColor if given,
  // otherwise the menu text. The other shades are not set on this path.
  if (!tm.ExcludeTag(L"COLORS", colours)) {
    tm.ReadColor(L"ImagesColor", colour);
    CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kBase, colour);
    CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kBlack, colour);
    return;
  }
  CDovoTagManager item(colours);
  // Black sets the base variant and Black2 the black one. With Black red and Black2 blue, kBase is
  // red and kBlack is blue.
  item.ReadColor(L"Black", colour);
  CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kBase, colour);
  item.ReadColor(L"Black2", colour);
  CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kBlack, colour);
  static const struct {
    LPCTSTR key;
    int variant;
  } kShades[] = {{L"Gray", CDovoGlyphImages::kGray},
                 {L"LtGray", CDovoGlyphImages::kLightGray},
                 {L"White", CDovoGlyphImages::kWhite},
                 {L"DkGray", CDovoGlyphImages::kDarkGray}};
  for (const auto& shade : kShades) {
    // A shade is set only when its own key was read, so a missing Gray doesn't take over the
    // colour of the key before it.
    if (item.ReadColor(shade.key, colour)) CDovoGlyphImages::SetVariantColor(shade.variant, colour);
  }
}
