#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

// The launch icon's frames: idle, hot, pressed and, in a strip of four, disabled.
int LaunchFrame(const CDovoRibbonLaunchButton& button, int iconCount) {
  const BOOL hot = button.IsHighlighted() || button.IsFocused();
  // A strip of three icons has no disabled frame, so a disabled button shows the idle one. Below,
  // a button held down with neither mouse nor focus on it also looks idle.
  if (button.IsDisabled()) return iconCount > 3 ? 3 : 0;
  if (button.IsPressed() && hot) return 2;
  return hot ? 1 : 0;
}

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonPanelCaption(pDC, pPanel, rectCaption);
    return;
  }
  const CString name = pPanel->GetDisplayName();
  // The main panel and nameless panels get no caption, and the base class is not asked for one
  // either.
  if (dynamic_cast<CDovoRibbonMainPanel*>(pPanel) != nullptr || name.IsEmpty()) return;
  CRect rect = rectCaption;
  if (pPanel->HasLaunchButton()) {
    // The name ends at the launch button. For a caption from 0 to 100 with the button at 85, the
    // text runs from 0 to 83.
    rect.right = pPanel->GetLaunchButton().GetRect().left;
    rect.DeflateRect(1, 1);
    rect.OffsetRect(-1, -1);
  } else {
    // A caption from 0 to 100 shrinks to 1 to 99, which is 98 wide, then to 97 so that it has a
    // middle pixel.
    rect.DeflateRect(1, 1);
    // An even width has no middle pixel: the name centres on the pixel left of it.
    if (rect.Width() % 2 == 0) rect.right--;
    rect.OffsetRect(0, -1);
  }
  const BOOL highlighted = pPanel->IsHighlighted();
  COLORREF colour = highlighted ? m_clrRibbonPanelCaptionTextHighlighted : m_clrRibbonPanelCaptionText;
  // The scenic colours need both the panel's scenic look and the style's own flag; otherwise the
  // ordinary caption pair stays.
  if (pPanel->IsScenicLook() && m_bScenicPanelCaptionText) {
    colour = highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  }
  const COLORREF oldColour = pDC->SetTextColor(colour);
  pDC->DrawText(name, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  pDC->SetTextColor(oldColour);
}

void CDovoVisualManager2007::OnDrawRibbonLaunchButton(CDC* pDC, CDovoRibbonLaunchButton* pButton,
                                                      CDovoRibbonPanel* pPanel) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonLaunchButton(pDC, pButton, pPanel);
    return;
  }
  CRect rect = pButton->GetRect();
  if (m_nType >= 20) {
    rect.right--;
    rect.bottom--;
  }
  // One frame number serves both the back skin and the icon, though the icon count alone decides
  // whether disabled has its own frame.
  const int frame = LaunchFrame(*pButton, m_RibbonBtnLaunchIcon.GetCount());
  if (SkinHasImage(m_ctrlRibbonBtnLaunch)) m_ctrlRibbonBtnLaunch.Draw(pDC, rect, frame);
  // Back and icon are independent: a style may have either one without the other. The icon goes on
  // top, so it is drawn last.
  if (m_RibbonBtnLaunchIcon.GetImageWell() != nullptr) m_RibbonBtnLaunchIcon.DrawEx(pDC, rect, frame, 1, 1);
}

void CDovoVisualManager2007::OnDrawDefaultRibbonImage(CDC* pDC, CRect rectImage, BOOL bIsDisabled, BOOL bIsPressed,
                                                      BOOL bIsHighlighted) {
  if (!CanDrawImage() || m_RibbonBtnDefaultImage.GetImageWell() == nullptr) {
    CDovoVisualManager2003::OnDrawDefaultRibbonImage(pDC, rectImage, bIsDisabled, bIsPressed, bIsHighlighted);
    return;
  }
  m_RibbonBtnDefaultImage.DrawEx(pDC, rectImage, bIsDisabled ? 1 : 0, 1, 1);
}
