#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CDovoPropertySheet, CPropertySheet)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

constexpr UINT kBackGlyphs16Bitmap = 17112;

}  // namespace

CDovoPropertySheet::CDovoPropertySheet() = default;

CDovoPropertySheet::CDovoPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CDovoPropertySheet::CDovoPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

void CDovoPropertySheet::SetLook(PropSheetLook look, int navigationWidth, BOOL allowGlass) {
  m_look = look;
  m_navigationWidth = navigationWidth;
  m_allowGlass = allowGlass;
  if (look == PropSheetLook_Wizard || look == PropSheetLook_WizardOnGlass) m_psh.dwFlags |= PSH_WIZARD;
  if (look != PropSheetLook_Tabs) EnableStackedTabs(FALSE);
  if (look == PropSheetLook_WizardOnGlass) {
    // The back button draws itself from the glyphs.
    m_Impl.m_lstNonSubclassedItems.AddTail(ID_WIZBACK);
    PrepareBackGlyphs();
  }
}

BOOL CDovoPropertySheet::IsLargeDisplay() {
  const double scale = dovoGlobalData.m_dpiScale > 0 ? dovoGlobalData.m_dpiScale : 1.0;
  const BOOL highContrast = dovoGlobalData.IsHighContrast();
  return scale >= 1.2 && dovoGlobalData.m_bitsPerPixel > 8 && !highContrast;
}

void CDovoPropertySheet::PrepareBackGlyphs() {
  CDovoLocalResource libraryResources;
  const BOOL large = IsLargeDisplay();
  const CSize glyph = large ? CSize(32, 32) : CSize(25, 25);
  m_backGlyphs.SetImageSize(glyph);
  m_backGlyphs16.SetImageSize(glyph);
  m_backGlyphs16.Load(kBackGlyphs16Bitmap);
  m_backGlyphs.Load(CDovoVisualManager::GetInstance()->GetNavigationButtonsImageID(large));
  m_headerHeight = glyph.cy * 3 / 2;
}

void CDovoPropertySheet::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea) {
  if (enable) EnableStackedTabs(FALSE);
  m_Impl.EnableVisualManagerStyle(enable, enable && nonClientArea);
  for (int i = 0; i < GetPageCount(); i++) {
    if (auto* page = dynamic_cast<CDovoPropertyPage*>(GetPage(i))) page->EnableVisualManagerStyle(enable);
  }
}

void CDovoPropertySheet::AddPage(CPropertyPage* pPage) {
  CPropertySheet::AddPage(pPage);
  if (auto* page = dynamic_cast<CDovoPropertyPage*>(pPage)) page->EnableVisualManagerStyle(IsVisualManagerStyle());
}

void CDovoPropertySheet::OnActivatePage(CPropertyPage* /*pPage*/) {}

CWnd* CDovoPropertySheet::CreateNavigationControl() { return nullptr; }

BOOL CDovoPropertySheet::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  const DWORD style = GetStyle();
  m_Impl.m_bHadBorder = (style & WS_BORDER) == WS_BORDER;
  m_Impl.m_bHadCaption = (style & WS_CAPTION) == WS_CAPTION;
  if (IsVisualManagerStyle()) m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.m_bVisualManagerNCArea);
  CreateNavigationControl();
  m_initialised = TRUE;
  return result;
}

BOOL CDovoPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  return m_Impl.OnCommand(wParam, lParam) || CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CDovoPropertySheet::PreTranslateMessage(MSG* pMsg) {
  return m_Impl.PreTranslateMessage(pMsg) || CPropertySheet::PreTranslateMessage(pMsg);
}

int CDovoPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
  return m_Impl.OnCreate();
}

void CDovoPropertySheet::OnDestroy() {
  m_Impl.OnDestroy();
  CPropertySheet::OnDestroy();
}

HBRUSH CDovoPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (IsVisualManagerStyle()) {
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CDovoPropertySheet::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_Impl.OnChangeVisualManager();
  return 0;
}
