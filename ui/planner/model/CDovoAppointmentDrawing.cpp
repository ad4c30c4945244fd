/*
 * Keeps where an appointment lies on screen and on paper, and draws, prints and hit-tests it from
 * that. An appointment within one calendar day uses a single rectangle, a longer one a map with a
 * part for each day laid out. Reading, drawing and hit-testing turn to the map first and to the
 * single values when it is empty. Drawing also brings back the edit and text rectangles that hit
 * tests and the inline editor read later, so those answers are only as fresh as the last draw.
 */
#include "ui/planner/model/CDovoAppointment.h"

#include "ui/planner/CDovoPlannerPrint.h"
#include "ui/planner/CDovoPlannerView.h"

namespace {

// The zone at an edge of an appointment where a drag resizes it.
constexpr int kEdgeZone = 4;
// What a resizable end gives up to its resize zone.
constexpr int kAdjustMargin = 4;

// A default-constructed COleDateTime is valid and holds 0, which serves here as "no day given". An
// invalid date does not count as that and goes on to the lookup.
bool IsNoDay(const COleDateTime& day) {
  return day.GetStatus() == COleDateTime::valid && static_cast<DATE>(day) == 0.0;
}

bool SameDay(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// Null covers three cases: no day given, no parts at all, and no part for that day. The getters
// answer all three with the single-rectangle value.
const CDovoAppointmentDrawStruct* PartOf(const CDovoAppointmentDSMap& map, const COleDateTime& day) {
  if (IsNoDay(day) || map.GetCount() == 0) return nullptr;
  return map.Find(day);
}

const CDovoAppointmentDrawStructEx* ScreenPartOf(const CDovoAppointmentDSExMap& map, const COleDateTime& day) {
  return static_cast<const CDovoAppointmentDrawStructEx*>(PartOf(map, day));
}

// Files rect for day in map, keeping bit 1 on the part of the start and bit
// 2 on the part of the finish. A finish at midnight gets no part of its own:
// that day joins the day before it.
void AddPart(CDovoAppointmentDSMap& map, const CRect& rect, const COleDateTime& day, const COleDateTime& start,
             const COleDateTime& finish, BOOL allDay) {
  // Read before anything is added, since an empty map is the only sign that this is the first part
  // of the layout.
  const bool first = map.GetCount() == 0;
  const bool onStart = SameDay(day, start);
  bool onFinish = SameDay(day, finish);
  const COleDateTimeSpan oneDay(1, 0, 0, 0);
  CDovoAppointmentDrawStruct* part = nullptr;
  bool joined = false;
  // Example: Monday 10:00 to Wednesday 00:00. Tuesday is the day before the finish, so it is filed
  // and Wednesday gets a copy of Tuesday's rectangle. If Wednesday is laid out too, its own rect
  // is ignored and Tuesday's is used again. Either way Tuesday carries the finish border. All-day
  // appointments skip this, so their finish day keeps its own part.
  if (!allDay && finish.GetHour() == 0 && finish.GetMinute() == 0 && (onFinish || SameDay(day + oneDay, finish))) {
    if (!first) {
      COleDateTime previous = day;
      if (!onFinish) {
        map.Add(day, rect);
      } else {
        previous = day - oneDay;
      }
      part = map.Find(previous);
      if (part != nullptr) {
        // Passes a copy, so that Add does not read a rectangle inside the map it is changing. The
        // part pointer is used again below and has to outlive this Add.
        map.Add(previous + oneDay, CRect(part->rect));
        joined = true;
      }
    }
    // Set even when nothing was joined: with Monday 22:00 to Tuesday 00:00, Monday is the first
    // part, has no earlier day to join and still shows the finish.
    onFinish = true;
  }
  if (!joined) {
    map.Add(day, rect);
    part = map.Find(day);
  }
  if (part == nullptr) return;
  // When the first part laid out is not the start day, the appointment began before the days
  // shown, so its start end is left open.
  if (first && !onStart) part->border &= ~CDovoAppointmentDrawStruct::BorderStart;
  if (onFinish) {
    part->border |= CDovoAppointmentDrawStruct::BorderFinish;
  } else if (!first) {
    part->border &= ~CDovoAppointmentDrawStruct::BorderFinish;
  }
}

}  // namespace

// Has to run before a new layout, because SetRectDraw only adds parts and AddPart would take
// leftover ones as proof that the first part is already there.
void CDovoAppointment::ResetDraw() {
  m_drawRect.SetRectEmpty();
  m_editRect.SetRectEmpty();
  m_triggerRect.SetRectEmpty();
  m_visibleDraw = FALSE;
  m_partial = 0;
  m_drawMap.RemoveAll();
  m_drawMap.SetConcatenate(TRUE);
}

void CDovoAppointment::ResetPrint() {
  m_printRect.SetRectEmpty();
  m_visiblePrint = FALSE;
  m_printMap.RemoveAll();
}

void CDovoAppointment::SetRectDraw(const CRect& rect, const COleDateTime& day) {
  // Compares calendar days only, so an appointment that ends at the next midnight goes to the map,
  // although it covers a single day.
  if (IsNoDay(day) || SameDay(m_start, m_finish)) {
    m_drawRect = rect;
    return;
  }
  AddPart(m_drawMap, rect, day, m_start, m_finish, m_allDay);
}

void CDovoAppointment::SetRectPrint(const CRect& rect, const COleDateTime& day) {
  if (IsNoDay(day) || SameDay(m_start, m_finish)) {
    m_printRect = rect;
    return;
  }
  AddPart(m_printMap, rect, day, m_start, m_finish, m_allDay);
}

CRect CDovoAppointment::GetRectDraw(const COleDateTime& day) const {
  const CDovoAppointmentDrawStruct* part = PartOf(m_drawMap, day);
  return part != nullptr ? part->rect : m_drawRect;
}

CRect CDovoAppointment::GetRectPrint(const COleDateTime& day) const {
  const CDovoAppointmentDrawStruct* part = PartOf(m_printMap, day);
  return part != nullptr ? part->rect : m_printRect;
}

CRect CDovoAppointment::GetEditRect(const COleDateTime& day) const {
  const CDovoAppointmentDrawStructEx* part = ScreenPartOf(m_drawMap, day);
  return part != nullptr ? part->editRect : m_editRect;
}

CRect CDovoAppointment::GetTriggerRect(const COleDateTime& day) const {
  const CDovoAppointmentDrawStructEx* part = ScreenPartOf(m_drawMap, day);
  return part != nullptr ? part->textRect : m_triggerRect;
}

BOOL CDovoAppointment::IsVisibleDraw(const COleDateTime& day) const {
  const CDovoAppointmentDrawStruct* part = PartOf(m_drawMap, day);
  return part != nullptr ? part->visible : m_visibleDraw;
}

BOOL CDovoAppointment::IsVisiblePrint(const COleDateTime& day) const {
  const CDovoAppointmentDrawStruct* part = PartOf(m_printMap, day);
  return part != nullptr ? part->visible : m_visiblePrint;
}

void CDovoAppointment::SetVisibleDraw(BOOL visible, const COleDateTime& day) {
  // Unlike the getters, a day that is missing from a filled map changes nothing here; the single
  // flag is left alone.
  if (IsNoDay(day) || m_drawMap.GetCount() == 0) {
    m_visibleDraw = visible;
  } else if (CDovoAppointmentDrawStruct* part = m_drawMap.Find(day)) {
    part->visible = visible;
  }
}

void CDovoAppointment::SetVisiblePrint(BOOL visible, const COleDateTime& day) {
  if (IsNoDay(day) || m_printMap.GetCount() == 0) {
    m_visiblePrint = visible;
  } else if (CDovoAppointmentDrawStruct* part = m_printMap.Find(day)) {
    part->visible = visible;
  }
}

int CDovoAppointment::GetDrawFlags(const COleDateTime& day) const {
  const CDovoAppointmentDrawStructEx* part = ScreenPartOf(m_drawMap, day);
  return part != nullptr ? part->partial : m_partial;
}

// Takes the results for the single rectangle only; parts in the map carry their own partial flags,
// edit and text rectangles.
void CDovoAppointment::SetDrawResult(int partial, const CRect& editRect, const CRect& triggerRect) {
  m_partial = partial;
  m_editRect = editRect;
  m_triggerRect = triggerRect;
}

CRect CDovoAppointment::GetFirstRectDraw() const {
  return m_drawMap.GetCount() > 0 ? m_drawMap.GetAt(0).drawStruct->rect : m_drawRect;
}

void CDovoAppointment::SetFirstRectDraw(const CRect& rect) {
  if (m_drawMap.GetCount() > 0) {
    m_drawMap.GetAt(0).drawStruct->rect = rect;
  } else {
    m_drawRect = rect;
  }
}

CRect CDovoAppointment::GetPartRect(BOOL bFirst) const {
  CRect rect = m_drawMap.GetVisibleRect(bFirst);
  // Falls back to the single rectangle only while that one is marked visible; otherwise the caller
  // gets the empty rectangle.
  if (m_visibleDraw && rect.IsRectEmpty()) rect = m_drawRect;
  return rect;
}

BOOL CDovoAppointment::PointInRect(CPoint point) const {
  if (m_drawMap.GetCount() > 0) return m_drawMap.IsPointIn(point);
  return m_visibleDraw && m_drawRect.PtInRect(point);
}

BOOL CDovoAppointment::PointInEditRect(CPoint point) const {
  if (m_drawMap.GetCount() > 0) return m_drawMap.HitTestText(point);
  return m_visibleDraw && m_triggerRect.PtInRect(point);
}

// Moves m_editRect to the part under the point, because CreateEditWindow places its window by
// m_editRect and knows nothing of parts. A miss keeps the previous rectangle.
void CDovoAppointment::UpdateEditRect(CPoint point) {
  const auto* part = static_cast<const CDovoAppointmentDrawStructEx*>(m_drawMap.HitTest(point));
  if (part != nullptr) m_editRect = part->editRect;
}

void CDovoAppointment::AdjustRect(CRect& rect, BOOL bVertical) const {
  // Long appointments are resized sideways and give up 4 units left and right: 10..110 becomes
  // 14..106. Others give up the same at top and bottom, and only when bVertical is set.
  if (m_allDay || IsMultiDay()) {
    rect.DeflateRect(kAdjustMargin, 0);
  } else if (bVertical) {
    rect.DeflateRect(0, kAdjustMargin);
  }
}

namespace {

// Both ends are included, unlike CRect::PtInRect, which leaves out the right and bottom edge.
bool Within(int value, int low, int high) { return low <= value && value <= high; }

// The edge and move-handle tests shared by parts and the single rectangle;
// withBorders makes an edge count only at an end the rectangle holds.
int HitInRect(CPoint point, const CRect& rect, int editLeft, int triggerLeft, bool longAppointment, int border,
              bool withBorders) {
  const bool startEdge = !withBorders || (border & CDovoAppointmentDrawStruct::BorderStart) != 0;
  const bool finishEdge = !withBorders || (border & CDovoAppointmentDrawStruct::BorderFinish) != 0;
  int result = CDovoAppointment::HitBody;
  const int firstCode = longAppointment ? CDovoAppointment::HitLeft : CDovoAppointment::HitTop;
  const int secondCode = longAppointment ? CDovoAppointment::HitRight : CDovoAppointment::HitBottom;
  // For a single rectangle with top 20 and bottom 60, y 20 to 24 is the top zone and 56 to 59 the
  // bottom one, as 60 already fails PtInRect in HitTest. The left zone of a long appointment
  // starts at the edit rectangle, not at the rectangle's own left edge.
  const bool onFirst = longAppointment ? Within(point.x, editLeft, editLeft + kEdgeZone)
                                       : Within(point.y, rect.top, rect.top + kEdgeZone);
  const bool onSecond = longAppointment ? Within(point.x, rect.right - kEdgeZone, rect.right)
                                        : Within(point.y, rect.bottom - kEdgeZone, rect.bottom);
  if (startEdge && onFirst) result = firstCode;
  // In a rectangle too small for two separate zones the second edge wins for parts, while the
  // first one wins for the single rectangle. With top 0 and bottom 6, y 3 lies in both zones: a
  // part answers HitBottom, the single rectangle HitTop.
  if (finishEdge && onSecond && (withBorders || result == CDovoAppointment::HitBody)) result = secondCode;
  // The strip left of the text moves the appointment, but only where no edge has claimed the
  // point.
  if (result == CDovoAppointment::HitBody && CRect(rect.left, rect.top, triggerLeft, rect.bottom).PtInRect(point))
    result = CDovoAppointment::HitMove;
  return result;
}

}  // namespace

int CDovoAppointment::HitTest(CPoint point) const {
  const bool longAppointment = m_allDay || IsMultiDay();
  if (m_drawMap.GetCount() > 0) {
    const auto* part = static_cast<const CDovoAppointmentDrawStructEx*>(m_drawMap.HitTest(point));
    if (part == nullptr) return HitNowhere;
    return HitInRect(point, part->rect, part->editRect.left, part->textRect.left, longAppointment, part->border, true);
  }
  if (!m_visibleDraw || !m_drawRect.PtInRect(point)) return HitNowhere;
  // The border argument is 0 because withBorders is false: both ends of a single rectangle can be
  // dragged.
  return HitInRect(point, m_drawRect, m_editRect.left, m_triggerRect.left, longAppointment, 0, false);
}

void CDovoAppointment::OnDraw(CDC* pDC, CDovoPlannerView* pView) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr) return;
  if (m_drawMap.GetCount() > 0) {
    for (INT_PTR i = 0; i < m_drawMap.GetCount(); ++i) {
      CDovoAppointmentDrawStruct* part = m_drawMap.GetAt(i).drawStruct;
      // Hands over the map's own part rather than a copy, so what the view writes into it is there
      // for the next HitTest.
      if (part->visible) pView->DrawAppointment(pDC, this, part);
    }
    return;
  }
  if (m_drawRect.IsRectEmpty() || !m_visibleDraw) return;
  // The view draws from a structure, so the single rectangle is wrapped in a temporary one with
  // both ends closed, and the results are copied back before it goes.
  CDovoAppointmentDrawStructEx single;
  single.rect = m_drawRect;
  single.border = CDovoAppointmentDrawStruct::BorderStart | CDovoAppointmentDrawStruct::BorderFinish;
  single.visible = TRUE;
  single.partial = m_partial;
  pView->DrawAppointment(pDC, this, &single);
  SetDrawResult(single.partial, single.editRect, single.textRect);
}

