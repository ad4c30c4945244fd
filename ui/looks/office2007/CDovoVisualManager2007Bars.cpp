/*
 * Loads the bar sections of a style's XML into the colours, brushes, pens and skins that the
 * drawing methods use. ParseStyleXMLBars walks a table of sections and hands the text of each one
 * it finds to its reader. Many readers first copy a fallback from an earlier section and then let
 * the XML overwrite it, so the order of sections and of lines decides the result. They count on
 * ReadColor leaving its target alone when an entry is missing.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

using BarsReader = void (CDovoVisualManager2007::*)(CDovoTagManager&);

}  // namespace

BOOL CDovoVisualManager2007::ParseStyleXMLBars(const CString& strItem) {
  // Only empty input fails; text in which no section is found still returns TRUE.
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  // Keep this order: the toolbar copies from the default section, the menu bar from the toolbar,
  // and the status bar from the menu bar.
  static const struct {
    LPCTSTR name;
    BarsReader reader;
  } kSections[] = {{L"DEFAULT", &CDovoVisualManager2007::ReadBarsDefault},
                   {L"TOOLBAR", &CDovoVisualManager2007::ReadBarsToolBar},
                   {L"MENUBAR", &CDovoVisualManager2007::ReadBarsMenuBar},
                   {L"POPUPBAR", &CDovoVisualManager2007::ReadBarsPopupBar},
                   {L"STATUSBAR", &CDovoVisualManager2007::ReadBarsStatusBar},
                   {L"CAPTIONBAR", &CDovoVisualManager2007::ReadBarsCaptionBar},
                   {L"SCROLLBAR", &CDovoVisualManager2007::ReadBarsScrollBar}};
  for (const auto& section : kSections) {
    CString text;
    // A missing section skips its reader altogether, so the fallback copies are not made either
    // and its members keep their earlier values.
    if (!tm.ExcludeTag(section.name, text)) continue;
    CDovoTagManager item(text);
    (this->*section.reader)(item);
  }
  return TRUE;
}

void CDovoVisualManager2007::ReadBarsDefault(CDovoTagManager& tm) {
  // Both brushes share this colour and are remade only when the style supplies it.
  if (tm.ReadColor(L"Bkgnd", m_clrBarBkgnd)) {
    RemakeBrush(m_brBarBkgnd, m_clrBarBkgnd);
    RemakeBrush(m_brMenuConnect, m_clrBarBkgnd);
  }
  tm.ReadColor(L"GradientLight", m_clrBarGradientLight);
  // The dark end starts as a copy of the light one, so a style that names only GradientLight gets
  // a flat fill.
  m_clrBarGradientDark = m_clrBarGradientLight;
  tm.ReadColor(L"GradientDark", m_clrBarGradientDark);
}

void CDovoVisualManager2007::ReadBarsToolBar(CDovoTagManager& tm) {
  m_clrToolBarGradientLight = m_clrBarGradientLight;
  m_clrToolBarGradientDark = m_clrBarGradientDark;
  // This mix uses the default section's gradient, because the toolbar's own colours are read only
  // afterwards. Moving it down would change the highlight.
  m_clrToolBarImageHighlight =
      CDovoDrawManager::SmartMixColors(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 1.0, 1, 1);
  tm.ReadColor(L"GradientLight", m_clrToolBarGradientLight);
  tm.ReadColor(L"GradientDark", m_clrToolBarGradientDark);
  // Each vertical colour copies its horizontal partner after that has been read, so a style may
  // name just the horizontal pair.
  m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
  tm.ReadColor(L"GradientVertLight", m_clrToolBarGradientVertLight);
  m_clrToolBarGradientVertDark = m_clrToolBarGradientDark;
  tm.ReadColor(L"GradientVertDark", m_clrToolBarGradientVertDark);
  tm.ReadColor(L"CustomizeButtonGradientLight", m_clrCustomizeButtonGradientLight);
  tm.ReadColor(L"CustomizeButtonGradientDark", m_clrCustomizeButtonGradientDark);
  tm.ReadToolBarImages(L"GRIPPER", m_imgToolBarGripper, MakeResourceID(L"GRIPPER"));
  tm.ReadToolBarImages(L"TEAR", m_imgToolBarTear, MakeResourceID(L"TEAR"));
  tm.ReadControlRenderer(L"BUTTON", m_ctrlToolBarBtn, MakeResourceID(L"TB_BTN"));
  m_clrToolBarBtnText = dovoGlobalData.m_colorBarText;
  // The copy is taken before TextNormal is read. A style that sets only TextNormal therefore
  // leaves highlighted text in the system's bar text colour.
  m_clrToolBarBtnTextHighlighted = m_clrToolBarBtnText;
  tm.ReadColor(L"TextNormal", m_clrToolBarBtnText);
  tm.ReadColor(L"TextHighlighted", m_clrToolBarBtnTextHighlighted);
  // The disabled colour has no fallback here and keeps its earlier value if the entry is missing.
  tm.ReadColor(L"TextDisabled", m_clrToolBarBtnTextDisabled);
  if (tm.ReadColor(L"BottomLineColor", m_clrToolBarBottomLine)) {
    RemakePen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
  }
  // Unlike the pen above, these two are remade on each read, from whatever bottom line colour is
  // then held. OnDrawSeparator draws with both.
  RemakePen(m_penToolBarBottomLineLight,
            CDovoDrawManager::MixColorsPercent(m_clrToolBarBottomLine, RGB(255, 255, 255), 95));
  RemakePen(m_penSeparatorLight, RGB(255, 255, 255));
}

void CDovoVisualManager2007::ReadBarsMenuBar(CDovoTagManager& tm) {
  m_clrMenuBarGradientLight = m_clrToolBarGradientLight;
  m_clrMenuBarGradientDark = m_clrToolBarGradientDark;
  tm.ReadColor(L"GradientLight", m_clrMenuBarGradientLight);
  tm.ReadColor(L"GradientDark", m_clrMenuBarGradientDark);
  // The vertical pair follows the menu bar's own horizontal colours, not the toolbar's vertical
  // ones.
  m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
  m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
  tm.ReadColor(L"GradientVertLight", m_clrMenuBarGradientVertLight);
  tm.ReadColor(L"GradientVertDark", m_clrMenuBarGradientVertDark);
  m_clrMenuBarBtnText = m_clrToolBarBtnText;
  m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
  m_clrMenuBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;
  tm.ReadColor(L"TextNormal", m_clrMenuBarBtnText);
  tm.ReadColor(L"TextHighlighted", m_clrMenuBarBtnTextHighlighted);
  tm.ReadColor(L"TextDisabled", m_clrMenuBarBtnTextDisabled);
  tm.ReadControlRenderer(L"BUTTON", m_ctrlMenuBarBtn, MakeResourceID(L"MB_BTN"));
}

void CDovoVisualManager2007::ReadBarsPopupBar(CDovoTagManager& tm) {
  tm.ReadControlRenderer(L"BORDER", m_ctrlPopupBorder, MakeResourceID(L"POPMENU_BRD"));
  CString text;
  // The border is read in any case, while the resize bar's skin and icons need the nested
  // RESIZEBAR section.
  if (!tm.ExcludeTag(L"RESIZEBAR", text)) return;
  CDovoTagManager bar(text);
  bar.ReadControlRenderer(L"BACK", m_ctrlPopupResizeBar, MakeResourceID(L"POPMENU_RSB"));
  bar.ReadToolBarImages(L"ICON_HV", m_imgPopupResizeBarIconHV, MakeResourceID(L"POPMENU_RSB_ICON_HV"));
  bar.ReadToolBarImages(L"ICON_HVT", m_imgPopupResizeBarIconHVT, MakeResourceID(L"POPMENU_RSB_ICON_HVT"));
  bar.ReadToolBarImages(L"ICON_V", m_imgPopupResizeBarIconV, MakeResourceID(L"POPMENU_RSB_ICON_V"));
}

void CDovoVisualManager2007::ReadBarsStatusBar(CDovoTagManager& tm) {
  tm.ReadControlRenderer(L"BACK", m_ctrlStatusBarBack, MakeResourceID(L"SB_BACK"));
  tm.ReadControlRenderer(L"BACK_EXT", m_ctrlStatusBarBackExt, MakeResourceID(L"SB_BACK_EXT"));
  tm.ReadToolBarImages(L"PANEBORDER", m_imgStatusBarPaneBorder, MakeResourceID(L"SB_PANEBRD"));
  tm.ReadToolBarImages(L"SIZEBOX", m_imgStatusBarSizeBox, MakeResourceID(L"SB_SIZEBOX"));
  m_clrStatusBarText = m_clrMenuBarBtnText;
  m_clrStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
  // The extended area's disabled text also starts from the menu bar's colour, so setting
  // TextDisabled alone does not change it.
  m_clrExtendedStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
  tm.ReadColor(L"TextNormal", m_clrStatusBarText);
  tm.ReadColor(L"TextDisabled", m_clrStatusBarTextDisabled);
  tm.ReadColor(L"TextExtendedDisabled", m_clrExtendedStatusBarTextDisabled);
}

void CDovoVisualManager2007::ReadBarsCaptionBar(CDovoTagManager& tm) {
  tm.ReadColor(L"GradientLight", m_clrCaptionBarGradientLight);
  tm.ReadColor(L"GradientDark", m_clrCaptionBarGradientDark);
  tm.ReadColor(L"TextNormal", m_clrCaptionBarText);
  // Copied after TextNormal is read, so message text follows the style's normal text unless
  // TextMessage is given.
  m_clrCaptionBarTextMessage = m_clrCaptionBarText;
  tm.ReadColor(L"TextMessage", m_clrCaptionBarTextMessage);
}

void CDovoVisualManager2007::ReadBarsScrollBar(CDovoTagManager& tm) {
  static const LPCTSTR kOrientations[2] = {L"HORZ", L"VERT"};
  static const LPCTSTR kLetters[2] = {L"H", L"V"};
  for (int orientation = 0; orientation < 2; ++orientation) {
    CString text;
    if (!tm.ExcludeTag(kOrientations[orientation], text)) continue;
    CDovoTagManager bar(text);
    // The XML key and the resource name share one ending. For VERT and the second style,
    // THUMB_BACK_2 is read with the resource SB_V_THUMB_BACK_2.
    const CString prefix = CString(L"SB_") + kLetters[orientation] + L"_";
    for (int style = 0; style < 2; ++style) {
      const CString number = style == 0 ? L"1" : L"2";
      // The table holds references to the renderers of this orientation and style, so it must be
      // rebuilt on each pass and cannot be static.
      const struct {
        LPCTSTR key;
        CDovoControlRenderer& renderer;
      } parts[] = {{L"BACK_", m_ctrlScrollBar_Back[orientation][style]},
                   {L"ITEM_", m_ctrlScrollBar_Item[orientation][style]},
                   {L"THUMB_BACK_", m_ctrlScrollBar_ThumbBack[orientation][style]},
                   {L"THUMB_ICON_", m_ctrlScrollBar_ThumbIcon[orientation][style]}};
      for (const auto& part : parts) {
        const CString key = part.key + number;
        bar.ReadControlRenderer(key, part.renderer, MakeResourceID(prefix + key));
      }
    }
  }
}
