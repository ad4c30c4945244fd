/*
 * Builds and uses the table of widths a panel can take, and keeps its user tool buttons in step
 * with the tools manager. RecalcWidths lays the panel out at many trial widths and stores the
 * useful results in m_arWidths, from wide to narrow, with the collapsed width last if the panel
 * may collapse. GetMinWidth and ForceCollapse rely on that order. User tools are updated before
 * the trials, so that their buttons are measured too, and ForgetElement clears outside pointers to
 * a button before it is removed.
 */
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// How far each probe of the width table narrows or widens.
constexpr int kProbeStep = 16;
constexpr int kAutoHeight = 0x7FFF;

BOOL IsUserToolCommand(const CDovoUserToolsManager& tools, UINT nID) {
  return nID >= tools.GetFirstToolCmd() && nID <= tools.GetLastToolCmd();
}

}  // namespace

int CDovoRibbonPanel::GetMinWidth(CDC* pDC) {
  // For a panel that never collapses, the last entry is its narrowest open layout. Before the
  // table is built, the collapsed button's width serves instead.
  if (UpdateNeverCollapse() && !m_arWidths.empty()) return m_arWidths.back();
  m_btnDefault.OnCalcTextSize(pDC);
  return m_btnDefault.GetRegularSize(pDC).cx;
}

void CDovoRibbonPanel::ForceCollapse() {
  if (!UpdateNeverCollapse()) m_bForceCollapse = TRUE;
  // For a panel that never collapses this selects its narrowest open layout, since no collapsed
  // width was appended.
  m_nCurrWidthIndex = static_cast<int>(m_arWidths.size()) - 1;
}

void CDovoRibbonPanel::ForgetElement(CDovoBaseRibbonElement* pElement) {
  if (m_pHighlighted == pElement) m_pHighlighted = nullptr;
  if (pElement->GetDroppedDown() != nullptr) pElement->ClosePopupMenu();
  CDovoRibbonBar* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
  if (bar == nullptr) return;
  bar->ForgetHighlightedAndPressed(pElement);
  for (int index = 0; index < bar->GetKeyTipCount(); ++index) {
    if (bar->GetKeyTip(index)->GetElement() == pElement) {
      bar->DeactivateKeyboardFocus(FALSE);
      break;
    }
  }
  // Copies on the quick access toolbar fire their own command from now on.
  CDovoRibbonQuickAccessToolbar& toolbar = bar->GetQuickAccessToolbar();
  for (int index = 0; index < toolbar.GetCount(); ++index) {
    if (toolbar.GetButton(index)->m_pOriginal == pElement) toolbar.GetButton(index)->m_pOriginal = nullptr;
  }
}

// Works from a list made by GetElements, so the launch and default buttons are covered whenever
// that method reports them.
void CDovoRibbonPanel::ForgetAllElements() {
  std::vector<CDovoBaseRibbonElement*> elements;
  GetElements(elements);
  for (CDovoBaseRibbonElement* element : elements) ForgetElement(element);
}

// Returns TRUE if the buttons had to be rebuilt. Commands and labels are compared in list order; a
// changed icon alone does not trigger a rebuild.
BOOL CDovoRibbonPanel::UpdateUserTools() {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools == nullptr) return FALSE;
  std::vector<CDovoBaseRibbonElement*> current;
  int insertAt = -1;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoBaseRibbonElement* element = GetElement(index);
    if (element->GetID() == tools->GetToolsEntryCmd()) insertAt = index + 1;
    if (IsUserToolCommand(*tools, element->GetID())) current.push_back(element);
  }
  const CObList& list = tools->GetUserTools();
  // Equal counts must be established first: they keep current[index] within bounds in the loop
  // below.
  BOOL same = static_cast<INT_PTR>(current.size()) == list.GetCount();
  POSITION pos = list.GetHeadPosition();
  for (size_t index = 0; same && pos != nullptr; ++index) {
    const auto* tool = static_cast<const CDovoUserTool*>(list.GetNext(pos));
    same = current[index]->GetID() == tool->m_commandId && current[index]->GetText() == tool->m_label;
  }
  if (same) return FALSE;
  for (CDovoBaseRibbonElement* element : current) {
    // Pointers to the button are dropped while it still exists. Its index is looked up each time
    // because earlier removals shift the rest.
    ForgetElement(element);
    Remove(GetIndex(element), TRUE);
  }
  // Without the tools entry there is no place for the buttons: old ones are gone and no new ones
  // are added.
  if (insertAt < 0) return TRUE;
  // The removals may have shifted the entry, so the position found earlier cannot be reused.
  insertAt = 0;
  for (int index = 0; index < GetCount(); ++index) {
    if (GetElement(index)->GetID() == tools->GetToolsEntryCmd()) insertAt = index + 1;
  }
  for (pos = list.GetHeadPosition(); pos != nullptr;) {
    const auto* tool = static_cast<const CDovoUserTool*>(list.GetNext(pos));
    auto button = std::make_unique<CDovoRibbonButton>(tool->m_commandId, tool->m_label, tool->GetIcon());
    button->SetParentCategory(m_pParent);
    button->UpdateTooltipInfo();
    button->SetToolTipText(tool->m_label);
    Insert(std::move(button), insertAt++);
  }
  return TRUE;
}

