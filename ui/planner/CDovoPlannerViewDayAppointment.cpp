/*
 * Paints one appointment box of the day view, both timed boxes in the day columns and long ones
 * that are all-day or span several days. DrawAppointment checks its arguments and builds a
 * DayBoxPainter for a single Paint() call, whose steps run in a fixed order and hand the remaining
 * room on through r_. MeasureBar works out beforehand how far the duration bar reaches, and
 * SavedClip gives the DC its clip region back at the end. Results go back to the entry only when
 * it is a CDovoAppointmentDrawStructEx.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

// Bits tested on the control's draw flags. Some override others: kDrawNoBar cancels kDrawBarStrip,
// and a strip in effect turns on the plain selection even when kDrawPlainSelection is clear.
constexpr DWORD kDrawGradient = 0x1;
constexpr DWORD kDrawRounded = 0x2;
constexpr DWORD kDrawPlainSelection = 0x4;
constexpr DWORD kDrawTimesAsText = 0x8;
constexpr DWORD kDrawBarStrip = 0x10;
constexpr DWORD kDrawNoBar = 0x20;
constexpr DWORD kDrawNoImages = 0x40;
constexpr DWORD kDrawNoRecurrenceImage = 0x80;
// The column at the bar's right edge is used as well, so a bar takes 7 pixels and the steps after
// it start at b.right + 1.
constexpr int kBarWidth = 6;

// Seconds are dropped: 9:00:30 gives 540, the same as 9:00:00.
double MinuteOfDay(const COleDateTime& date) { return date.GetHour() * 60.0 + date.GetMinute(); }

// Where in its rows a timed appointment's duration bar runs.
struct Bar {
  CRect rect;
  bool zero = false;
  // Stays true when no bar is measured, and StartTime() then writes the times as text unless it
  // uses clocks.
  bool misaligned = true;
  bool full = false;
};

// Turns start and finish into fractional row numbers, widens them to whole rows and maps the
// fractions onto the height of `r`, which is taken to span those whole rows. With 30-minute rows,
// 9:15 to 10:00 gives 18.5 to 20 within rows 18 to 20; in a box 40 pixels high the bar starts 10
// pixels down and runs to the bottom. `minutesPerRow` must not be zero.
Bar MeasureBar(const CDovoAppointment& app, const CRect& r, int border, int minutesPerRow) {
  Bar bar;
  bar.rect = CRect(r.left, r.top, r.left + kBarWidth, r.bottom);
  COleDateTime start = app.GetStart();
  COleDateTime finish = app.GetFinish();
  const bool crossesMidnight = MidnightOf(start) != MidnightOf(finish);
  double startRow = MinuteOfDay(start) / minutesPerRow;
  double endRow = (crossesMidnight ? 1440.0 : MinuteOfDay(finish)) / minutesPerRow;
  // A piece that holds only the finish runs from midnight to the finish; other pieces of such an
  // appointment run from the start to minute 1440.
  if (crossesMidnight && border == CDovoAppointmentDrawStruct::BorderFinish) {
    startRow = 0.0;
    endRow = MinuteOfDay(finish) / minutesPerRow;
  }
  const double firstRow = std::floor(startRow);
  const double lastRow = std::ceil(endRow);
  bar.misaligned = firstRow != startRow || lastRow != endRow;
  // No length, or less than a minute on a row boundary: a mark, not a bar.
  bar.zero = start == finish || lastRow <= firstRow;
  // Returning here keeps the division below from meeting a row count of zero, and leaves the
  // rectangle at the full height of `r`.
  if (bar.zero) return bar;
  const double pixelsPerRow = r.Height() / (lastRow - firstRow);
  bar.rect.top = r.top + static_cast<int>((startRow - firstRow) * pixelsPerRow);
  bar.rect.bottom = r.bottom - static_cast<int>(pixelsPerRow * (lastRow - endRow));
  // A bar that rounding left without any height counts as full too.
  bar.full = bar.rect.IsRectEmpty() || (bar.rect.top == r.top && bar.rect.bottom == r.bottom);
  return bar;
}

// The DC's clip region, taken back when the object goes.
class SavedClip {
 public:
  // GetClipRgn copies into a region that must already exist, hence the empty one made first. It
  // answers 1 only if the DC has a clip region; otherwise Restore() removes clipping altogether.
  explicit SavedClip(CDC& dc) : dc_(dc) {
    region_.CreateRectRgn(0, 0, 0, 0);
    had_ = ::GetClipRgn(dc.GetSafeHdc(), static_cast<HRGN>(region_.GetSafeHandle())) == 1;
  }
  ~SavedClip() { Restore(); }
  SavedClip(const SavedClip&) = delete;
  SavedClip& operator=(const SavedClip&) = delete;

  // Runs twice when Frame() calls it ahead of the destructor. SelectClipRgn works on a copy, so
  // region_ stays valid for the second call.
  void Restore() { dc_.SelectClipRgn(had_ ? &region_ : nullptr); }

 private:
  CDC& dc_;
  CRgn region_;
  bool had_ = false;
};

// `region` must already hold a GDI region, as it is both a source and the target of the union.
void AddRect(CRgn& region, const CRect& rect) {
  CRgn piece;
  piece.CreateRectRgnIndirect(rect);
  region.CombineRgn(&region, &piece, RGN_OR);
}

void AddPolygon(CRgn& region, const POINT* points, int count) {
  CRgn piece;
  piece.CreatePolygonRgn(const_cast<POINT*>(points), count, WINDING);
  region.CombineRgn(&region, &piece, RGN_OR);
}

// One appointment box of a day column, painted in the steps the day view
// gives it; each step leaves `r_` as the room the next one may use.
class DayBoxPainter {
 public:
  // The bar is measured only for timed boxes that have one, from the entry's untouched rectangle;
  // otherwise duration_ keeps its defaults and zero_ is false. clip_ is filled here, before Clip()
  // narrows the DC.
  DayBoxPainter(CDovoPlannerViewDay& view, CDC& dc, CDovoAppointment& app, CDovoAppointmentDrawStruct& entry,
                DWORD flags)
      : view_(view), dc_(dc), app_(app), entry_(entry), flags_(flags), clip_(dc), r_(entry.rect) {
    gradient_ = (flags & kDrawGradient) != 0;
    rounded_ = (flags & kDrawRounded) != 0;
    bar_ = (flags & kDrawNoBar) == 0;
    stripBar_ = (flags & kDrawBarStrip) != 0 && bar_;
    plain_ = (flags & kDrawPlainSelection) != 0 || stripBar_;
    isLong_ = app.IsAllDay() || app.IsMultiDay();
    selected_ = app.IsSelected() != FALSE;
    begins_ = (entry.border & CDovoAppointmentDrawStruct::BorderStart) != 0;
    ends_ = (entry.border & CDovoAppointmentDrawStruct::BorderFinish) != 0;
    if (!isLong_ && bar_) duration_ = MeasureBar(app, r_, entry.border, view.GetMinutesPerRow());
    zero_ = !isLong_ && duration_.zero;
    durationColour_ = app.GetDurationColor() != CLR_DEFAULT ? app.GetDurationColor() : dovoGlobalData.m_colorWindow;
  }

  // The order matters. Clip() comes first so that shadow and fill take the box's shape; bar, times
  // and images each move r_ inward before Describe() uses what is left; PlaceInnerRects() widens
  // r_ again before Frame() draws round it.
  void Paint() {
    Clip();
    PickColours();
    Shadow();
    Fill();
    DurationBar();
    const COLORREF oldText = dc_.SetTextColor(text_);
    if (isLong_ && !app_.IsAllDay()) LongTimes();
    const bool cut = Images();
    if (!cut && !isLong_) StartTime();
    Describe(cut);
    dc_.SetTextColor(oldText);
    PlaceInnerRects();
    Frame();
    if (auto* ex = dynamic_cast<CDovoAppointmentDrawStructEx*>(&entry_)) ex->partial = partial_;
  }

 private:
  bool HasRegion() const { return region_.GetSafeHandle() != nullptr; }

  // Rounded boxes and square timed boxes with a separate strip get a region here. A square long
  // box is only narrowed by 4 pixels on each side. RGN_AND keeps whatever clip the DC already had.
  void Clip() {
    if (rounded_) {
      if (isLong_) {
        RoundedLongRegion();
      } else {
        RoundedTimedRegion();
      }
    } else if (isLong_) {
      r_.DeflateRect(4, 0);
    } else if (stripBar_) {
      // The bar's column stays out of the region above and below the strip, so the fill does not
      // paint there. With a full bar there is no such gap and the box keeps its whole width.
      region_.CreateRectRgn(r_.left + (duration_.full ? 0 : kBarWidth), r_.top, r_.right, r_.bottom);
      AddBarToRegion(0);
    }
    if (HasRegion()) dc_.SelectClipRgn(&region_, RGN_AND);
  }

  void RoundedLongRegion() {
    if (begins_) r_.left += 4;
    if (ends_) r_.right -= 4;
    if (selected_) r_.InflateRect(0, 1);
    // The + 1 is there because a region leaves out its right and bottom edges.
    region_.CreateRoundRectRgn(r_.left, r_.top, r_.right + 1, r_.bottom + 1, 5, 5);
    // A side where the appointment goes on stays square.
    if (!begins_) AddRect(region_, CRect(r_.left, r_.top, r_.left + 3, r_.bottom + 1));
    if (!ends_) AddRect(region_, CRect(r_.right - 2, r_.top, r_.right + 1, r_.bottom + 1));
  }

  void RoundedTimedRegion() {
    // Room for the resize handles above and below.
    const int handles = selected_ && !plain_ ? 5 : 0;
    // The region includes the handles' room, or the handles that FrameTimed() draws outside the
    // box would be clipped away. r_ itself shrinks back at the end.
    r_.InflateRect(0, handles);
    const int left = r_.left + (stripBar_ && !duration_.full ? kBarWidth : 0);
    region_.CreateRoundRectRgn(left, r_.top, r_.right + 1, r_.bottom + 1, 5, 5);
    if (!begins_) AddRect(region_, CRect(left, r_.top, r_.right + 1, r_.top + 3));
    if (!ends_) AddRect(region_, CRect(left, r_.bottom - 4, r_.right + 1, r_.bottom + 1));
    if (stripBar_ && !duration_.full) AddBarToRegion(3);
    r_.DeflateRect(0, handles);
  }

  // The separate strip joins the box's region; `extra` widens it to meet
  // the rounded corner.
  void AddBarToRegion(int extra) {
    const CRect& b = duration_.rect;
    // With no length to show, the mark is a triangle as high as it is wide: 6 pixels, or 9 when
    // `extra` is 3.
    if (zero_) {
      const POINT triangle[3] = {
          {b.left, b.top}, {b.right + extra, b.top}, {b.right + extra, b.top + b.right - b.left + extra}};
      AddPolygon(region_, triangle, 3);
      return;
    }
    CRect strip(b.left, b.top, b.right + 1 + extra, b.bottom);
    // A very short strip grows to 3 pixels without passing the bottom of the box. A strip from 98
    // to 99 in a box that ends at 100 becomes 97 to 100.
    if (strip.Height() < 3) {
      strip.bottom = std::min<LONG>(strip.top + 3, r_.bottom);
      strip.top = strip.bottom - 3;
    }
    AddRect(region_, strip);
  }

  void PickColours() {
    // Both backgrounds start equal, so a gradient stays flat unless the visual manager call sets
    // them apart.
    back1_ = back2_ = app_.GetBackgroundColor();
    frame1_ = frame2_ = dovoGlobalData.m_colorWindowFrame;
    text_ = app_.GetForegroundColor();
    CDovoVisualManager::GetInstance()->PreparePlannerAppointmentColors(&view_, selected_, !isLong_, flags_, back1_,
                                                                       back2_, frame1_, frame2_, text_);
  }

  void Shadow() {
    if (!view_.IsDayLayout() || isLong_ || (selected_ && !plain_)) return;
    CRect shade = r_;
    if (!dovoGlobalData.m_isWin2000Plus) shade.bottom += 1;
    CDovoDrawManager manager(dc_);
    if (!rounded_ && !stripBar_) {
      manager.DrawShadow(shade, 5, 100, 70);
      return;
    }
    // The shadow takes the box's shape: the clip follows it down and right.
    ::OffsetClipRgn(dc_.GetSafeHdc(), 5, 5);
    shade.OffsetRect(-3, -3);
    // The clip must move back by the same 5 pixels afterwards, or Fill() would paint in the
    // shifted shape.
    manager.DrawShadow(shade, 8, 100, 50);
    ::OffsetClipRgn(dc_.GetSafeHdc(), -5, -5);
  }

  void Fill() {
    // The gradient leaves a one-pixel edge for the frame. A selected long box without plain
    // selection is filled solid even when gradients are on.
    if (gradient_ && !(selected_ && isLong_ && !plain_)) {
      CRect inner = r_;
      inner.DeflateRect(1, 1);
      CDovoDrawManager manager(dc_);
      manager.FillGradient(inner, back1_, back2_, TRUE, 0, 0);
    } else {
      dc_.FillSolidRect(r_, back1_);
    }
    if (rounded_ && isLong_) r_.DeflateRect(1, 0);
  }

  void DurationBar() {
    if (isLong_ || !bar_) return;
    const CRect& b = duration_.rect;
    if (stripBar_) {
      // Without a duration colour of its own, the strip keeps what Fill() painted there.
      if (app_.GetDurationColor() != CLR_DEFAULT)
        dc_.FillSolidRect(CRect(b.left, b.top, b.right + 1, b.bottom), durationColour_);
      r_.left = b.right + 1;
      return;
    }
    // The whole column is cleared first, since the bar may cover only part of its height.
    dc_.FillRect(CRect(r_.left, r_.top, b.right, r_.bottom), &dovoGlobalData.m_brushWindow);
    CBrush brush(durationColour_);
    CPen pen(PS_SOLID, 0, frame1_);
    CPen* oldPen = dc_.SelectObject(&pen);
    if (zero_) {
      POINT triangle[3] = {{r_.left, r_.top}, {b.right, r_.top}, {b.right, r_.top + b.right - r_.left}};
      CRgn mark;
      mark.CreatePolygonRgn(triangle, 3, WINDING);
      dc_.FillRgn(&mark, &brush);
      DrawLine(&dc_, triangle[0].x, triangle[0].y, triangle[2].x, triangle[2].y);
    } else {
      const CRect filled(b.left, b.top, b.right + 1, b.bottom);
      dc_.FillRect(filled, &brush);
      dc_.Draw3dRect(filled, frame1_, frame1_);
    }
    DrawLine(&dc_, b.right, r_.top, b.right, r_.bottom);
    // The pen is a local object and must leave the DC before it is destroyed.
    dc_.SelectObject(oldPen);
    r_.left = b.right + 1;
  }

  // Where the timed appointment's time texts go, in the look's colour.
  COLORREF UseTimeColour() {
    // Either branch answers the colour in use before the call, which the callers put back after
    // drawing their text.
    const COLORREF colour =
        CDovoVisualManager::GetInstance()->GetPlannerAppointmentTimeColor(&view_, selected_, !isLong_, flags_);
    return colour != CLR_DEFAULT ? dc_.SetTextColor(colour) : dc_.GetTextColor();
  }

  // Each time drawn takes its room from r_, so the description is later centred between them. A
  // clock size of zero forces text, whatever the flags say.
  void LongTimes() {
    const CSize clock = view_.GetClockIconSize();
    const bool asText = ((flags_ & kDrawTimesAsText) != 0 && !view_.IsTimeAsClocks()) || clock == CSize(0, 0);
    if (!asText) {
      const int y = r_.top + (r_.Height() - clock.cy) / 2;
      if (begins_ && HasTimeOfDay(app_.GetStart())) {
        view_.DrawClockIcon(&dc_, CPoint(r_.left + 1, y), app_.GetStart());
        r_.left += clock.cx + 3;
      }
      if (ends_ && HasTimeOfDay(app_.GetFinish())) {
        view_.DrawClockIcon(&dc_, CPoint(r_.right - clock.cx - 1, y), app_.GetFinish());
        r_.right -= clock.cx + 3;
      }
      return;
    }
    const COLORREF before = UseTimeColour();
    const int timeWidth = WidestTimeWidth(&dc_);
    const int space = dc_.GetTextExtent(L" ").cx;
    const UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // With times 40 pixels wide and a space of 4, a box narrower than 132 pixels shows neither
    // time and is marked partial.
    if (r_.Width() < 3 * (timeWidth + space)) {
      partial_ = 1;
    } else {
      if (begins_ && HasTimeOfDay(app_.GetStart())) {
        CRect box(r_.left + 2, r_.top, r_.left + 2 + timeWidth, r_.bottom - 1);
        dc_.DrawText(app_.GetStartText(), box, format);
        r_.left = box.right + space;
      }
      if (ends_ && HasTimeOfDay(app_.GetFinish())) {
        CRect box(r_.right - 3 - timeWidth, r_.top, r_.right - 3, r_.bottom - 1);
        dc_.DrawText(app_.GetFinishText(), box, format);
        r_.right = box.left - space;
      }
    }
    dc_.SetTextColor(before);
  }

  // Answers whether an image that did not fit cuts the description off.
  bool Images() {
    const CSize size = CDovoPlannerManagerCtrl::GetAppointmentImageSize();
    if (size == CSize(0, 0)) return false;
    bool cut = false;
    CArray<int, int> images;
    const int first = r_.left + 1 + (isLong_ ? 0 : 3);
    int x = first;
    // The recurrence image asks for more than one and a half widths, over 24 pixels for a 16-pixel
    // image. Leaving it out does not set `cut`; only the appointment's own images can.
    if (app_.IsRecurrenceClone() && (flags_ & kDrawNoRecurrenceImage) == 0 && size.cx * 1.5 < r_.right - x) {
      images.Add(app_.IsChangedOccurrence() ? 1 : 0);
      x += size.cx;
    }
    if ((flags_ & kDrawNoImages) == 0) {
      for (POSITION pos = app_.GetImages().GetHeadPosition(); pos != nullptr;) {
        const int index = app_.GetImages().GetNext(pos);
        // The first image that does not fit ends the search, but those collected before it are
        // still drawn.
        if (size.cx >= r_.right - x) {
          cut = true;
          break;
        }
        images.Add(index);
        x += size.cx;
      }
    }
    if (images.IsEmpty()) return cut;
    int left = first;
    const int y = isLong_ ? r_.top + (r_.Height() - size.cy) / 2 : r_.top + 1;
    for (INT_PTR i = 0; i < images.GetSize(); ++i, left += size.cx)
      CDovoPlannerManagerCtrl::DrawAppointmentImage(&dc_, CPoint(left, y), images[i]);
    r_.left = left + 1;
    return cut;
  }

  void StartTime() {
    const CSize clock = view_.GetClockIconSize();
    if (view_.IsTimeAsClocks() && clock != CSize(0, 0)) {
      // The first clock needs room for three and the second for four more. With clocks 16 pixels
      // wide that is 48 pixels, then 64 in what remains after the 19 the first one used.
      if (r_.Width() < 3 * clock.cx) return;
      view_.DrawClockIcon(&dc_, CPoint(r_.left + 1, r_.top + 1), app_.GetStart());
      r_.left += clock.cx + 3;
      if (r_.Width() >= 4 * clock.cx && view_.IsShowEndTime()) {
        view_.DrawClockIcon(&dc_, CPoint(r_.left + 1, r_.top + 1), app_.GetFinish());
        r_.left += clock.cx + 3;
      }
      return;
    }
    // A bar that begins and ends on row boundaries already shows its times by position, so none
    // are written.
    if (!duration_.misaligned || app_.GetStartText().IsEmpty()) return;
    CString times = app_.GetStartText();
    if (!app_.GetFinishText().IsEmpty() && !zero_) times += L"-" + app_.GetFinishText();
    const COLORREF before = UseTimeColour();
    CRect box(r_.left + 4, r_.top + 1, r_.right - 1, r_.bottom);
    dc_.DrawText(times, box, DT_NOPREFIX);
    dc_.SetTextColor(before);
    // A wide text can push this past r_.right; the width is then negative, and Describe() tries
    // the line below.
    r_.left += 4 + dc_.GetTextExtent(times).cx + dc_.GetTextExtent(L" ").cx;
  }

  void Describe(bool cut) {
    const CString& description = app_.GetDescription();
    if (description.IsEmpty()) return;
    if (cut) {
      partial_ = 1;
      return;
    }
    const int width = dc_.GetTextExtent(description).cx;
    if (isLong_) {
      CRect box(r_.left + 4, r_.top, r_.right - 1, r_.bottom - 1);
      // Only the left edge moves to centre a text that fits. A longer one starts at the left, is
      // cut and counts as partial.
      if (width < box.Width()) box.left += (box.Width() - width) / 2;
      dc_.DrawText(description, box, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
      if (box.Width() < width) partial_ = 1;
      return;
    }
    const int lineHeight = dc_.GetTextExtent(L"Xg").cy;
    CRect box(r_.left + 4, r_.top + 1, r_.right - 1, r_.bottom);
    // Below the times when the text would not fit beside them.
    if (duration_.misaligned && r_.Width() < width + 4 && r_.Height() >= 2 * lineHeight)
      box = CRect(entry_.rect.left + 4 + (bar_ ? 7 : 0), r_.top + 1 + lineHeight, r_.right - 1, r_.bottom);
    UINT format = DT_NOPREFIX;
    if (width > box.Width() - 5 && box.Height() >= 2 * lineHeight) {
      // The height is cut to whole lines so that no half line shows: 50 pixels with 16-pixel lines
      // become 48.
      box.bottom = box.top + box.Height() / lineHeight * lineHeight;
      format |= DT_WORDBREAK;
    }
    dc_.DrawText(description, box, format);
    if (box.Width() < width && (format & DT_WORDBREAK) == 0) partial_ = 1;
  }

  // Undoes the sideways moves of the earlier steps, because the frame and the edit box belong to
  // the whole box, not to the room left for text.
  void PlaceInnerRects() {
    const CRect& entryRect = entry_.rect;
    r_.left = entryRect.left;
    if (isLong_) {
      r_.right = entryRect.right;
      r_.DeflateRect(4, 0);
    }
    CRect inner = r_;
    if (isLong_ && rounded_) {
      inner.DeflateRect(1, 0);
      if (!begins_) inner.left = entryRect.left + 1;
      if (!ends_) inner.right = entryRect.right - 1;
    } else if (isLong_) {
      if (!begins_) inner.left -= 1;
      if (!ends_) inner.right += 1;
      inner.InflateRect(0, 1);
    } else {
      // 8 is the bar's 7 pixels and one more.
      inner.left = entryRect.left + (bar_ && !(stripBar_ && duration_.full) ? 8 : 1);
      if (rounded_ || plain_) inner.DeflateRect(0, 1, 1, 1);
      inner.IntersectRect(inner, view_.viewRect);
    }
    // A box that starts at the view's top edge, or was cut there by the intersection, gives up no
    // pixel at the top.
    if (!isLong_ && inner.top == view_.viewRect.top) {
      inner.DeflateRect(1, 0, 1, 1);
    } else {
      inner.DeflateRect(1, 1);
    }
    if (auto* ex = dynamic_cast<CDovoAppointmentDrawStructEx*>(&entry_)) {
      ex->editRect = inner;
      ex->textRect = inner;
      if (isLong_) ex->textRect.DeflateRect(0, 1);
    }
  }

  void Frame() {
    if (isLong_) {
      if (!rounded_) FrameLong();
    } else {
      FrameTimed();
    }
    if (!rounded_ && !stripBar_) return;
    // From here on the DC has its earlier clip again, without the box's shape.
    clip_.Restore();
    CBrush brush(frame2_);
    const int width = selected_ && (plain_ || isLong_) ? 2 : 1;
    dc_.FrameRgn(&region_, &brush, width, width);
  }

  void FrameTimed() {
    const COLORREF frame = selected_ && plain_ ? frame2_ : frame1_;
    dc_.Draw3dRect(r_, frame, frame);
    if (!selected_) return;
    // A handle is 4 pixels high with a one-pixel gap to the box, and appears only at an end that
    // lies in this piece.
    if (!plain_) {
      CBrush handle(durationColour_);
      if (begins_) dc_.FillRect(CRect(r_.left + 1, r_.top - 5, r_.right - 1, r_.top - 1), &handle);
      if (ends_) dc_.FillRect(CRect(r_.left + 1, r_.bottom + 1, r_.right - 1, r_.bottom + 5), &handle);
    }
    if (rounded_) return;
    CRect selection = r_;
    // With plain selection the second rectangle goes inside the first and doubles the line;
    // otherwise it is drawn over it.
    if (plain_) selection.DeflateRect(1, 1);
    dc_.Draw3dRect(selection, frame2_, frame2_);
  }

  void FrameLong() {
    CPen pen(PS_SOLID, 0, frame2_);
    CPen* oldPen = dc_.SelectObject(&pen);
    const CRect& r = r_;
    if (begins_ && ends_) {
      dc_.Draw3dRect(r, frame2_, frame2_);
    } else {
      // A side where the appointment goes on gets no vertical line.
      DrawLine(&dc_, r.left, r.top, r.right, r.top);
      DrawLine(&dc_, r.left, r.bottom - 1, r.right, r.bottom - 1);
      if (begins_) DrawLine(&dc_, r.left, r.top, r.left, r.bottom);
      if (ends_) DrawLine(&dc_, r.right - 1, r.top, r.right - 1, r.bottom);
    }
    if (selected_) {
      DrawLine(&dc_, r.left - (begins_ ? 0 : 1), r.top - 1, r.right + (ends_ ? 0 : 1), r.top - 1);
      DrawLine(&dc_, r.left - (begins_ ? 0 : 1), r.bottom, r.right + (ends_ ? 0 : 1), r.bottom);
    }
    dc_.SelectObject(oldPen);
  }

  CDovoPlannerViewDay& view_;
  CDC& dc_;
  CDovoAppointment& app_;
  CDovoAppointmentDrawStruct& entry_;
  const DWORD flags_;
  SavedClip clip_;
  CRect r_;
  // Has no handle until a step of Clip() creates it. Frame() outlines the same region later.
  CRgn region_;
  bool gradient_ = false;
  bool rounded_ = false;
  bool bar_ = true;
  bool stripBar_ = false;
  bool plain_ = false;
  bool isLong_ = false;
  bool selected_ = false;
  bool begins_ = false;
  bool ends_ = false;
  bool zero_ = false;
  Bar duration_;
  COLORREF durationColour_ = CLR_DEFAULT;
  COLORREF back1_ = CLR_DEFAULT;
  COLORREF back2_ = CLR_DEFAULT;
  COLORREF frame1_ = CLR_DEFAULT;
  COLORREF frame2_ = CLR_DEFAULT;
  COLORREF text_ = CLR_DEFAULT;
  int partial_ = 0;
};

}  // namespace

// Does nothing if an argument, the DC's handle or `ctrl` is missing. The painter is a temporary,
// so the DC's clip is back by the end of the statement.
void CDovoPlannerViewDay::DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pEntry) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pEntry == nullptr || ctrl == nullptr) return;
  DayBoxPainter(*this, *pDC, *pApp, *pEntry, ctrl->GetDrawFlags()).Paint();
}
