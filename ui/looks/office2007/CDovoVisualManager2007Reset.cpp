/*
 * Returns style members to their unstyled state: colours, tooltip and grid settings, renderers,
 * image strips, bitmap caches and GDI objects. ResetStyleColors runs the whole sequence, and the
 * other methods each handle one kind of member. Some colours get marker values and others usable
 * defaults, many of these taken from the global data at the time of the call. A style member added
 * to the class needs an entry in the matching list here, or its old content outlives the reset.
 */
#include <initializer_list>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

// Each address in the list is written through, so none may be null.
void SetAll(std::initializer_list<COLORREF*> colours, COLORREF value) {
  for (COLORREF* colour : colours) *colour = value;
}

// Taking the array by reference lets the compiler deduce N, so a change of the array's length
// needs no change here. A two-dimensional array has to be passed row by row.
template <size_t N>
void CleanAll(CDovoControlRenderer (&renderers)[N]) {
  for (CDovoControlRenderer& renderer : renderers) renderer.CleanUp();
}

template <size_t N>
void ClearAll(CDovoToolBarImages (&strips)[N]) {
  for (CDovoToolBarImages& strip : strips) strip.Clear();
}

template <size_t N>
void ClearAll(CDovoBitmapCache (&caches)[N]) {
  for (CDovoBitmapCache& cache : caches) cache.Clear();
}

}  // namespace

void CDovoVisualManager2007::ResetStyleColors() {
  ResetNoneColors();
  // These take CLR_DEFAULT, while the tab text colours are set to CLR_NONE in ResetNoneColors. The
  // two markers are different values, 0xFF000000 and 0xFFFFFFFF, so a test for one does not catch
  // the other.
  SetAll({&m_clrTab3DFace, &m_clrTab3DBlack, &m_clrTab3DDark, &m_clrTab3DDarkShadow, &m_clrTab3DLight,
          &m_clrTab3DHighlight, &m_clrTabFlatFace, &m_clrTabFlatBlack, &m_clrTabFlatDark, &m_clrTabFlatDarkShadow,
          &m_clrTabFlatLight, &m_clrTabFlatHighlight, &m_clrRibbonMainPanelBkgnd},
         CLR_DEFAULT);
  ResetFixedColors();
  // A screen the style cannot be drawn on keeps no colour of the style.
  m_clrPopupShadow = m_clrPopupShadowUnstyled;
  CleanRenderers();
  ClearStripsAndCaches();
  DeleteStyleGdiObjects();
  // Flag and parameters are reset together, so that no values from the former style stay behind a
  // cleared flag.
  m_bToolTipParams = FALSE;
  m_ToolTipParams = CDovoToolTipStyle();
  m_GridColors = CDovoGridColors();
  m_ActivateFlags.RemoveAll();
  m_pDrawingNcWnd = nullptr;
  // From here on OnSetWindowRegion, outside the fallback look, returns FALSE without shaping a
  // window.
  m_bLoaded = FALSE;
}