void CDovoRibbonPanel::RecalcWidths(CDC* pDC, int nHeight) {
  CRect workArea;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  m_btnDefault.OnCalcTextSize(pDC);
  const int collapsedWidth = m_btnDefault.GetRegularSize(pDC).cx;
  m_arWidths.clear();
  m_mapWidths.clear();
  m_nCurrWidthIndex = 0;
  // While this is set, RepositionRows ignores m_mapWidths and wraps at the trial width itself.
  // Each way out of this method must clear it again.
  m_bIsCalcWidth = TRUE;
  int last = -1;
  UpdateUserTools();

  if (m_bAlignByColumn && !m_bAllCompactMode) {
    CRect probe(0, 0, kAutoHeight, nHeight);
    do {
      Reposition(pDC, probe);
      if (!m_bShowCaption) break;
      BOOL added = FALSE;
      if (last == -1 || m_nFullWidth < last) {
        last = m_nFullWidth;
        // No wider than its collapsed form: one entry, and it never collapses by width.
        if (last <= collapsedWidth || (last <= collapsedWidth * 3 / 2 && GetCount() == 1)) {
          // On the first trial this becomes the sole entry, with no collapsed width after it.
          // After wider entries the loop just ends and the collapsed width follows below. With a
          // collapsed width of 60, a lone element 80 wide stops here, as 80 <= 90.
          if (m_arWidths.empty()) {
            m_arWidths.push_back(last);
            m_bIsCalcWidth = FALSE;
            return;
          }
          break;
        }
        m_arWidths.push_back(last);
        added = TRUE;
      }
      // A new width of 300 makes the next trial 284; if that still measures 300, the one after is
      // 268.
      probe.right = added ? last - kProbeStep : probe.right - kProbeStep;
    } while (probe.Width() > 2 * m_nXMargin);
  } else if (m_bIsQATPopup) {
    Reposition(pDC, CRect(0, 0, workArea.Width() - 10, nHeight));
    m_arWidths.push_back(m_nFullWidth);
  } else {
    // For each row count, the trial width grows until the layout has exactly that many rows. Fewer
    // rows come first, and a layout wider than the last one stored ends the search for that count.
    for (int rows = 1; rows <= m_nMaxRows; ++rows) {
      for (CRect probe(0, 0, collapsedWidth + 1, nHeight); probe.Width() < workArea.Width();
           probe.right += kProbeStep) {
        Reposition(pDC, probe);
        if (last != -1 && m_nFullWidth > last) break;
        if (m_nRows == rows && m_nFullWidth > 0) {
          // A three-row panel drops its one-row arrangement.
          if (rows == m_nMaxRows - 1 && !m_bAllCompactMode) m_arWidths.clear();
          m_arWidths.push_back(m_nFullWidth);
          // If a trial of 200 filled 180 with a margin of 2, the entry is 182 to 200: given 182
          // later, RepositionRows wraps at 200 and gets the same rows.
          m_mapWidths[m_nFullWidth + m_nXMargin] = probe.Width();
          last = m_nFullWidth;
          break;
        }
      }
      // No row count worked, so a very large width stands in as the open entry.
      if (m_arWidths.empty() && rows == m_nMaxRows) m_arWidths.push_back(kAutoHeight);
    }
  }
  if (!UpdateNeverCollapse()) m_arWidths.push_back(collapsedWidth);
  m_bIsCalcWidth = FALSE;
}
