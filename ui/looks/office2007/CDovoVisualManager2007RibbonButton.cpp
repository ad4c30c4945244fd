/*
 * Paints the background of a ribbon button and returns the text colour to go with it. The button's
 * flags are first condensed into one ButtonState, which small functions then turn into frame
 * numbers, with a different numbering for each kind of skin. OnFillRibbonButton chooses the path
 * in a fixed order: edit box, split button in a group, plain button in a group, default panel
 * button, then an ordinary button, split or whole. A frame of -1 means that nothing is drawn.
 * Skins that come with a cache are drawn through it, the others directly.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/CachedSkin.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// The state a ribbon button is painted in, after the look's own rules.
struct ButtonState {
  // disabled steers the frames and wasDisabled the text colour. They differ for a disabled button
  // that has a menu or the focus: it is drawn as live but keeps the disabled text.
  BOOL menuMode, disabled, wasDisabled, focused, droppedDown, pressed, checked, hot, defaultButton;
  BOOL commandHot, menuHot;
  // Dropped down as a button, not as a menu item.
  BOOL DroppedAsButton() const { return droppedDown && !menuMode; }
};

// The order of the steps matters: the menu command case may clear menuMode, which the dropped-down
// test at the end reads, and focus lifts disabled only after that case has been decided.
ButtonState PrepareState(const CDovoRibbonButton& button) {
  ButtonState s = {};
  s.menuMode = button.IsMenuMode();
  s.wasDisabled = button.IsDisabled();
  // A button with a menu still opens it while its command is disabled.
  s.disabled = s.wasDisabled && !button.HasMenu();
  s.focused = button.IsFocused();
  s.droppedDown = button.IsDroppedDown();
  s.pressed = button.IsPressed() && !s.menuMode;
  s.checked = button.IsChecked();
  s.hot = button.IsHighlighted() || s.focused;
  s.commandHot = button.IsCommandAreaHighlighted();
  s.menuHot = button.IsMenuAreaHighlighted();
  const CDovoBaseRibbonElement* first = button.GetFirstSubItem();
  if (!s.disabled && button.m_bApplicationMenuCommand && !button.m_bQuickAccessMode && first != nullptr &&
      first->IsChecked()) {
    // A menu command whose first sub item is checked is shown as checked itself. Leaving menu mode
    // also keeps OnFillRibbonButton from clearing checked again.
    s.menuMode = FALSE;
    s.checked = TRUE;
    s.hot = FALSE;
  }
  s.defaultButton = button.IsDefaultPanelButton() && !button.m_bQuickAccessMode && !button.m_bApplicationMenuCopy;
  if (s.focused) s.disabled = FALSE;
  // An open button looks checked and nothing else, so the frame functions need not weigh hot or
  // pressed against it.
  if (s.DroppedAsButton()) {
    s.checked = TRUE;
    s.pressed = FALSE;
    s.hot = FALSE;
  }
  return s;
}

// Frames of a split button's two parts; -1 leaves a part undrawn.
struct SplitFrames {
  int command, menu;
};

// The two type ranges number their frames differently. Checked and hot below type 20 gives {4, 1};
// from 20 on, an unchecked button with the mouse over its menu part gives {6, 1}, and a checked
// one with the mouse over its command part {4, 5}.
SplitFrames GroupedSplitFrames(const ButtonState& s, int type) {
  SplitFrames f = {0, 0};
  if (type < 20) {
    if (s.checked) f.command = 3;
    if (s.disabled) {
      f.command = 0;
    } else if (s.DroppedAsButton()) {
      f = {s.checked ? 3 : 0, 3};
    } else if (s.pressed && s.commandHot) {
      f = {2, 1};
    } else if (s.hot && !s.pressed) {
      f = {f.command + 1, 1};
    }
    return f;
  }
  if (s.checked) {
    f.command = 3;
    if (s.hot) f.menu = 5;
  }
  if (s.disabled) {
    if (s.checked) f = {5, 4};
    return f;
  }
  if (s.DroppedAsButton()) return {s.checked ? 3 : 6, 3};
  if (s.focused) f = {6, 5};
  if (s.commandHot || s.menuHot) {
    f.command = s.checked ? (s.commandHot ? 4 : 3) : (s.commandHot ? 1 : 6);
    f.menu = s.menuHot ? 1 : 5;
  }
  if (s.pressed && s.commandHot) f.command = 2;
  return f;
}

// Only enabled split buttons get here: focus enables a button.
SplitFrames SplitFrames20(const ButtonState& s) {
  if (s.DroppedAsButton()) return {5, 2};
  SplitFrames f = {-1, -1};
  // Later assignments win: checked replaces the focus frames, and a mouse over either part
  // replaces both below.
  if (s.focused) f = {5, 4};
  if (s.checked) f = {2, 2};
  if (!s.commandHot && !s.menuHot) return f;
  // For an unchecked button, the mouse over the command part gives {0, 4}, or {1, 4} while
  // pressed; over the menu part it gives {5, 0}, or {5, 4} while pressed.
  f.menu = 4;
  if (s.pressed) {
    if (s.commandHot) {
      f.command = 1;
    } else {
      f.command = s.checked ? 3 : 5;
    }
  } else {
    f.command = s.checked ? 3 : 0;
    if (s.menuHot) f = {s.checked ? 3 : 5, 0};
  }
  return f;
}

SplitFrames SplitFrames10(const ButtonState& s) {
  SplitFrames f = {-1, -1};
  if (s.checked) f = {2, 2};
  if (s.DroppedAsButton()) return {s.checked ? 2 : 4, 2};
  // Unchecked, a press on the command part gives {1, 0} and a press on the menu part {0, 0}.
  if (s.pressed && s.hot) return {s.commandHot ? 1 : (s.checked ? 2 : 0), s.checked ? 2 : 0};
  // Undrawn parts start at -1, so the step of one turns them into frame 0, and the checked pair
  // {2, 2} into {3, 3}.
  if (s.hot) f = {f.command + 1, f.menu + 1};
  return f;
}

// A grouped button is drawn in every state, so idle is frame 0 and not -1. Checked is 3 and
// checked with the mouse over it 4; a press shows as 2 only while the button is hot.
int GroupedPlainFrame(const ButtonState& s) {
  if (s.disabled) return 0;
  const int frame = s.checked ? 3 : 0;
  if (s.pressed && s.hot) return 2;
  return s.hot ? frame + 1 : frame;
}

int DefaultButtonFrame(const ButtonState& s, CDovoControlRenderer& renderer) {
  int frame = 0;
  if (!s.pressed) {
    if (s.hot) {
      frame = 1;
    } else if (s.checked) {
      frame = 2;
    }
  } else if (s.hot) {
    // Pressed but not hot stays at frame 0, so dragging off the button shows it released.
    frame = 2;
  }
  // The focus frame exists only in skins with more than three frames; with fewer, a focused button
  // keeps the hot look, since focus counts as hot.
  if (s.focused && !s.droppedDown && renderer.GetFrameCount() > 3) frame = 3;
  return frame;
}

// Hot is frame 0 (-1 plus 1), pressed 1, checked 2 and checked with the mouse over it 3. A button
// pressed with the mouse off it, and not checked, yields -1 and is not drawn.
int PlainFrame(const ButtonState& s) {
  int frame = s.checked ? 2 : -1;
  if (s.pressed && s.hot) return 1;
  return s.hot ? frame + 1 : frame;
}

using Look = CDovoVisualManager2007;

// The skin and cache of a plain button in a buttons group, by its position.
void GroupSkin(Look& look, int position, CDovoControlRenderer*& renderer, CDovoBitmapCache*& cache) {
  switch (position) {
    case 1:
      renderer = &look.m_ctrlRibbonBtnGroup_S, cache = &look.m_cacheRibbonBtnGroup_S;
      break;
    case 2:
      renderer = &look.m_ctrlRibbonBtnGroup_F, cache = &look.m_cacheRibbonBtnGroup_F;
      break;
    case 3:
      renderer = &look.m_ctrlRibbonBtnGroup_L, cache = &look.m_cacheRibbonBtnGroup_L;
      break;
    default:
      renderer = &look.m_ctrlRibbonBtnGroup_M, cache = &look.m_cacheRibbonBtnGroup_M;
  }
}

COLORREF FillGroupedSplitButton(Look& look, CDC* pDC, const CDovoRibbonButton& button, const ButtonState& s) {
  // Sets: 0 first, 1 middle, 2 last; a single button takes the first set's
  // command part and the last set's menu part.
  int commandSet = 1, menuSet = 1;
  switch (button.m_nGroupPosition) {
    case 1:
      commandSet = 0, menuSet = 2;
      break;
    case 2:
      commandSet = menuSet = 0;
      break;
    case 3:
      commandSet = menuSet = 2;
      break;
  }
  // Each row is itself a pair, element 0 for the command part and 1 for the menu part, and the
  // caches mirror the skins index for index.
  CDovoControlRenderer* renderers[3] = {look.m_ctrlRibbonBtnGroupMenu_F, look.m_ctrlRibbonBtnGroupMenu_M,
                                        look.m_ctrlRibbonBtnGroupMenu_L};
  CDovoBitmapCache* caches[3] = {look.m_cacheRibbonBtnGroupMenu_F, look.m_cacheRibbonBtnGroupMenu_M,
                                 look.m_cacheRibbonBtnGroupMenu_L};
  const SplitFrames f = GroupedSplitFrames(s, look.m_nType);
  DrawCachedSkin(pDC, renderers[commandSet][0], caches[commandSet][0], button.GetCommandRect(), f.command);
  DrawCachedSkin(pDC, renderers[menuSet][1], caches[menuSet][1], button.GetMenuRect(), f.menu);
  return kNoColor;
}

COLORREF FillSplitButton(Look& look, CDC* pDC, const CDovoRibbonButton& button, const ButtonState& s) {
  CDovoControlRenderer* pair = button.IsMenuOnBottom() ? look.m_ctrlRibbonBtnMenuV : look.m_ctrlRibbonBtnMenuH;
  const SplitFrames f = look.m_nType >= 20 ? SplitFrames20(s) : SplitFrames10(s);
  if (f.command != -1) pair[0].Draw(pDC, button.GetCommandRect(), f.command);
  if (f.menu != -1) pair[1].Draw(pDC, button.GetMenuRect(), f.menu);
  return kNoColor;
}

// The default button's frame, cached at the skin's width, keeps the skin's
// interior margins and stretches between them; FALSE when nothing is cached.
BOOL DrawDefaultButtonCached(CDC* pDC, CDovoBitmapCache& cache, CDovoControlRenderer& renderer, const CRect& rect,
                             int frame) {
  const CDovoControlRendererParams& params = renderer.GetParams();
  // The key is the skin's width and the button's height, so one entry serves buttons of different
  // widths at the same height. A miss renders the entry on the spot.
  int index = cache.FindIndex(CSize(params.m_rectImage.Width(), rect.Height()));
  if (index == -1) index = cache.CacheY(rect.Height(), renderer);
  CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(index);
  if (item == nullptr) return FALSE;
  // The margins are passed as positions across the skin: with a width of 42 and inner margins of 4
  // they are 4 and 38.
  item->DrawY(pDC, rect, params.m_rectInter.left, params.m_rectImage.Width() - params.m_rectInter.right, frame);
  return TRUE;
}

// The default button of a collapsed panel takes its category's context colour.
void DefaultButtonSkin(Look& look, const CDovoRibbonButton& button, CDovoControlRenderer*& renderer,
                       CDovoBitmapCache*& cache) {
  const CDovoRibbonCategory* category = button.GetParentCategory();
  // A button without a category counts as colour 0 and so gets the plain default skin.
  const int context = category != nullptr ? category->GetTabColor() : 0;
  if (context < 1 || context > 7) {
    renderer = &look.m_ctrlRibbonBtnDefault, cache = &look.m_cacheRibbonBtnDefault;
    return;
  }
  Look::CContextCategory& record = look.m_ctrlRibbonContextCategory[context - 1];
  renderer = &record.m_ctrlBtnDefault, cache = &record.m_cacheBtnDefault;
}

}  // namespace

COLORREF CDovoVisualManager2007::OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (!CanDrawImage() || pButton == nullptr) return CDovoVisualManager2003::OnFillRibbonButton(pDC, pButton);
  ButtonState s = PrepareState(*pButton);
  if (auto* edit = dynamic_cast<CDovoRibbonEdit*>(pButton)) {
    const COLORREF back = GetRibbonEditBackgroundColor(edit, s.checked || s.hot, FALSE, s.disabled);
    CDovoDrawManager(*pDC).DrawRect(edit->GetCommandRect(), back, kNoColor);
    return kNoColor;
  }
  // In a menu the checked background is kept only by buttons that ask for it; PrepareState has
  // already handled the menu command shown as checked.
  if (s.menuMode && !pButton->IsCheckedLookInMenu()) s.checked = FALSE;

  const int position = pButton->m_nGroupPosition;
  const CRect rect = pButton->GetRect();
  const BOOL split = !pButton->GetMenuRect().IsRectEmpty();
  if (position != 0 && split && pButton->HasMenu()) return FillGroupedSplitButton(*this, pDC, *pButton, s);

  CDovoControlRenderer* renderer = nullptr;
  CDovoBitmapCache* cache = nullptr;
  int frame = -1;
  if (position != 0) {
    GroupSkin(*this, position, renderer, cache);
    frame = GroupedPlainFrame(s);
  } else if (s.defaultButton) {
    // Kept apart from cache on purpose: if the cached draw fails, cache is still null and the end
    // of the method draws the same renderer and frame directly.
    CDovoBitmapCache* defaultCache = nullptr;
    DefaultButtonSkin(*this, *pButton, renderer, defaultCache);
    frame = DefaultButtonFrame(s, *renderer);
    if (DrawDefaultButtonCached(pDC, *defaultCache, *renderer, rect, frame)) return m_clrToolBarBtnTextHighlighted;
  } else if (!s.disabled && (s.pressed || s.checked || s.hot || s.droppedDown)) {
    if (split) return FillSplitButton(*this, pDC, *pButton, s);
    renderer = &m_ctrlRibbonBtn[0];
    const int smallHeight = m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height();
    // The second skin is for buttons more than one and a half times as high as the first one's
    // image: with an image 22 high, from a height of 34 on.
    if (rect.Height() * 2 > smallHeight * 3 && SkinHasImage(m_ctrlRibbonBtn[1])) renderer = &m_ctrlRibbonBtn[1];
    frame = PlainFrame(s);
  }

  COLORREF text = s.wasDisabled
                      ? m_clrRibbonBarBtnTextDisabled
                      : (pButton->GetParentStatusBar() != nullptr ? m_clrStatusBarText : m_clrRibbonBarBtnText);
  // An enabled button in a group returns no colour of its own unless a frame is drawn below.
  if (pButton->GetParentGroup() != nullptr && !s.disabled) text = kNoColor;
  if (renderer == nullptr || frame == -1) return text;
  if (cache != nullptr) {
    DrawCachedSkin(pDC, *renderer, *cache, rect, frame);
  } else {
    renderer->Draw(pDC, rect, frame);
  }
  return s.wasDisabled ? text : m_clrRibbonBarBtnTextHighlighted;
}
