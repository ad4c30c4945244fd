/*
 * Runs the four side windows that form a window's shadow. Create settles the parameters, has the
 * shared renderer build its image and then makes the sides, which draw from that renderer.
 * Reposition places the sides around the owner and shows or hides them by its state, while
 * m_visible holds what was last asked for through Show.
 */
#include "ui/foundation/CDovoShadowManager.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoShadowSideWnd.h"

CDovoShadowManager::CDovoShadowManager(CWnd* owner, BOOL resizable) : m_owner(owner), m_resizable(resizable) {}

CDovoShadowManager::~CDovoShadowManager() {
  // Destroys the windows while the renderer and settings they refer to still exist.
  ForEachSideWindow([](CDovoShadowSideWnd& side) { side.DestroyWindow(); });
}

template <typename Action>
void CDovoShadowManager::ForEachSideWindow(Action action) const {
  // Skips sides not yet made or without a window, so this can run before Create or after a failed
  // one.
  for (const auto& side : m_sides) {
    if (side != nullptr && side->GetSafeHwnd() != nullptr) action(*side);
  }
}

BOOL CDovoShadowManager::Create(CSize size, int minimumTransparency, int maximumTransparency, double smoothness,
                                double darkness) {
  m_size = size.cx > 0 && size.cy > 0 ? size : CSize(0, 0);
  // The limits treat bad input differently: a minimum of -5 becomes 0, but a maximum of -5 becomes
  // 100.
  m_minimumTransparency = std::clamp(minimumTransparency, 0, 100);
  m_maximumTransparency = maximumTransparency >= 0 && maximumTransparency <= 100 ? maximumTransparency : 100;
  m_smoothness = smoothness == 0.0 ? 2.0 : smoothness;
  m_darkness = darkness == 0.0 ? 0.65 : darkness;
  UpdateShadow();
  BOOL created = TRUE;
  for (int side = CDovoShadowSideWnd::kLeft; side <= CDovoShadowSideWnd::kBottom && created; ++side) {
    m_sides[side] = std::make_unique<CDovoShadowSideWnd>(*this, side);
    created = m_sides[side]->Create();
  }
  // Nothing is on screen yet: Show(TRUE) would now return early, so the first Reposition brings up
  // the sides.
  m_visible = TRUE;
  m_alpha = 255;
  return created;
}

void CDovoShadowManager::UpdateShadow(COLORREF color) {
  const CSize size = GetShadowSize();
  // The depth is twice the larger border: an 8 x 8 shadow gives 16.
  m_renderer.Create(std::max(size.cx, size.cy) * 2, color, m_minimumTransparency, m_maximumTransparency, FALSE,
                    m_smoothness, m_darkness);
  ForEachSideWindow([](CDovoShadowSideWnd& side) {
    side.RenderShadow();
    if (side.IsWindowVisible()) side.UpdateLayered(FALSE);
  });
}

CSize CDovoShadowManager::GetShadowSize() const {
  if (m_size != CSize(0, 0)) return m_size;
  if (m_owner == nullptr || !::IsWindow(m_owner->GetSafeHwnd())) return CSize(0, 0);
  return CDovoGlobalUtils::GetSystemBordersByStyle(m_owner->GetStyle());
}

void CDovoShadowManager::Reposition() {
  if (m_owner == nullptr || !::IsWindow(m_owner->GetSafeHwnd()) || !m_visible) return;
  // m_visible is left alone, so the next Reposition after a restore shows the sides again.
  if (m_owner->IsZoomed() || m_owner->IsIconic() || !m_owner->IsWindowVisible()) {
    ForEachSideWindow([](CDovoShadowSideWnd& side) { side.ShowWindow(SW_HIDE); });
    return;
  }
  HDWP batch = ::BeginDeferWindowPos(4);
  // The handle may change with each call, so it is carried on. Once it is null, the remaining
  // sides position themselves directly.
  ForEachSideWindow([&batch](CDovoShadowSideWnd& side) { batch = side.Reposition(batch); });
  if (batch != nullptr) ::EndDeferWindowPos(batch);
}

void CDovoShadowManager::Show(BOOL visible) {
  if (m_visible == visible) return;
  // Set first, because Reposition does nothing while this is FALSE.
  m_visible = visible;
  UpdateVisibility(visible);
}

void CDovoShadowManager::UpdateVisibility(BOOL visible) {
  if (visible) {
    Reposition();
    return;
  }
  ForEachSideWindow([](CDovoShadowSideWnd& side) {
    if (side.IsWindowVisible()) side.ShowWindow(SW_HIDE);
  });
}