// CLR_NONE is 0xFFFFFFFF, and a value made by RGB keeps its top byte zero, so code can tell a
// colour that was not given from a real one, black included.
void CDovoVisualManager2007::ResetNoneColors() {
  SetAll({&m_clrEditBorder,
          &m_clrEditBorderDisabled,
          &m_clrEditBorderHighlighted,
          &m_clrEditSelection,
          &m_clrComboBorder,
          &m_clrComboBorderDisabled,
          &m_clrComboBorderPressed,
          &m_clrComboBorderHighlighted,
          &m_clrComboBtnStart,
          &m_clrComboBtnFinish,
          &m_clrComboBtnBorder,
          &m_clrComboBtnStartDisabled,
          &m_clrComboBtnFinishDisabled,
          &m_clrComboBtnBorderDisabled,
          &m_clrComboBtnStartPressed,
          &m_clrComboBtnFinishPressed,
          &m_clrComboBtnBorderPressed,
          &m_clrComboBtnStartHighlighted,
          &m_clrComboBtnFinishHighlighted,
          &m_clrComboBtnBorderHighlighted,
          &m_clrComboSelection,
          &m_clrMenuGroupText,
          &m_clrHeaderNormalText,
          &m_clrHeaderHighlightedText,
          &m_clrHeaderPressedText,
          &m_clrTabTextActive,
          &m_clrTabTextInactive,
          &m_clrTabTextHighlighted,
          &m_clrTab3DTextActive,
          &m_clrTab3DTextInactive,
          &m_clrTab3DTextHighlighted,
          &m_clrTabFlatTextActive,
          &m_clrTabFlatTextInactive,
          &m_clrTabFlatTextHighlighted,
          &m_clrRibbonCategoryTextActive,
          &m_clrRibbonKeyTipTextNormal,
          &m_clrRibbonKeyTipTextDisabled,
          &m_clrRibbonHyperlinkInactive,
          &m_clrRibbonHyperlinkActive,
          &m_clrRibbonStatusbarHyperlinkInactive,
          &m_clrRibbonStatusbarHyperlinkActive,
          &m_clrDlgBackground,
          &m_clrDlgButtonsArea,
          &m_clrAppCaptionActiveStart,
          &m_clrAppCaptionActiveFinish},
         CLR_NONE);
}

// The planner colours here are also targets of ParseStyleXMLPlanner, so a reset has to run before
// the style is parsed, not after, or it would overwrite what was read.
void CDovoVisualManager2007::ResetFixedColors() {
  // The index order is the one ParseStyleXMLPlanner writes: start and finish of Caption1, then
  // start and finish of Caption2.
  m_clrPlannerTodayCaptionGradient[0] = RGB(247, 208, 112);
  m_clrPlannerTodayCaptionGradient[1] = RGB(251, 230, 148);
  m_clrPlannerTodayCaptionGradient[2] = RGB(239, 155, 30);
  m_clrPlannerTodayCaptionGradient[3] = RGB(250, 224, 139);
  m_clrPlannerTodayBorder = RGB(238, 147, 17);
  // Taken from the global data as it is now: a later change of those globals shows up here only
  // after another reset.
  m_clrPlannerNcArea = dovoGlobalData.m_colorFace;
  m_clrPlannerNcLine = dovoGlobalData.m_colorShadow;
  m_clrPlannerNcText = dovoGlobalData.m_colorBtnText;
  m_clrCaptionBarText = dovoGlobalData.m_colorWindow;
  // Copies the value set just above, so the order of the two matters.
  m_clrCaptionBarTextMessage = m_clrCaptionBarText;
  m_clrGridLeftOffset = dovoGlobalData.m_colorBarFace;
  SetAll({&m_clrCalculatorBtnText, &m_clrCalculatorBtnTextExtended, &m_clrCalculatorBtnTextUser},
         dovoGlobalData.m_colorFace);
}

