#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"

namespace {

std::unique_ptr<CDovoBaseRibbonElement> MenuSeparator() {
  auto separator = std::make_unique<CDovoRibbonSeparator>(TRUE);
  separator->m_bIsMenuMode = TRUE;
  return separator;
}

}  // namespace

const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& CDovoRibbonStatusBar::GetCustomizeItems() {
  if (!m_arCustomizeItems.empty()) return m_arCustomizeItems;
  AppendCustomizeItems(m_arElements, m_arLabels);
  if (!m_arCustomizeItems.empty() && !m_arExElements.empty()) m_arCustomizeItems.push_back(MenuSeparator());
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
