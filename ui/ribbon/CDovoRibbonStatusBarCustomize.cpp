#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"

namespace {

constexpr UINT kCustomizeTitle = 17087;

std::unique_ptr<CDovoBaseRibbonElement> MenuSeparator() {
  auto separator = std::make_unique<CDovoRibbonSeparator>(TRUE);
  separator->m_bIsMenuMode = TRUE;
  return separator;
}

std::unique_ptr<CDovoBaseRibbonElement> Title() {
  CString title;
  title.LoadString(kCustomizeTitle);
  return std::make_unique<CDovoRibbonLabel>(title);
}

}  // namespace

const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& CDovoRibbonStatusBar::GetCustomizeItems() {
  if (!m_arCustomizeItems.empty()) return m_arCustomizeItems;
  m_arCustomizeItems.push_back(Title());
  AppendCustomizeItems(m_arElements, m_arLabels);
  if (m_arCustomizeItems.size() > 1 && !m_arExElements.empty()) m_arCustomizeItems.push_back(MenuSeparator());
  AppendCustomizeItems(m_arExElements, m_arExLabels);
  return m_arCustomizeItems;
}

void CDovoRibbonStatusBar::AppendCustomizeItems(const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& elements,
                                                const std::vector<CString>& labels) {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i]->IsSeparator()) {
      m_arCustomizeItems.push_back(MenuSeparator());
      continue;
    }
    auto item = std::make_unique<CDovoRibbonStatusBarCustomizeButton>();
    item->SetText(labels[i]);
    item->SetData(reinterpret_cast<DWORD_PTR>(elements[i].get()));
    item->m_bIsMenuMode = TRUE;
    m_arCustomizeItems.push_back(std::move(item));
  }
}

BOOL CDovoRibbonStatusBar::ShowContextMenu(CWnd* /*pWnd*/, int x, int y) {
  // A press still held belongs to a drag, not to a menu.
  if ((m_pfnGetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) return FALSE;
  std::vector<CDovoBaseRibbonElement*> items;
  for (const auto& item : GetCustomizeItems()) items.push_back(item.get());
  // The popup shows copies; each keeps its element in its data.
  auto popup = std::make_unique<CDovoRibbonPanelMenu>(this, items);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  bar->m_bIsMenuMode = TRUE;
  bar->m_bHasImageColumn = TRUE;
  bar->m_bCustomizeMenu = TRUE;
  bar->m_bStatusBarMenu = TRUE;
  // The ribbon's own context menu has no commands for status bar panes.
  bar->m_bContextMenuAllowed = FALSE;
  if (!popup->Create(this, x, y, nullptr)) return FALSE;
  // From here the popup goes with its window.
  popup->m_bAutoDelete = TRUE;
  m_pCustomizePopup = popup.release();
  m_hwndCustomizePopup = m_pCustomizePopup->GetSafeHwnd();
  return TRUE;
}

CDovoRibbonPanelMenu* CDovoRibbonStatusBar::GetCustomizePopup() const {
  // The popup deletes itself with its window; a handle now held by another window is no longer it.
  if (m_hwndCustomizePopup == nullptr || CWnd::FromHandlePermanent(m_hwndCustomizePopup) != m_pCustomizePopup) {
    return nullptr;
  }
  return m_pCustomizePopup;
}

void CDovoRibbonStatusBar::OnContextMenu(CWnd* pWnd, CPoint point) {
  // A second menu over an open one would outlive the tracking of the first.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  ShowContextMenu(pWnd, point.x, point.y);
}
