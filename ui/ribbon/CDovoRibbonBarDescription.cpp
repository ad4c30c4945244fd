/*
 * Fills the ribbon bar from XML descriptions and sets its application button, quick access
 * commands and tooltip prompt. The loaders share LoadAndConstruct and differ only in where the
 * text comes from and in whether a layout follows. SetQuickAccessDefaultState stores the defaults
 * and passes their commands on to SetQuickAccessCommands.
 */
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonConstructor.h"
#include "ui/ribbon/CDovoRibbonInfo.h"
#include "ui/ribbon/CDovoRibbonInfoLoader.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"

namespace {

constexpr TCHAR kDesignerResourceType[] = _T("RT_RIBBON_XML");
// "Customize Quick Access Toolbar", the customize button's tooltip.
constexpr UINT kTextCustomizeQAT = 17096;

// The bar is built only from a description that could be read, so a text
// of no description leaves the bar as it was.
template <typename Load>
BOOL LoadAndConstruct(CDovoRibbonBar& bar, Load load) {
  // The loader fills this object and the constructor reads it, so it is declared first and
  // outlives both.
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info, CDovoBaseInfo::PartRibbonBar);
  if (!load(loader)) return FALSE;
  CDovoRibbonConstructor constructor(info);
  constructor.ConstructRibbonBar(bar);
  return TRUE;
}

}  // namespace

BOOL CDovoRibbonBar::LoadFromXML(LPCTSTR lpszXMLResID) {
  return LoadAndConstruct(
      *this, [lpszXMLResID](CDovoRibbonInfoLoader& loader) { return loader.LoadFromResource(lpszXMLResID); });
}

BOOL CDovoRibbonBar::LoadFromXML(UINT uiXMLResID) { return LoadFromXML(MAKEINTRESOURCE(uiXMLResID)); }

BOOL CDovoRibbonBar::LoadFromDesignerXML(LPCTSTR lpszXMLResID) {
  const BOOL loaded = LoadAndConstruct(*this, [lpszXMLResID](CDovoRibbonInfoLoader& loader) {
    return loader.LoadFromResource(lpszXMLResID, kDesignerResourceType);
  });
  // Only the designer loads force a layout here; the other loaders return without asking for one.
  if (loaded) ForceRecalcLayout();
  return loaded;
}

BOOL CDovoRibbonBar::LoadFromDesignerXML(UINT uiXMLResID) { return LoadFromDesignerXML(MAKEINTRESOURCE(uiXMLResID)); }

BOOL CDovoRibbonBar::LoadFromBuffer(LPCTSTR lpszXMLBuffer) {
  return LoadAndConstruct(
      *this, [lpszXMLBuffer](CDovoRibbonInfoLoader& loader) { return loader.LoadFromBuffer(lpszXMLBuffer); });
}

void CDovoRibbonBar::SetOwnedApplicationButton(std::unique_ptr<CDovoRibbonMainButton> pButton, CSize sizeButton) {
  // Taken before the move, which leaves pButton null. The bar owns the button from then on.
  CDovoRibbonMainButton* button = pButton.get();
  m_pOwnedMainButton = std::move(pButton);
  SetApplicationButton(button, sizeButton);
}

void CDovoRibbonBar::SetQuickAccessDefaultState(const CDovoRibbonQATDefaults& defaults) {
  m_QAToolbar.GetDefaults().CopyFrom(defaults);
  // FALSE leaves the layout to the caller.
  SetQuickAccessCommands(m_QAToolbar.GetDefaultCommands(), FALSE);
}

void CDovoRibbonBar::SetQuickAccessCommands(const std::vector<UINT>& commands, BOOL bRecalcLayout) {
  // Ends any pressed or highlighted state before the toolbar's buttons are replaced.
  if (GetSafeHwnd() != nullptr) OnCancelMode();
  CString toolTip;
  if (!toolTip.LoadString(kTextCustomizeQAT)) toolTip.Empty();
  m_QAToolbar.SetCommands(*this, commands, toolTip);
  if (bRecalcLayout) {
    m_bFullRedrawPending = TRUE;
    RecalcLayout();
  }
}

void CDovoRibbonBar::SetTooltipPrompt(BOOL bEnable, LPCTSTR lpszPrompt, const std::vector<UINT>* pCommands) {
  m_bTooltipPrompt = bEnable;
  m_strTooltipPrompt = lpszPrompt != nullptr ? lpszPrompt : _T("");
  // Without pCommands the list stays empty, so no commands of an earlier call remain.
  m_arTooltipPromptCommands.clear();
  if (pCommands != nullptr) m_arTooltipPromptCommands = *pCommands;
}
