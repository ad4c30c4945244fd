#include "ui/looks/office2007/CachedSkin.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/ribbon/CDovoRibbonEdit.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// A button's state as the ribbon gives it: a button with a menu still
// opens it while its command is disabled, and so does a focused one.
struct ButtonState {
  BOOL menuMode, disabled, focused, droppedDown, pressed, checked, hot, commandHot, menuHot;
  BOOL DroppedAsButton() const { return droppedDown && !menuMode; }
};

ButtonState StateOf(const CDovoRibbonButton& button) {
  ButtonState s = {};
  s.menuMode = button.IsMenuMode();
  s.focused = button.IsFocused();
  s.disabled = button.IsDisabled() && !button.HasMenu() && !s.focused;
  s.droppedDown = button.IsDroppedDown();
  s.pressed = button.IsPressed() && !s.menuMode;
  s.checked = button.IsChecked();
  s.hot = button.IsHighlighted() || s.focused;
  s.commandHot = button.IsCommandAreaHighlighted();
  s.menuHot = button.IsMenuAreaHighlighted();
  return s;
}

// Frames of a split button's two parts; -1 leaves a part undrawn.
struct SplitFrames {
  int command, menu;
};

// A split button has a menu, so it is never disabled.
SplitFrames GroupedSplitFrames(const ButtonState& s) {
  if (s.DroppedAsButton()) return {2, 3};
  SplitFrames f = {0, 0};
  if (s.checked) f = {3, 3};
  if (s.focused) f = {6, 6};
  if (s.commandHot || s.menuHot) {
    if (s.checked) {
      f = {s.commandHot ? 4 : 3, s.menuHot ? 4 : 3};
    } else {
      f = {s.commandHot ? 1 : 6, s.menuHot ? 1 : 6};
    }
  }
  if (s.pressed && s.commandHot) f.command = 2;
  return f;
}

// The skin of a grouped button is drawn in every state, the normal one too.
int GroupedFrame(ButtonState s) {
  if (s.DroppedAsButton()) {
    s.checked = TRUE;
    s.pressed = FALSE;
    s.hot = FALSE;
  }
  if (s.disabled) return 0;
  if (s.pressed && s.hot) return 2;
  const int frame = s.checked ? 3 : 0;
  return s.hot ? frame + 1 : frame;
}

SplitFrames SplitFrames2010(const ButtonState& s) {
  if (s.DroppedAsButton()) return {1, 2};
  SplitFrames f = {-1, -1};
  if (s.focused) f = {5, 5};
  if (s.checked) f = {2, 2};
  if (!s.commandHot && !s.menuHot) return f;
  f.menu = s.checked ? 2 : 5;
  if (s.pressed) {
    f.command = s.commandHot ? 1 : f.menu;
  } else if (s.commandHot) {
    f.command = s.checked ? 3 : 0;
  } else {
    f = {f.menu, s.checked ? 3 : 0};
  }
  return f;
}

}  // namespace

CDovoControlRenderer& CDovoVisualManager2010::BackstageCommandSkin(BOOL bAttachedView) {
  return bAttachedView ? ColoredSkin(m_ctrlRibbonBsBtnView, m_ctrlRibbonBtnMainColored[2])
                       : ColoredSkin(m_ctrlRibbonBsBtnNormal, m_ctrlRibbonBtnMainColored[1]);
}

COLORREF CDovoVisualManager2010::FillBackstageCommand(CDC* pDC, CDovoRibbonButton& button) {
  const ButtonState s = StateOf(button);
  const BOOL attachedView = button.GetAttachedElement() != nullptr;
  int frame = -1;
  COLORREF text = m_clrRibbonBsTextNormal;
  if (s.disabled) {
    text = m_clrRibbonBsTextDisabled;
  } else if (s.pressed) {
    frame = 1;
    text = m_clrRibbonBsTextActive;
  } else if (s.hot) {
    frame = 0;
    text = m_clrRibbonBsTextHighlighted;
  }
  // The command whose page shows is marked, with an arrow at its right towards the page.
  const BOOL showsPage = attachedView && s.checked && !s.disabled;
  if (showsPage) {
    frame = 1;
    text = m_clrRibbonBsTextActive;
  }
  const CRect rect = button.GetRect();
  if (frame >= 0) BackstageCommandSkin(attachedView).Draw(pDC, rect, frame);
  if (showsPage) m_RibbonBsBtnViewIcon.DrawEx(pDC, rect, 0, 2, 1);
  return text;
}

COLORREF CDovoVisualManager2010::OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (!CanDrawImage() || pButton == nullptr || dynamic_cast<CDovoRibbonEdit*>(pButton) != nullptr) {
    return CDovoVisualManager2007::OnFillRibbonButton(pDC, pButton);
  }
  if (pButton->IsCommandButtonMode() && !pButton->IsQATMode()) return FillBackstageCommand(pDC, *pButton);
  const ButtonState s = StateOf(*pButton);
  const BOOL split = !pButton->GetMenuRect().IsRectEmpty() && pButton->HasMenu();
  // Every button of a group takes the same skins, whatever its place in the group.
  if (pButton->m_nGroupPosition != 0 && split) {
    const SplitFrames f = GroupedSplitFrames(s);
    DrawCachedSkin(pDC, m_ctrlRibbonBtnGroupMenu_F[0], m_cacheRibbonBtnGroupMenu_F[0], pButton->GetCommandRect(),
                   f.command);
    DrawCachedSkin(pDC, m_ctrlRibbonBtnGroupMenu_L[1], m_cacheRibbonBtnGroupMenu_L[1], pButton->GetMenuRect(), f.menu);
    return kNoColor;
  }
  if (pButton->m_nGroupPosition != 0) {
    DrawCachedSkin(pDC, m_ctrlRibbonBtnGroup_S, m_cacheRibbonBtnGroup_S, pButton->GetRect(), GroupedFrame(s));
    return s.disabled ? m_clrRibbonBarBtnTextDisabled : m_clrRibbonBarBtnTextHighlighted;
  }
  if (split && !pButton->IsDefaultPanelButton() && (s.pressed || s.checked || s.hot || s.droppedDown)) {
    CDovoControlRenderer* pair = pButton->IsMenuOnBottom() ? m_ctrlRibbonBtnMenuV : m_ctrlRibbonBtnMenuH;
    const SplitFrames f = SplitFrames2010(s);
    if (f.command >= 0) pair[0].Draw(pDC, pButton->GetCommandRect(), f.command);
    if (f.menu >= 0) pair[1].Draw(pDC, pButton->GetMenuRect(), f.menu);
    return kNoColor;
  }
  return CDovoVisualManager2007::OnFillRibbonButton(pDC, pButton);
}