void CDovoAppointment::OnDraw(CDC* pDC, CDovoPlannerView* pView, const COleDateTime& day) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr) return;
  if (m_drawMap.GetCount() > 0 && !IsNoDay(day)) {
    CDovoAppointmentDrawStruct* part = m_drawMap.Find(day);
    if (part != nullptr && part->visible) pView->DrawAppointment(pDC, this, part);
    // A day without a visible part draws nothing; the whole appointment is drawn only when no day
    // is given or there are no parts.
    return;
  }
  OnDraw(pDC, pView);
}

void CDovoAppointment::OnPrint(CDC* pDC) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || m_printer == nullptr) return;
  if (m_printMap.GetCount() > 0) {
    for (INT_PTR i = 0; i < m_printMap.GetCount(); ++i) {
      CDovoAppointmentDrawStruct* part = m_printMap.GetAt(i).drawStruct;
      if (part->visible) m_printer->DrawAppointment(pDC, this, part);
    }
    return;
  }
  if (m_printRect.IsRectEmpty() || !m_visiblePrint) return;
  // The plain structure is enough on paper, and nothing is copied back, since no mouse or edit
  // test follows.
  CDovoAppointmentDrawStruct single;
  single.rect = m_printRect;
  single.border = CDovoAppointmentDrawStruct::BorderStart | CDovoAppointmentDrawStruct::BorderFinish;
  single.visible = TRUE;
  m_printer->DrawAppointment(pDC, this, &single);
}