// Handles single renderers, arrays and arrays of arrays in turn. SkinHasImage is asked about some
// of these before drawing, so a renderer left out here could keep a former style's skin in use.
void CDovoVisualManager2007::CleanRenderers() {
  // The loop runs over pointers because a list of plain objects would hold copies, and cleaning a
  // copy would leave the member as it was.
  for (CDovoControlRenderer* renderer : {&m_ctrlStatusBarBack,
                                         &m_ctrlStatusBarBackExt,
                                         &m_ctrlComboBoxBtn,
                                         &m_ctrlMainBorder,
                                         &m_ctrlMDIChildBorder,
                                         &m_ctrlDialogBorder,
                                         &m_ctrlMainBorderCaption,
                                         &m_ctrlMainBorderAppCaption,
                                         &m_ctrlPopupBorder,
                                         &m_ctrlPopupResizeBar,
                                         &m_ctrlMenuBarBtn,
                                         &m_ctrlMenuItemBack,
                                         &m_ctrlMenuItemShowAll,
                                         &m_ctrlMenuButtonBorder,
                                         &m_ctrlToolBarBtn,
                                         &m_ctrlTaskScrollBtn,
                                         &m_ctrlOutlookWndBar,
                                         &m_ctrlOutlookWndPageBtn,
                                         &m_ctrlOutlookSplitter,
                                         &m_ctrlRibbonCaptionQA,
                                         &m_ctrlRibbonCaptionQA_Glass,
                                         &m_ctrlRibbonCategoryBack,
                                         &m_ctrlRibbonCategoryTab,
                                         &m_ctrlRibbonCategoryTabSep,
                                         &m_ctrlRibbonPanelBack_T,
                                         &m_ctrlRibbonPanelBack_B,
                                         &m_ctrlRibbonPanelQAT,
                                         &m_ctrlRibbonMainPanel,
                                         &m_ctrlRibbonMainPanelBorder,
                                         &m_ctrlRibbonBtnMainPanel,
                                         &m_ctrlRibbonBtnGroup_S,
                                         &m_ctrlRibbonBtnGroup_F,
                                         &m_ctrlRibbonBtnGroup_M,
                                         &m_ctrlRibbonBtnGroup_L,
                                         &m_ctrlRibbonBtnLaunch,
                                         &m_ctrlRibbonBtnMain,
                                         &m_ctrlRibbonBtnDefault,
                                         &m_ctrlRibbonBtnDefaultIcon,
                                         &m_ctrlRibbonBtnDefaultQATIcon,
                                         &m_ctrlRibbonBtnDefaultQAT,
                                         &m_ctrlRibbonBtnCheck,
                                         &m_ctrlRibbonBtnRadio,
                                         &m_ctrlRibbonBtnPush,
                                         &m_ctrlRibbonBtnGroup,
                                         &m_ctrlRibbonBtnStatusPane,
                                         &m_ctrlRibbonSliderThumb,
                                         &m_ctrlRibbonSliderBtnPlus,
                                         &m_ctrlRibbonSliderBtnMinus,
                                         &m_ctrlRibbonProgressBack,
                                         &m_ctrlRibbonProgressNormal,
                                         &m_ctrlRibbonProgressNormalExt,
                                         &m_ctrlRibbonProgressInfinity,
                                         &m_ctrlRibbonProgressBackV,
                                         &m_ctrlRibbonProgressNormalV,
                                         &m_ctrlRibbonProgressNormalExtV,
                                         &m_ctrlRibbonProgressInfinityV,
                                         &m_ctrlRibbonBorder_QAT,
                                         &m_ctrlRibbonBorder_Floaty,
                                         &m_ctrlRibbonBorder_Panel,
                                         &m_ctrlRibbonKeyTip,
                                         &m_ctrlRibbonComboBoxBtn,
                                         &m_ctrlRibbonContextPanelBack_T,
                                         &m_ctrlRibbonContextPanelBack_B,
                                         &m_ctrlRibbonContextSeparator,
                                         &m_ctrlCalculatorBtn}) {
    renderer->CleanUp();
  }
  CleanAll(m_ctrlSysBtnBack);
  CleanAll(m_ctrlSysBtnBackClose);
  CleanAll(m_ctrlMenuHighlighted);
  CleanAll(m_ctrlMenuScrollBtn);
  CleanAll(m_ctrlTab3D);
  CleanAll(m_ctrlTabFlat);
  // CleanAll accepts one dimension, so the loop passes each orientation's row by itself: four
  // members with two rows each make eight calls.
  for (int orientation = 0; orientation < 2; ++orientation) {
    CleanAll(m_ctrlScrollBar_Back[orientation]);
    CleanAll(m_ctrlScrollBar_Item[orientation]);
    CleanAll(m_ctrlScrollBar_ThumbBack[orientation]);
    CleanAll(m_ctrlScrollBar_ThumbIcon[orientation]);
  }
  CleanAll(m_ctrlSliderThumb);
  CleanAll(m_ctrlRibbonCategoryBtnPage);
  CleanAll(m_ctrlRibbonBtnGroupMenu_F);
  CleanAll(m_ctrlRibbonBtnGroupMenu_M);
  CleanAll(m_ctrlRibbonBtnGroupMenu_L);
  CleanAll(m_ctrlRibbonBtn);
  CleanAll(m_ctrlRibbonBtnMenuH);
  CleanAll(m_ctrlRibbonBtnMenuV);
  CleanAll(m_ctrlRibbonBtnPalette);
  CleanAll(m_ctrlRibbonSliderThumbA);
  for (CContextCategory& category : m_ctrlRibbonContextCategory) category.CleanUp();
}

