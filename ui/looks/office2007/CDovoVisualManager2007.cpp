/*
 * Chooses, loads and drops the colour style of the Office 2007 look. SetStyle checks that the
 * style's resource exists, then SetResourceHandle stores the module and has the current look run
 * OnUpdateSystemColors, which resets the old colours and calls LoadStyle. The style number, module
 * and image prefix are static, so they can be set while another look is current and are picked up
 * when this one updates its colours. Two scope objects lend the module and the tone pair to the
 * tag reader for the length of a load.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoUILibraryEvents.h"

IMPLEMENT_SERIAL(CDovoVisualManager2007, CDovoVisualManager2003, 0xFFFF)

int CDovoVisualManager2007::m_nCurrentStyle = CDovoVisualManager2007::kBlue;
HINSTANCE CDovoVisualManager2007::m_hStyleModule = nullptr;
CString CDovoVisualManager2007::m_strImagePrefix;
COLORREF CDovoVisualManager2007::m_clrToneBase = CLR_NONE;
COLORREF CDovoVisualManager2007::m_clrToneTarget = CLR_NONE;

namespace {

const LPCTSTR kStyleResourceType = L"STYLE_XML";

BOOL IsOffice2007Look(const CDovoVisualManager* look) {
  return look != nullptr && look->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007));
}

// Back from suspension the style's resources are let go; the style chosen
// stays for the default look that is made anew.
void DropStyleOnResume() {
  // Read first, because CleanStyle puts the choice back to kBlue.
  const int style = CDovoVisualManager2007::GetStyle();
  CDovoVisualManager2007::CleanStyle();
  // CleanStyle left no module, so SetStyle does not take its early way out for an unchanged style
  // and loads again.
  if (CDovoVisualManager::GetDefaultManager() != nullptr) CDovoVisualManager2007::SetStyle(style);
}

// The comma expression registers the listener while the program's statics are set up; the flag
// itself only gives the call a place to run.
const bool resumeAdded = (DovoAddUILibraryListener(DovoUILibraryEvent::kResumeStyles, DropStyleOnResume), true);

// Makes the style module the resource module while a style loads.
class StyleModuleScope {
 public:
  StyleModuleScope() {
    // Without a module m_previous stays null, and the destructor leaves the resource handle alone.
    if (CDovoVisualManager2007::m_hStyleModule == nullptr) return;
    m_previous = AfxGetResourceHandle();
    AfxSetResourceHandle(CDovoVisualManager2007::m_hStyleModule);
  }
  ~StyleModuleScope() {
    if (m_previous != nullptr) AfxSetResourceHandle(m_previous);
  }
  StyleModuleScope(const StyleModuleScope&) = delete;
  StyleModuleScope& operator=(const StyleModuleScope&) = delete;

 private:
  HINSTANCE m_previous = nullptr;
};

// Lends the look's tone pair to the tag reader for one load.
class TonePairScope {
 public:
  TonePairScope() {
    CDovoTagManager::s_adaptBaseColor = CDovoVisualManager2007::m_clrToneBase;
    CDovoTagManager::s_adaptTargetColor = CDovoVisualManager2007::m_clrToneTarget;
  }
  ~TonePairScope() {
    // The pair goes back to CLR_NONE, not to earlier values, so an inner scope would end the outer
    // one's tones as well.
    CDovoTagManager::s_adaptBaseColor = CLR_NONE;
    CDovoTagManager::s_adaptTargetColor = CLR_NONE;
  }
  TonePairScope(const TonePairScope&) = delete;
  TonePairScope& operator=(const TonePairScope&) = delete;
};

}  // namespace

// The base constructor has run by now, so this keeps the shadow colour as the 2003 look left it.
CDovoVisualManager2007::CDovoVisualManager2007() : m_clrPopupShadowUnstyled(m_clrPopupShadow) {
  m_ptRibbonImageOffset = CPoint(0, -1);
}

// The style choice outlives the look; the module is not ours to free.
CDovoVisualManager2007::~CDovoVisualManager2007() {
  const int style = m_nCurrentStyle;
  CleanStyle();
  m_nCurrentStyle = style;
  // The style recoloured the glyph variants: emptied, all six are rebuilt
  // in their own colours on next use.
  CDovoGlyphImages::CleanUp();
}

BOOL CDovoVisualManager2007::SetStyle(int nStyle) {
  if (nStyle < kBlue || nStyle > kSilver) return FALSE;
  // With another look current the number is only stored, without checking that its resource
  // exists; OnUpdateSystemColors uses it later.
  if (!IsOffice2007Look(m_pCurrentManager)) {
    m_nCurrentStyle = nStyle;
    return TRUE;
  }
  // The same style with a module in place needs no reload. Handle values up to 32 do not count as
  // a module.
  if (nStyle == m_nCurrentStyle && reinterpret_cast<UINT_PTR>(m_hStyleModule) > 32) return TRUE;
  const HINSTANCE module = AfxGetResourceHandle();
  // Looked up before anything is cleaned, so a missing resource leaves the current style working.
  if (::FindResource(module, GetStyleResourceName(nStyle), kStyleResourceType) == nullptr) return FALSE;
  // Must come before the next two lines: it resets the style number, and it clears the module so
  // that SetResourceHandle sees a change even when the new style lives in the same module.
  CleanStyle();
  m_nCurrentStyle = nStyle;
  SetResourceHandle(module);
  return TRUE;
}

void CDovoVisualManager2007::SetResourceHandle(HINSTANCE hinstRes) {
  if (hinstRes == m_hStyleModule) return;
  m_hStyleModule = hinstRes;
  // The module is stored first, so OnUpdateSystemColors finds it set and does not call SetStyle
  // again.
  if (IsOffice2007Look(m_pCurrentManager)) m_pCurrentManager->OnUpdateSystemColors();
}

void CDovoVisualManager2007::CleanStyle() {
  m_hStyleModule = nullptr;
  m_nCurrentStyle = kBlue;
  m_strImagePrefix.Empty();
}

CString CDovoVisualManager2007::GetStyleResourceName(int nStyle) {
  static const LPCTSTR kColourWords[] = {L"BLUE_", L"BLACK_", L"AQUA_", L"SILVER_"};
  CString name;
  // A number outside the table yields the bare name without a colour word.
  if (nStyle >= 0 && nStyle < static_cast<int>(_countof(kColourWords))) name = kColourWords[nStyle];
  return name + L"IDX_ZAV_OFFICE2007_STYLE";
}

CString CDovoVisualManager2007::MakeResourceID(LPCTSTR lpszID) {
  return m_strImagePrefix.IsEmpty() ? CString(lpszID) : m_strImagePrefix + lpszID;
}

BOOL CDovoVisualManager2007::CanDrawImage() const {
  return dovoGlobalData.m_bitsPerPixel > 8 && !dovoGlobalData.m_highContrastBlack &&
         !dovoGlobalData.m_highContrastWhite && m_bLoaded;
}

void CDovoVisualManager2007::OnUpdateSystemColors() {
  // Runs ahead of every early return below, so nothing of the old style survives when no new one
  // may be loaded.
  ResetStyleColors();
  CDovoVisualManager2003::OnUpdateSystemColors();
  // Taken after the base has derived its colours and before the style can replace the shadow.
  m_clrPopupShadowUnstyled = m_clrPopupShadow;
  if (dovoGlobalData.m_isWin9x || !CDovoToolBarImages::IsAlphaBlendSupported() || dovoGlobalData.m_highContrastBlack ||
      dovoGlobalData.m_highContrastWhite || dovoGlobalData.m_bitsPerPixel <= 8) {
    return;
  }
  m_nMenuImageMargin = 1;
  // No module yet: SetStyle looks for the stored style in the current resource module.
  if (m_hStyleModule == nullptr) SetStyle(m_nCurrentStyle);
  // A style that parsed well can still be turned down here for a broken frame skin.
  if (LoadStyle(GetStyleResourceName(m_nCurrentStyle), 20)) m_bLoaded = m_bLoaded && HasFrameSkins();
}

BOOL CDovoVisualManager2007::LoadStyle(const CString& resourceName, int styleType) {
  const StyleModuleScope module;
  const TonePairScope tones;
  CDovoTagManager tm;
  if (!tm.LoadFromResource(resourceName, kStyleResourceType)) return FALSE;
  m_nType = styleType;
  CString style;
  // TRUE only says that the text was found; without a STYLE element the loaded flag stays as it
  // was.
  if (!tm.ExcludeTag(L"STYLE", style)) return TRUE;
  tm.SetBuffer(style);
  m_bLoaded = ParseStyleXML(tm);
  return TRUE;
}

// Frames are painted whole or not at all: a frame skin the style names but
// whose image is missing or broken leaves the style unloaded.
BOOL CDovoVisualManager2007::HasFrameSkins() {
  for (CDovoControlRenderer* skin : {&m_ctrlMainBorder, &m_ctrlMainBorderCaption}) {
    // A style that names no image for a frame passes; only a named image that gave no frames
    // fails.
    if (!skin->GetParams().m_imageName.IsEmpty() && skin->GetFrameCount() == 0) return FALSE;
  }
  return TRUE;
}

BOOL CDovoVisualManager2007::IsStatusBarCoversFrame() { return IsOwnerDrawCaption(); }

CBrush* CDovoVisualManager2007::GetGridCaptionBrush(CDovoGridCtrl* /*pGrid*/) {
  return m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd;
}

CBrush& CDovoVisualManager2007::GetDlgBackBrush(CWnd* /*pDlg*/) {
  return m_brDlgBackground.GetSafeHandle() != nullptr ? m_brDlgBackground : dovoGlobalData.m_brushBarFace;
}

void CDovoVisualManager2007::CContextCategory::CleanUp() {
  m_ctrlCaption.CleanUp();
  m_ctrlBack.CleanUp();
  m_ctrlTab.CleanUp();
  m_ctrlBtnDefault.CleanUp();
  // The cached bitmaps were drawn from the renderers cleaned above and would outlive them. The
  // text colours are left as they are.
  m_cacheBack.Clear();
  m_cacheBtnDefault.Clear();
}
