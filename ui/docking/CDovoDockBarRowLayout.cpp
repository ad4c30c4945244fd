/*
 * Works out where the bars stand along the band and moves their windows there. The fitting methods
 * take a DockRowPlan from the windows with Plan, change it in memory and hand it to Apply, which
 * moves the windows in one batch. SyncStoredRects, ArrangeBars and RepositionBars skip the plan
 * and move windows one by one. A bar has two places, where it stands now and its stored home, to
 * which it returns when there is room. m_bPlacingBars is set around the moves of Apply and
 * MoveBarTo, so that they do not start RepositionBars.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/DockRowPlan.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The width of an auto-hide button's border, which neighbours in a group share.
constexpr int kAutoHideButtonBorder = 1;

int Sign(int value) { return value < 0 ? -1 : 1; }

}  // namespace

// Hidden bars are left out, so an index into the plan is not a position in m_lstControlBars; go
// through IndexOf.
DockRowPlan CDovoDockBarRow::Plan() const {
  const CRect band = GetRowRect();
  DockRowPlan plan(Start(band), End(band));
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (!IsBarVisible(bar)) continue;
    const CRect window = WindowRect(bar);
    const CRect stored = StoredRect(bar);
    // A bar of another class than CDovoControlBar gets its present length as its minimum, which
    // leaves it nothing to give up.
    int minimumLength = Length(window);
    if (const auto* controlBar = dynamic_cast<const CDovoControlBar*>(bar)) {
      CSize minimum;
      controlBar->GetMinSize(minimum);
      minimumLength = IsHorizontal() ? minimum.cx : minimum.cy;
    }
    plan.bars().push_back({bar, Start(window), End(window), minimumLength, Start(stored), End(stored)});
  }
  return plan;
}

void CDovoDockBarRow::Apply(const DockRowPlan& plan, BOOL acrossToRow) {
  struct Stretched {
    CDovoControlBar* bar;
    int amount;
  };
  std::vector<Stretched> stretchedBars;
  // The bars move in one batch: the row jumps once to its new look, with
  // no paint of a half-moved row in between.
  HDWP batch = ::BeginDeferWindowPos(static_cast<int>(plan.bars().size()));
  // Stays set past EndDeferWindowPos, since that call is what sends the size messages to the bars.
  const BOOL wasPlacing = m_bPlacingBars;
  m_bPlacingBars = TRUE;
  for (const DockRowPlan::Bar& planned : plan.bars()) {
    CRect rect = WindowRect(planned.bar);
    const int stretched = planned.Length() - Length(rect);
    if (planned.start == Start(rect) && stretched == 0 && !acrossToRow) continue;
    if (IsHorizontal()) {
      rect.left = planned.start;
      rect.right = planned.end;
    } else {
      rect.top = planned.start;
      rect.bottom = planned.end;
    }
    if (acrossToRow) {
      const CRect band = GetRowRect();
      // With the band top at 100, 4 pixels of extra space before the bars and a bar at 90, the bar
      // moves down by 14.
      const int across = (IsHorizontal() ? band.top : band.left) + (m_bExtraSpaceBefore ? m_nExtraSpace : 0);
      rect.OffsetRect(IsHorizontal() ? 0 : across - rect.left, IsHorizontal() ? across - rect.top : 0);
    }
    batch = MoveBarTo(planned.bar, rect, batch);
    auto* controlBar = dynamic_cast<CDovoControlBar*>(planned.bar);
    if (stretched != 0 && controlBar != nullptr) stretchedBars.push_back({controlBar, stretched});
  }
  if (batch != nullptr) ::EndDeferWindowPos(batch);
  m_bPlacingBars = wasPlacing;
  // A bar lays its buttons out for its new length once it has it.
  for (const Stretched& stretched : stretchedBars) stretched.bar->OnAfterStretch(stretched.amount);
}

HDWP CDovoDockBarRow::MoveBarTo(CDovoBaseControlBar* bar, const CRect& rect, HDWP deferred) {
  CRect inParent = rect;
  if (CWnd* parent = bar->GetParent()) parent->ScreenToClient(inParent);
  const BOOL wasPlacing = m_bPlacingBars;
  m_bPlacingBars = TRUE;
  deferred = bar->SetWindowPos(nullptr, inParent.left, inParent.top, inParent.Width(), inParent.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE, deferred);
  m_bPlacingBars = wasPlacing;
  return deferred;
}

BOOL CDovoDockBarRow::AdjustPlan(DockRowPlan& plan, int pushFrom, BOOL moveLoneBar) {
  if (plan.bars().empty()) return FALSE;
  const int free = plan.FreeLength();
  // The count includes hidden bars, so one visible bar beside hidden ones takes the KeepInsideBand
  // way. A lone bar of 450 in a band of 400 is asked to shrink by 50.
  if (m_lstControlBars.GetCount() == 1 && free < 0) {
    // A lone bar too long for the band shrinks and starts at the band start.
    plan.Stretch(0, free);
    if (moveLoneBar) plan.Offset(0, plan.bandStart() - plan.bars()[0].start);
    return TRUE;
  }
  plan.KeepInsideBand(pushFrom);
  return FALSE;
}

void CDovoDockBarRow::AdjustBarsToRow(CDovoBaseControlBar* bar) {
  if (m_lstControlBars.IsEmpty() || GetRowRect().IsRectEmpty()) return;
  DockRowPlan plan = Plan();
  const BOOL lone = AdjustPlan(plan, bar != nullptr ? plan.IndexOf(bar) : -1, TRUE);
  Apply(plan, lone);
}

void CDovoDockBarRow::RedistributeFreeSpace() {
  if (m_lstControlBars.IsEmpty()) return;
  DockRowPlan plan = Plan();
  int free = plan.FreeLength();
  // A row too short for its bars asks only its first bar to give way.
  for (size_t index = 0; index < plan.bars().size(); ++index) {
    // Stretch answers how much it really changed, and the rest passes on: of 30 free pixels a bar
    // 20 short of its stored length takes 20 and leaves 10 for the next.
    free -= plan.Stretch(static_cast<int>(index), free);
    if (free < 1) break;
  }
  const BOOL lone = AdjustPlan(plan, -1, TRUE);
  Apply(plan, lone);
}

void CDovoDockBarRow::RedistributeFreeSpaceVirtual() {
  DockRowPlan plan = Plan();
  int free = plan.FreeLength();
  // Unlike RedistributeFreeSpace, this goes on while the length is negative: of 30 missing pixels
  // the first bar may give 20 and the second the other 10.
  for (size_t index = 0; index < plan.bars().size() && free != 0; ++index) {
    free -= plan.Stretch(static_cast<int>(index), free);
  }
  AdjustPlan(plan, -1, FALSE);
  Apply(plan, FALSE);
}

void CDovoDockBarRow::SyncStoredRects(BOOL restore, CDovoBaseControlBar* except) {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoControlBar*>(m_lstControlBars.GetNext(position));
    if (bar == nullptr || bar == except || !IsBarVisible(bar)) continue;
    if (!restore) {
      bar->UpdateStoredRect();
      continue;
    }
    CRect window = WindowRect(bar);
    const CRect stored = StoredRect(bar);
    if (window == stored) continue;
    if (IsHorizontal()) {
      window.left = stored.left;
      window.right = stored.right;
    } else {
      window.top = stored.top;
      window.bottom = stored.bottom;
    }
    MoveBarTo(bar, window);
  }
}

void CDovoDockBarRow::ArrangeBars(int start, int gap) {
  const CRect band = GetRowRect();
  const BOOL overlapping = CDovoVisualManager::GetInstance()->HasOverlappedAutoHideButtons();
  int position = Start(band) + start;
  BOOL first = TRUE;
  for (POSITION listPosition = m_lstControlBars.GetHeadPosition(); listPosition != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(listPosition);
    if (!IsBarVisible(bar)) continue;
    CRect rect = WindowRect(bar);
    const auto* controlBar = dynamic_cast<const CDovoControlBar*>(bar);
    // After a bar ending at 100 with a gap of 10, position is 110; a bar of the same group goes
    // back 11 to 99 and so covers the last border pixel. If buttons overlap and are 24 thick, it
    // goes on back to 87.
    if (!first && controlBar != nullptr && !controlBar->m_bFirstInGroup) {
      // Toolbars of one group share a border pixel instead of keeping the gap.
      position -= gap + kAutoHideButtonBorder;
      if (overlapping) position -= Thickness(rect) / 2;
    }
    Shift(rect, position - Start(rect));
    MoveBarTo(bar, rect);
    position = End(rect) + gap;
    first = FALSE;
  }
}

void CDovoDockBarRow::OnDockBarResize(const CRect& rectNew, int side, BOOL grow, int amount) {
  const CRect band = GetRowRect();
  if (m_lstControlBars.IsEmpty() || GetVisibleCount() == 0 || band.IsRectEmpty() || m_pDockBar == nullptr) return;
  CRect newRect = rectNew;
  m_pDockBar->ClientToScreen(newRect);
  const int delta = Length(newRect) - Length(band);
  if (IsExclusiveRow()) {
    // The menu bar's row: the bar always takes the whole length.
    CDovoBaseControlBar* bar = m_lstControlBars.GetHead();
    const CSize size = IsHorizontal() ? CSize(newRect.Width(), band.Height()) : CSize(band.Width(), newRect.Height());
    const BOOL wasPlacing = m_bPlacingBars;
    m_bPlacingBars = TRUE;
    bar->CWnd::SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bPlacingBars = wasPlacing;
    bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return;
  }
  DockRowPlan plan = Plan();
  // Measured at the stored lengths. A shrinking dock bar that loses no more than this needs no
  // shorter bars, just moved ones.
  const int free = GetAvailableLength(TRUE);
  if (free < 0 || (!grow && free < std::abs(delta))) {
    if (!grow) {
      ShrinkAfterShorterDockBar(plan, side, delta, free);
      Apply(plan, FALSE);
      return;
    }
    ShrinkAfterLongerDockBar(plan, delta);
  }
  plan.SetBand(Start(newRect), End(newRect));
  KeepEdgeBarsInside(plan);
  const BOOL alongSide =
      IsHorizontal() ? side == WMSZ_LEFT || side == WMSZ_RIGHT : side == WMSZ_TOP || side == WMSZ_BOTTOM;
  // The available length still counts the old band, so delta is added: -20 free and 50 gained
  // leave 30, and bars may go home.
  if (side != -1 && grow && alongSide && GetAvailableLength(TRUE) + delta > 0) ReturnBarsHome(plan, amount);
  Apply(plan, FALSE);
}

// The free length goes first, then the bars shrink from the last one backward. With the end side
// moving, delta -50, 20 free and the last bar 5 before the band end, the bars shift by -15 and -30
// is left to take. If the last bar can shrink by 20, it also moves 10 back, and the bar before it
// gives those 10. With a negative free length the whole delta is asked of the bars.
void CDovoDockBarRow::ShrinkAfterShorterDockBar(DockRowPlan& plan, int side, int delta, int free) {
  const BOOL startSide = side == WMSZ_LEFT || side == WMSZ_TOP;
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  const int last = static_cast<int>(bars.size()) - 1;
  int rest = delta;
  if (free >= 0) {
    const int overhang = startSide ? plan.bandStart() - bars.front().start : bars.back().end - plan.bandEnd();
    plan.ShiftBars(startSide ? 0 : last, Sign(delta) * (free - std::abs(overhang)), startSide);
    rest = (std::abs(delta) - free) * Sign(delta);
  }
  for (int index = last; index >= 0; --index) {
    const int change = plan.Stretch(index, rest);
    const int move = std::abs(rest) - std::abs(change);
    plan.Offset(index, startSide ? move : -move);
    if (change == rest) return;
    rest -= change;
  }
}

// Hands the gained length out from the first bar on. Of 30 pixels the first bar may take 20, which
// shifts the bars after it by 20; the second takes 10 and shifts those after it by 10 more, so no
// bar grows over the next.
void CDovoDockBarRow::ShrinkAfterLongerDockBar(DockRowPlan& plan, int delta) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  int rest = delta;
  for (size_t index = 0; index < bars.size() && rest >= 1; ++index) {
    const int change = plan.Stretch(static_cast<int>(index), rest);
    for (size_t next = index + 1; change != 0 && next < bars.size(); ++next)
      plan.Offset(static_cast<int>(next), change);
    rest -= change;
  }
}

void CDovoDockBarRow::KeepEdgeBarsInside(DockRowPlan& plan) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  if (bars.empty()) return;
  if (bars.front().start < plan.bandStart()) {
    plan.Offset(0, plan.bandStart() - bars.front().start);
    plan.PushBars(0, true);
  }
  // The end is checked after the first push, because that push may have driven the last bar past
  // the band end.
  const int last = static_cast<int>(bars.size()) - 1;
  if (bars.back().end > plan.bandEnd()) {
    plan.Offset(last, plan.bandEnd() - bars.back().end);
    plan.PushBars(last, false);
  }
}

void CDovoDockBarRow::ReturnBarsHome(DockRowPlan& plan, int amount) {
  std::vector<DockRowPlan::Bar>& bars = plan.bars();
  for (size_t index = 0; index < bars.size(); ++index) {
    const DockRowPlan::Bar& bar = bars[index];
    const int distance = bar.storedStart - bar.start;
    if (distance == 0) continue;
    // Room up to the next bar (or back to the previous one), else the band's edge.
    const int room = distance > 0 ? (index + 1 < bars.size() ? bars[index + 1].start : plan.bandEnd()) - bar.end
                                  : (index > 0 ? bars[index - 1].end : plan.bandStart()) - bar.start;
    // A bar at 120 with its home at 100 and the previous bar ending at 110 has a distance of -20
    // and a room of -10; with an amount of 15 it moves back 10.
    const int move = distance > 0 ? std::min({amount, distance, room}) : std::max({-amount, distance, room});
    // A room of the opposite sign means the bars overlap already; moving by it would lead away
    // from home.
    if (move != 0 && Sign(move) == Sign(distance)) plan.Offset(static_cast<int>(index), move);
  }
}

void CDovoDockBarRow::RepositionBars(CWnd* changedBar) {
  if (m_bPlacingBars) return;
  BOOL behind = FALSE;
  int next = 0;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    const HWND bar = m_lstControlBars.GetNext(position)->GetSafeHwnd();
    if (!::IsWindow(bar) || !::IsWindowVisible(bar)) {
      // A changed bar that is now hidden counts too, so the bars after it close up to the last
      // visible one before it.
      behind = behind || bar == changedBar->GetSafeHwnd();
      continue;
    }
    CRect rect;
    ::GetWindowRect(bar, rect);
    ::MapWindowPoints(nullptr, ::GetParent(bar), reinterpret_cast<POINT*>(&rect), 2);
    if (behind) {
      rect.OffsetRect(IsHorizontal() ? next - rect.left : 0, IsHorizontal() ? 0 : next - rect.top);
      ::SetWindowPos(bar, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    next = IsHorizontal() ? rect.right : rect.bottom;
    behind = behind || bar == changedBar->GetSafeHwnd();
  }
}