// Emptying the strips also affects which look draws: StylePins and OnDrawTearOffCaption both go
// back to the 2003 look when GetCount is 0. Caches go in the same pass, since a bitmap kept from
// the former style could otherwise be drawn again.
void CDovoVisualManager2007::ClearStripsAndCaches() {
  for (CDovoToolBarImages* strip :
       {&m_imgToolBarGripper, &m_imgToolBarTear, &m_imgStatusBarPaneBorder, &m_imgStatusBarSizeBox,
        &m_imgPopupResizeBarIconHV, &m_imgPopupResizeBarIconHVT, &m_imgPopupResizeBarIconV, &m_imgMenuItemMarkerC,
        &m_imgMenuItemMarkerR, &m_imgMenuItemPin, &m_RibbonPanelSeparator, &m_RibbonBtnLaunchIcon,
        &m_RibbonBtnDefaultImage}) {
    strip->Clear();
  }
  ClearAll(m_imgSysBtnClose);
  ClearAll(m_imgSysBtnRestore);
  ClearAll(m_imgSysBtnMaximize);
  ClearAll(m_imgSysBtnMinimize);
  ClearAll(m_imgSysBtnHelp);
  for (CDovoBitmapCache* cache :
       {&m_cacheRibbonContextPanelBack_T, &m_cacheRibbonContextPanelBack_B, &m_cacheRibbonCategoryBack,
        &m_cacheRibbonPanelBack_T, &m_cacheRibbonPanelBack_B, &m_cacheRibbonBtnDefault, &m_cacheRibbonBtnGroup_S,
        &m_cacheRibbonBtnGroup_F, &m_cacheRibbonBtnGroup_M, &m_cacheRibbonBtnGroup_L}) {
    cache->Clear();
  }
  ClearAll(m_cacheRibbonBtnGroupMenu_F);
  ClearAll(m_cacheRibbonBtnGroupMenu_M);
  ClearAll(m_cacheRibbonBtnGroupMenu_L);
}

// m_brPlannerWork is absent from the list, in keeping with the rule that views may hold its
// handle.
void CDovoVisualManager2007::DeleteStyleGdiObjects() {
  // The element type is written out because a list that mixes brushes, pens and a font has no
  // single type to deduce. DeleteObject works on the handle kept in CGdiObject, and an object
  // without a handle is passed over.
  for (CGdiObject* object : std::initializer_list<CGdiObject*>{
           &m_brMainClientArea, &m_fontCaption, &m_penSeparator2, &m_brMenuGroupBackground,
           &m_penToolBarBottomLineLight, &m_penTabFlatInner[0], &m_penTabFlatInner[1], &m_penTabFlatOuter[0],
           &m_penTabFlatOuter[1], &m_brRibbonMainPanelBkgnd, &m_brDlgBackground, &m_brBarShadow}) {
    object->DeleteObject();
  }
  // This pen is made again at once, in the current bar shadow colour. The deletion has to come
  // first, because CreatePen expects an object that holds no handle.
  m_penGridSeparator.DeleteObject();
  m_penGridSeparator.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBarShadow);
}
