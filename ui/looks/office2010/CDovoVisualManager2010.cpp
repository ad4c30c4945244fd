/*
 * Selects, loads and drops the styles of the 2010 look. SetStyle stores the number and hands the
 * module to SetResourceHandle, which makes the current look run OnUpdateSystemColors; that clears
 * the old skins and loads the style resource. The style number and module are static, so they are
 * shared by the class and not held per look.
 */
#include "ui/looks/office2010/CDovoVisualManager2010.h"

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoVisualManager2010, CDovoVisualManager2007)

int CDovoVisualManager2010::m_nStyle2010 = CDovoVisualManager2010::kSilver;

namespace {

const LPCTSTR kStyleResourceType = L"STYLE_XML";

BOOL IsOffice2010Look(const CDovoVisualManager* look) {
  return look != nullptr && look->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2010));
}

}  // namespace

void CDovoVisualManager2010::ContextCategoryParts::CleanUp() {
  m_ctrlSeparator.CleanUp();
  m_ctrlPanel.CleanUp();
  m_ctrlTabGlow.CleanUp();
  m_cachePanel.Clear();
}

CDovoVisualManager2010::CDovoVisualManager2010() { m_bScenicPanelCaptionText = FALSE; }

// Both style choices outlive the look; the module and the prefix do not.
CDovoVisualManager2010::~CDovoVisualManager2010() {
  // CleanStyle sets the 2010 style back to silver, so the numbers are read before it runs.
  const int style2007 = CDovoVisualManager2007::GetStyle();
  const int style2010 = m_nStyle2010;
  CleanStyle();
  m_nCurrentStyle = style2007;
  m_nStyle2010 = style2010;
}

// Style 0 gives BLUE_IDX_ZAV_OFFICE2010_STYLE; a number outside 0 to 2 gives the name without a
// colour word.
CString CDovoVisualManager2010::GetStyleResourceName(int nStyle) {
  static const LPCTSTR kColourWords[] = {L"BLUE_", L"SILVER_", L"BLACK_"};
  CString name;
  if (nStyle >= 0 && nStyle < static_cast<int>(_countof(kColourWords))) name = kColourWords[nStyle];
  return name + L"IDX_ZAV_OFFICE2010_STYLE";
}

BOOL CDovoVisualManager2010::SetStyle(int nStyle) {
  // While another look is current the number is only remembered, without checking that its
  // resource exists.
  if (!IsOffice2010Look(m_pCurrentManager)) {
    m_nStyle2010 = nStyle;
    return TRUE;
  }
  if (nStyle == m_nStyle2010 && reinterpret_cast<UINT_PTR>(m_hStyleModule) > 32) return TRUE;
  const HINSTANCE module = AfxGetResourceHandle();
  // Looked up before anything is dropped, so a missing resource leaves the present style in force.
  if (::FindResource(module, GetStyleResourceName(nStyle), kStyleResourceType) == nullptr) return FALSE;
  // Must precede the assignment below, because it resets the number to silver.
  CleanStyle();
  m_nStyle2010 = nStyle;
  SetResourceHandle(module);
  return TRUE;
}

void CDovoVisualManager2010::CleanStyle() {
  CDovoVisualManager2007::CleanStyle();
  m_nStyle2010 = kSilver;
}

void CDovoVisualManager2010::SetResourceHandle(HINSTANCE hinstRes) {
  if (hinstRes == m_hStyleModule) return;
  m_hStyleModule = hinstRes;
  if (IsOffice2010Look(m_pCurrentManager)) m_pCurrentManager->OnUpdateSystemColors();
}

void CDovoVisualManager2010::OnUpdateSystemColors() {
  ResetStyleColors();
  CDovoVisualManager2003::OnUpdateSystemColors();
  const CDovoGlobalData& global = dovoGlobalData;
  if (global.m_isWin9x || !global.m_isWin2000Plus || global.m_bitsPerPixel <= 8 || global.IsHighContrast()) return;
  m_nMenuImageMargin = 1;
  // When this look is current, SetStyle leads back into this method through SetResourceHandle. The
  // module is set by then, so the nested call does not come here again.
  if (m_hStyleModule == nullptr) SetStyle(m_nStyle2010);
  if (!LoadStyle(GetStyleResourceName(m_nStyle2010), 30)) return;
  RemakeBrush(m_brListControlFill, m_clrToolBarGradientLight);
  m_clrBarShadowCopy = global.m_colorBarShadow;
}

BOOL CDovoVisualManager2010::ParseStyleXMLVersion(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  int number = 0;
  // A missing NUMBER leaves 0, which is refused like a wrong version.
  tm.ReadInt(L"NUMBER", number);
  if (number != 2010) return FALSE;
  // A one-digit type is stored in tens: 3 becomes 30, while 30 stays 30.
  if (tm.ReadInt(L"TYPE", m_nType) && m_nType < 10) m_nType *= 10;
  CString prefix;
  if (tm.ExcludeTag(L"ID_PREFIX", prefix)) {
    prefix.Trim();
    m_strImagePrefix = prefix;
  }
  return TRUE;
}

// Runs at the start of OnUpdateSystemColors, so the old skins are gone even if that method returns
// before loading a style.
void CDovoVisualManager2010::ResetStyleColors() {
  for (CDovoControlRenderer* renderer : {&m_ctrlRibbonCategoryTabFrame, &m_ctrlRibbonPanelBack}) renderer->CleanUp();
  m_RibbonBtnMinimizeIcon.Clear();
  for (CDovoControlRenderer* renderer :
       {&m_ctrlRibbonBtnGroupSeparator, &m_ctrlRibbonBsPanelBack, &m_ctrlRibbonBsBtnNormal, &m_ctrlRibbonBsBtnView}) {
    renderer->CleanUp();
  }
  for (CDovoToolBarImages* strip :
       {&m_RibbonBsBtnViewIcon, &m_RibbonBsListIcon, &m_RibbonBsSeparatorHorz, &m_RibbonBsSeparatorVert}) {
    strip->Clear();
  }
  m_ctrlRibbonBsBtnPush.CleanUp();
  m_ctrlOutlookSplitter.CleanUp();
  for (ContextCategoryParts& parts : m_ctrlRibbonContextParts) parts.CleanUp();
  m_cacheRibbonPanelBack.Clear();
  for (CDovoControlRenderer& copy : m_ctrlRibbonBtnMainColored) copy.CleanUp();
  CDovoVisualManager2007::ResetStyleColors();
}
