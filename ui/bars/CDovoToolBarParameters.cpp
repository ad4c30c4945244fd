/*
 * Keeps the toolbar and menu options that all bars share in the registry and applies the
 * large-icon setting to the living bars. SaveParameters and LoadParameters go through the same
 * values in the same order, and both stop at the first that fails. Loading ends by handing the
 * icon flag to SetLargeIcons, which recomputes the shared sizes and then has the bars lay
 * themselves out again. The options are static members, so one load affects every toolbar, menu
 * bar and popup menu that uses them.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr wchar_t kSection[] = L"DIDAzarAdus";

// These names are the stored format: renaming one makes the value saved under the old name
// unreadable and ends ReadMenuOptions at that point.
constexpr wchar_t kToolTips[] = L"Tooltips";
constexpr wchar_t kShortcutKeys[] = L"ShortcutKeys";
constexpr wchar_t kLargeIcons[] = L"LargeIcons";
constexpr wchar_t kMenuAnimation[] = L"MenuAnimation";
constexpr wchar_t kRecentlyUsedMenus[] = L"RecentlyUsedMenus";
constexpr wchar_t kMenuShadows[] = L"MenuShadows";
constexpr wchar_t kShowAllMenusAfterDelay[] = L"ShowAllMenusAfterDelay";
constexpr wchar_t kLook2000[] = L"Look2000";
constexpr wchar_t kCommandsUsage[] = L"CommandsUsage";

// The parameters key, empty when the application keeps no state.
CString ParametersKey(LPCTSTR profileName) {
  const CString path = MakeRegistryPath(kSection, profileName);
  // An empty path has to stay empty, because the callers take that as the sign to do nothing and
  // return FALSE.
  if (path.IsEmpty()) return path;
  return path + L"DIDAzaraduParameters";
}

int Round(double value) { return static_cast<int>(value + 0.5); }

// Each side is rounded on its own: 23 x 22 at a factor of 1.5 gives 34.5 and 33, so 35 x 33.
CSize Scale(CSize size, double factor) { return CSize(Round(size.cx * factor), Round(size.cy * factor)); }

// The menu options read in their order; the first missing value ends the
// reading, and what was not reached keeps its value.
BOOL ReadMenuOptions(CDovoRegistry& registry, int& animation, BOOL& look2000) {
  // Most values go straight into the static options; the animation and the look go through the
  // caller's variables, as they need a conversion or a setter.
  return registry.Read(kToolTips, CDovoToolBar::m_bShowToolTips) &&
         registry.Read(kShortcutKeys, CDovoToolBar::m_bShowShortcutKeys) &&
         registry.Read(kLargeIcons, CDovoToolBar::m_bLargeIcons) && registry.Read(kMenuAnimation, animation) &&
         registry.Read(kRecentlyUsedMenus, CDovoMenuBar::m_bRecentlyUsedMenus) &&
         registry.Read(kMenuShadows, CDovoPopupMenu::m_bMenuShadows) &&
         registry.Read(kShowAllMenusAfterDelay, CDovoMenuBar::m_bShowAllMenusAfterDelay) &&
         registry.Read(kLook2000, look2000) && registry.Read(kCommandsUsage, CDovoToolBar::m_UsageCount);
}

}  // namespace

BOOL CDovoToolBar::SaveParameters(LPCTSTR profileName) {
  const CString key = ParametersKey(profileName);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(key)) return FALSE;
  const auto flag = [](BOOL value) { return static_cast<DWORD>(value); };
  // A failed write ends the chain with FALSE, but the values written before it stay in the key.
  // The order has to match ReadMenuOptions, or a partly written key would hide values that come
  // after the gap.
  return registry.Write(kToolTips, flag(m_bShowToolTips)) && registry.Write(kShortcutKeys, flag(m_bShowShortcutKeys)) &&
         registry.Write(kLargeIcons, flag(m_bLargeIcons)) &&
         registry.Write(kMenuAnimation, static_cast<DWORD>(CDovoPopupMenu::m_AnimationType)) &&
         registry.Write(kRecentlyUsedMenus, flag(CDovoMenuBar::m_bRecentlyUsedMenus)) &&
         registry.Write(kMenuShadows, flag(CDovoPopupMenu::m_bMenuShadows)) &&
         registry.Write(kShowAllMenusAfterDelay, flag(CDovoMenuBar::m_bShowAllMenusAfterDelay)) &&
         registry.Write(kLook2000, flag(CDovoVisualManager::GetInstance()->IsLook2000())) &&
         registry.Write(kCommandsUsage, m_UsageCount);
}

BOOL CDovoToolBar::LoadParameters(LPCTSTR profileName) {
  const CString key = ParametersKey(profileName);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;
  // Options stored after a gap in an older program's key are off.
  int animation = 0;
  BOOL look2000 = FALSE;
  // A partial read is still applied below; FALSE then only tells the caller that something was
  // missing. If the key can't be opened, nothing is changed.
  const BOOL complete = ReadMenuOptions(registry, animation, look2000);
  CDovoPopupMenu::m_AnimationType = animation;
  SetLargeIcons(m_bLargeIcons);
  CDovoVisualManager::GetInstance()->SetLook2000(look2000);
  return complete;
}

BOOL CDovoToolBar::LoadLargeIconsParameter(LPCTSTR profileName) {
  const CString key = ParametersKey(profileName);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // Reads the flag alone: no size is recomputed and no bar laid out, which takes a call to
  // SetLargeIcons.
  return registry.Open(key) && registry.Read(kLargeIcons, m_bLargeIcons);
}

void CDovoToolBar::SetLargeIcons(BOOL on) {
  m_bLargeIcons = on;
  // The scaled sizes always start from the defaults, so switching on and off repeatedly adds up no
  // rounding errors.
  m_scaledButtonSize = on ? Scale(m_defaultButtonSize, m_largeIconFactor) : m_defaultButtonSize;
  m_scaledImageSize = on ? Scale(m_defaultImageSize, m_largeIconFactor) : m_defaultImageSize;
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    // A bar whose window went, or was taken over by another object, is left alone.
    const HWND window = bar->GetSafeHwnd();
    if (window == nullptr || CWnd::FromHandlePermanent(window) != bar) continue;
    // Unlocked bars share the sizes set above and are laid out on every call; locked bars have
    // sizes of their own, compared below.
    if (!bar->m_locked) {
      bar->AdjustLayout();
      continue;
    }
    const CSize button = on ? Scale(bar->m_lockedButtonSize, m_largeIconFactor) : bar->m_lockedButtonSize;
    const CSize image = on ? Scale(bar->m_lockedImageSize, m_largeIconFactor) : bar->m_lockedImageSize;
    // A locked bar whose sizes come out the same is skipped, which also spares its parent a new
    // layout.
    if (button == bar->m_lockedScaledButtonSize && image == bar->m_lockedScaledImageSize) continue;
    bar->m_lockedScaledButtonSize = button;
    bar->m_lockedScaledImageSize = image;
    bar->AdjustLayout();
    bar->RelayOutParentBar();
  }
}

void CDovoToolBar::RelayOutParentBar() {
  CWnd* parent = GetParent();
  if (auto* parentToolBar = dynamic_cast<CDovoToolBar*>(parent)) {
    parentToolBar->AdjustLayout();
  } else if (dynamic_cast<CDovoBaseControlBar*>(parent) != nullptr) {
    // A plain bar places its contents when its size is given again.
    CRect client;
    parent->GetClientRect(client);
    // The size is unchanged; the message is sent only for the layout work its handler does.
    // WM_SIZE carries the width in the low word and the height in the high word.
    parent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  }
}
