#include <algorithm>

#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonBar::LayOutBackstageCommands() {
  const auto* panel = m_pBackstageCategory != nullptr && m_pBackstageCategory->GetPanelCount() > 0
                          ? dynamic_cast<const CDovoRibbonBackstageViewPanel*>(m_pBackstageCategory->GetPanel(0))
                          : nullptr;
  if (panel == nullptr) return;
  // The view's commands column reaches up over the caption and the tab row it hides.
  const int commandsWidth = panel->GetCommandsRect().Width();
  m_rectBackstageCommands.SetRect(m_rectCaption.left, m_rectCaption.top, m_rectCaption.left + commandsWidth,
                                  m_rectCaption.bottom + m_nTabsHeight + 2);
  const CDovoToolBarImages* image = m_BackstageCloseBtn.GetImage();
  if (image == nullptr || image->GetCount() == 0) return;
  const CSize imageSize = image->GetImageSize();
  const CRect& commands = m_rectBackstageCommands;
  if (imageSize.cy >= commands.Height()) return;
  // The close button sits in the column's top left, as far from its left edge as four times its margin.
  const int offset = std::max(0, (commands.Height() - static_cast<int>(imageSize.cy)) / 2);
  const int left = commands.left + 4 * offset;
  CRect close(left, commands.top, left + imageSize.cx, commands.bottom);
  close.DeflateRect(0, offset);
  m_BackstageCloseBtn.SetRect(close);
}
