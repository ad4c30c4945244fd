/*
 * Gives the ribbon's tooltip its text, position and areas. OnUpdateToolTips has the control
 * created with two empty tools, and UpdateToolTipsRect then sets their real rectangles, which have
 * to follow the layout. Both tools use a text callback, so the control asks OnNeedTipText, which
 * looks up the element under the cursor and lets SetupToolTip prepare the control for it.
 */
#include <algorithm>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"

namespace {

// The tooltip type of the ribbon's elements.
constexpr UINT kRibbonTooltipType = 0x200;
constexpr int kMaxTipWidth = 640;
// The tools: the bar, and the caption row while it lies on the frame's glass.
constexpr UINT kBarTool = 1;
constexpr UINT kGlassCaptionTool = 2;

}  // namespace

// TRUE ends the routing of the notification, FALSE lets it go on. Switched-off tips, empty space
// and an empty text give TRUE with no text set.
BOOL CDovoRibbonBar::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
  *pResult = 0;
  if (!m_bToolTip) return TRUE;
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() ||
      CDovoPopupMenu::GetActiveMenu() != nullptr) {
    return FALSE;
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CDovoBaseRibbonElement* element = HitTest(cursor, TRUE, FALSE);
  TrackTooltipPromptCommand(element != nullptr ? element->GetID() : 0);
  if (element == nullptr) return TRUE;

  // The tooltip reads the text after this call returns.
  static CString text;
  if (!GetCustomToolTipText(element, text)) text = element->GetToolTipText();
  if (text.IsEmpty()) return TRUE;

  // A panel element's tip goes below the ribbon, so it hides none of the panel.
  CPoint location(-1, -1);
  if (element->GetParentPanel() != nullptr) {
    CRect window;
    GetWindowRect(window);
    CRect rect = element->GetRect();
    ClientToScreen(rect);
    // An element with its left edge at 200 on the screen, in a bar ending at 150, gets its tip at
    // (200, 150). Elements outside panels keep (-1, -1).
    location = CPoint(rect.left, window.bottom);
  }
  SetupToolTip(m_pToolTip, element, location);
  if (m_nKeyboardNavLevel >= 0) {
    // Raises the tip above other windows without moving, sizing or activating it.
    m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
  return TRUE;
}

void CDovoRibbonBar::SetupToolTip(CToolTipCtrl* pToolTip, CDovoBaseRibbonElement* pElement, CPoint ptLocation) {
  auto* libraryTip = dynamic_cast<CDovoToolTipCtrl*>(pToolTip);
  if (libraryTip == nullptr || pElement == nullptr) return;
  if (m_bToolTipDescr) libraryTip->SetDescription(pElement->GetDescription());
  auto* button = dynamic_cast<CDovoRibbonButton*>(pElement);
  const auto& commands = m_arTooltipPromptCommands;
  // An empty command list lets every button show the prompt; otherwise only the listed IDs do.
  // Elements that are not buttons get an empty prompt.
  const BOOL prompted =
      m_bTooltipPrompt && button != nullptr &&
      (commands.empty() || std::find(commands.begin(), commands.end(), button->GetID()) != commands.end());
  libraryTip->SetRibbonButton(button, prompted ? m_strTooltipPrompt : CString());
  libraryTip->SetFixedWidth(m_nTooltipWidthRegular, m_nTooltipWidthLargeImage);
  libraryTip->SetLocation(ptLocation);
}

LRESULT CDovoRibbonBar::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  if ((wParam & kRibbonTooltipType) == 0) return 0;
  CreateRibbonToolTip();
  UpdateToolTipsRect();
  return 0;
}

void CDovoRibbonBar::CreateRibbonToolTip() {
  if (!CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kRibbonTooltipType)) return;
  AddToolTipTools();
}

void CDovoRibbonBar::AddToolTipTools() {
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  // Setting a maximum width is also what lets the control break a text into several lines.
  m_pToolTip->SetMaxTipWidth(kMaxTipWidth);
  m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), kBarTool);
  m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), kGlassCaptionTool);
}

void CDovoRibbonBar::UpdateToolTipsRect() {
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  CRect bar;
  GetClientRect(bar);
  // Stays empty without glass, so the bar's tool alone covers the client area. With a glass
  // caption ending at 30, the bar's tool starts at 31 and the two do not overlap.
  CRect caption(0, 0, 0, 0);
  // The caption on glass belongs to the frame's non-client area: it gets a tool of its own, short of the
  // system's buttons.
  if (m_bIsTransparentCaption) {
    bar.top = m_rectCaption.bottom + 1;
    caption = m_rectCaption;
    caption.right = m_rectCaptionButtons.left - 1;
  }
  m_pToolTip->SetToolRect(this, kBarTool, bar);
  m_pToolTip->SetToolRect(this, kGlassCaptionTool, caption);
}

void CDovoRibbonBar::PopTooltip() {
  // TTM_POP only hides the tip on display; the control and its tools remain.
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->SendMessage(TTM_POP);
}
