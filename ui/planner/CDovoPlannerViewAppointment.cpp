/*
 * Paints one part of an appointment as a bar in a week or month row. DrawAppointment checks its
 * arguments and builds a painter for a single Paint call. The steps share rect_, which starts as
 * the part's rectangle and shrinks as margins, frame, times and images take their room, so their
 * order decides where everything lands. Shape must come before Fill and Frame, because it sets the
 * clip and the region they work with, and the colours must be picked before anything is filled.
 * The results go back into the part: the text and edit rectangles, and a mark that something was
 * left out or cut short.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerTimeText.h"

namespace {

// Bits of the control's draw flags. The painter tests them one by one and also hands the whole
// word to the visual manager.
constexpr DWORD kDrawGradient = 0x1;
constexpr DWORD kDrawRounded = 0x2;
constexpr DWORD kDrawPlainSelection = 0x4;
constexpr DWORD kDrawTimesAsText = 0x8;
constexpr DWORD kDrawNoImages = 0x40;
constexpr DWORD kDrawNoRecurrenceImage = 0x80;
constexpr UINT kTimeFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

bool IsMidnight(const COleDateTime& date) {
  return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

CString MidnightText(const COleDateTime& date) {
  CString text = FormatLocaleTime(MidnightOf(date), TIME_NOSECONDS, FALSE);
  text.MakeLower();
  return text;
}

// One part of an appointment as a bar of a week or month row, painted in
// steps that each leave `rect` as the room the next one may use.
class BarPainter {
 public:
  BarPainter(CDovoPlannerView& view, CDC& dc, CDovoAppointment& app, CDovoAppointmentDrawStructEx& part, DWORD flags)
      : view_(view), dc_(dc), app_(app), part_(part), flags_(flags), rect_(part.rect) {
    // All-day and multi-day appointments count as long. They get a frame, centred text and open
    // sides, while a short one is treated as whole whatever its border bits say.
    isLong_ = app.IsAllDay() || app.IsMultiDay();
    selected_ = app.IsSelected() != FALSE;
    begins_ = (part.border & CDovoAppointmentDrawStruct::BorderStart) != 0;
    ends_ = (part.border & CDovoAppointmentDrawStruct::BorderFinish) != 0;
    whole_ = !isLong_ || (begins_ && ends_);
    rounded_ = (flags & kDrawRounded) != 0;
    plain_ = (flags & kDrawPlainSelection) != 0;
    startText_ = app.GetStartText();
    finishText_ = app.GetFinishText();
  }

  void Paint() {
    ShowMidnightOnOpenEnds();
    Shape();
    PickColours();
    Fill();
    const COLORREF oldText = dc_.SetTextColor(text_);
    CDovoPlannerManagerCtrl::InitAppointmentImages();
    Frame();
    if (!app_.IsAllDay()) Times();
    // Runs after the times have moved rect_.left but before Describe moves it past the images, so
    // neither rectangle makes room for images.
    PlaceTextAndEditRects();
    const bool truncated = PickImages();
    Describe(truncated);
    dc_.SetTextColor(oldText);
    // Shape replaced the clip of the device context with this bar's region. Without this reset,
    // whatever is drawn next would be cut to this bar.
    if (rounded_) dc_.SelectClipRgn(nullptr);
    // Written last because both the times and the description can set it.
    part_.partial = partial_;
  }

 private:
  // A timed appointment across midnight shows midnight where its part ends
  // or begins on the day boundary.
  void ShowMidnightOnOpenEnds() {
    // From 22:00 to 02:00, the first part reads 22:00 to midnight and the second midnight to
    // 02:00. Both take midnight from the finish date, the day boundary between them. The tests
    // below are for equality, so a part with both borders keeps its real times.
    if (isLong_ || IsSameDay(app_.GetStart(), app_.GetFinish())) return;
    if (part_.border == CDovoAppointmentDrawStruct::BorderStart) finishText_ = MidnightText(app_.GetFinish());
    if (part_.border == CDovoAppointmentDrawStruct::BorderFinish) startText_ = MidnightText(app_.GetFinish());
  }

  void Shape() {
    if (!rounded_) {
      if (isLong_ || plain_) {
        rect_.DeflateRect(3, 0);
      } else if (!selected_) {
        rect_.DeflateRect(5, 0);
      }
      return;
    }
    int left = 3;
    int right = 3;
    // A long bar gives up its 3 pixel margin on an open side and so reaches the edge of its part
    // there.
    if (isLong_ && !whole_) {
      if (!begins_) left = 0;
      if (!ends_) right = 0;
    }
    // The region is made one pixel taller at top and bottom to hold the thicker selection frame.
    // The end of Shape takes that pixel off rect_ again, so fill and text keep their usual height.
    if (selected_ && (isLong_ || plain_)) {
      rect_.InflateRect(0, 1);
    } else if (selected_) {
      left = right = 0;
    }
    rect_.left += left;
    rect_.right -= right;
    region_.CreateRoundRectRgn(rect_.left, rect_.top, rect_.right + 1, rect_.bottom + 1, 5, 5);
    // An open side continues in the next row: its corners stay square.
    if (isLong_ && !begins_) AddToRegion(CRect(rect_.left - 1, rect_.top, rect_.left + 3, rect_.bottom));
    if (isLong_ && !ends_) AddToRegion(CRect(rect_.right - 4, rect_.top, rect_.right + 1, rect_.bottom));
    // Selecting a clip region copies it, so region_ stays usable for FrameRgn later.
    dc_.SelectClipRgn(&region_, RGN_COPY);
    if (selected_ && (isLong_ || plain_)) rect_.DeflateRect(0, 1);
  }

  void AddToRegion(const CRect& square) {
    CRgn piece;
    piece.CreateRectRgnIndirect(square);
    region_.CombineRgn(&region_, &piece, RGN_OR);
  }

  void PickColours() {
    back1_ = back2_ = app_.GetBackgroundColor();
    frame1_ = frame2_ = dovoGlobalData.m_colorWindowFrame;
    text_ = app_.GetForegroundColor();
    // The appointment's own colours and the window frame colour go in as starting values. This has
    // to happen before Fill, Frame and the SetTextColor in Paint use them.
    CDovoVisualManager::GetInstance()->PreparePlannerAppointmentColors(&view_, selected_, !isLong_, flags_, back1_,
                                                                       back2_, frame1_, frame2_, text_);
  }

  void Fill() {
    if (!selected_ || plain_) {
      if ((flags_ & kDrawGradient) != 0) {
        CDovoDrawManager manager(dc_);
        manager.FillGradient(rect_, back1_, back2_, TRUE, 0, 0);
      } else if (app_.GetBackgroundColor() != CLR_DEFAULT || isLong_) {
        dc_.FillSolidRect(rect_, back1_);
      }
    }
    if (selected_ && !plain_) {
      dc_.FillSolidRect(rect_, back1_);
      // Shape left a selected short bar at full width so that the highlight covers all of it. The
      // margin is taken here instead, the same 3 or 5 pixels an unselected bar gets, so the
      // contents do not shift when the selection changes.
      if (!isLong_) rect_.DeflateRect(rounded_ ? 3 : 5, 0);
    }
    if (view_.IsDayLayout() && !selected_) {
      CDovoDrawManager manager(dc_);
      manager.DrawShadow(CRect(rect_.left, rect_.top, rect_.right, rect_.bottom + 1), 5, 100, 75, nullptr, nullptr,
                         static_cast<COLORREF>(-1), TRUE);
    }
  }

  void Frame() {
    if (rounded_) {
      if (isLong_ || (selected_ && plain_)) {
        CBrush brush(frame2_);
        const int width = isLong_ && !selected_ ? 1 : 2;
        dc_.FrameRgn(&region_, &brush, width, width);
      }
    } else if (isLong_) {
      FrameLongBar();
    } else if (selected_ && plain_) {
      CRect inner = rect_;
      inner.DeflateRect(1, 0);
      dc_.Draw3dRect(inner, frame2_, frame2_);
      inner.InflateRect(1, 1);
      dc_.Draw3dRect(inner, frame2_, frame2_);
    }
    // Moves the contents clear of the frame just drawn.
    if (rounded_) {
      rect_.DeflateRect(isLong_ ? 1 : 3, 0);
    } else if (plain_) {
      rect_.DeflateRect(isLong_ ? 1 : 2, 0);
    }
  }

  // No frame line on a side that continues in the next row.
  void FrameLongBar() {
    CPen pen(PS_SOLID, 0, frame2_);
    CPen* oldPen = dc_.SelectObject(&pen);
    const CRect& r = rect_;
    if (whole_) {
      dc_.Draw3dRect(r, frame2_, frame2_);
    } else {
      DrawLine(&dc_, r.left, r.top, r.right, r.top);
      DrawLine(&dc_, r.left, r.bottom - 1, r.right, r.bottom - 1);
      if (begins_) DrawLine(&dc_, r.left, r.top, r.left, r.bottom);
      if (ends_) DrawLine(&dc_, r.right - 1, r.top, r.right - 1, r.bottom);
    }
    // Selection adds a second line just outside the top and bottom edges. On an open side it runs
    // one pixel further, towards the continuation.
    if (selected_) {
      const int left = r.left - (begins_ ? 0 : 1);
      const int right = r.right + (ends_ ? 0 : 1);
      DrawLine(&dc_, left, r.top - 1, right, r.top - 1);
      DrawLine(&dc_, left, r.bottom, right, r.bottom);
    }
    // The pen must leave the device context before it is destroyed at the end of this method.
    dc_.SelectObject(oldPen);
  }

  void Times() {
    const CSize clock = view_.GetClockIconSize();
    // Long bars show clock faces unless the flags ask for text; short ones do so only when the
    // view wants it. An empty icon size falls back to text in either case.
    const bool asClocks = (view_.IsTimeAsClocks() || (isLong_ && (flags_ & kDrawTimesAsText) == 0)) && clock != CSize();
    if (asClocks) {
      TimesAsClocks(clock);
    } else if (!startText_.IsEmpty()) {
      TimesAsText();
    }
  }

  void TimesAsClocks(const CSize& clock) {
    const int y = rect_.top + (rect_.Height() - clock.cy) / 2;
    if (isLong_) {
      // A long bar that starts or ends at midnight shows no clock there, and the room stays free
      // for the description.
      if (begins_ && !IsMidnight(app_.GetStart())) {
        view_.DrawClockIcon(&dc_, CPoint(rect_.left + 1, y), app_.GetStart());
        rect_.left += clock.cx + 3;
      }
      if (ends_ && !IsMidnight(app_.GetFinish())) {
        view_.DrawClockIcon(&dc_, CPoint(rect_.right - clock.cx - 1, y), app_.GetFinish());
        rect_.right -= clock.cx + 3;
      }
      return;
    }
    // With icons 16 wide, the start needs 48 pixels. It uses up 19, and the finish then needs 64
    // more, so both show from a width of 83.
    if (rect_.Width() >= 3 * clock.cx) {
      view_.DrawClockIcon(&dc_, CPoint(rect_.left + 1, y), app_.GetStart());
      rect_.left += clock.cx + 3;
      if (rect_.Width() >= 4 * clock.cx && view_.IsShowEndTime()) {
        view_.DrawClockIcon(&dc_, CPoint(rect_.left + 1, y), app_.GetFinish());
        rect_.left += clock.cx + 3;
      }
    }
    // A clock face tells less than the text: the tooltip has the rest.
    partial_ = 1;
  }

  void TimesAsText() {
    const COLORREF timeColour =
        CDovoVisualManager::GetInstance()->GetPlannerAppointmentTimeColor(&view_, selected_, !isLong_, flags_);
    // CLR_INVALID marks that no time colour was set, so there is nothing to put back at the end.
    const COLORREF before = timeColour != CLR_DEFAULT ? dc_.SetTextColor(timeColour) : CLR_INVALID;
    const int timeWidth = WidestTimeWidth(&dc_);
    const int gap = dc_.GetTextExtent(L" ").cx;
    const int boxes = isLong_ ? 3 : 2;
    // All or nothing: with times 40 wide and a gap of 4, a short bar needs 88 pixels and a long
    // one 132, even if only one time would be written.
    if (rect_.Width() < boxes * (timeWidth + gap)) {
      partial_ = 1;
    } else if (isLong_) {
      if (begins_ && HasTimeOfDay(app_.GetStart())) {
        CRect box(rect_.left + 2, rect_.top, rect_.left + timeWidth + 2, rect_.bottom - 1);
        dc_.DrawText(startText_, box, kTimeFormat);
        rect_.left = box.right + gap;
      }
      if (ends_ && HasTimeOfDay(app_.GetFinish())) {
        CRect box(rect_.right - timeWidth - 3, rect_.top, rect_.right - 3, rect_.bottom - 1);
        dc_.DrawText(finishText_, box, kTimeFormat);
        rect_.right = box.left - gap;
      }
    } else {
      CRect box(rect_.left, rect_.top, rect_.left + timeWidth, rect_.bottom - 1);
      dc_.DrawText(startText_, box, kTimeFormat);
      rect_.left = box.right + gap;
      // The finish needs three time widths after the start has taken its box and gap. In the
      // example above, that is 120 of what is left after 44, so a bar narrower than 164 shows the
      // start alone and is marked partial.
      if (!view_.IsShowEndTime() || rect_.Width() < 3 * timeWidth) {
        partial_ = 1;
      } else {
        box = CRect(rect_.left, rect_.top, rect_.left + timeWidth, rect_.bottom - 1);
        // When start and finish are equal the time is not repeated, but its column is still used
        // up, so descriptions in neighbouring bars line up.
        if (app_.GetStart() != app_.GetFinish()) dc_.DrawText(finishText_, box, kTimeFormat);
        rect_.left = box.right + gap;
      }
    }
    if (before != CLR_INVALID) dc_.SetTextColor(before);
  }

  void PlaceTextAndEditRects() {
    const CRect& p = part_.rect;
    // The right edge comes from the part, not from rect_, so a finish time at the right end of a
    // long bar does not narrow the text.
    CRect text(rect_.left, rect_.top, p.right, rect_.bottom);
    if (isLong_ && !rounded_) text.right = p.right - 3;
    if (!isLong_ && plain_) text.right = p.right - 4;
    CRect edit = text;
    if (isLong_ && rounded_) {
      // The edit box of a long bar goes back to the part's left edge and covers the start time;
      // that of a short bar begins after the times.
      edit.left = p.left + (begins_ ? 4 : 0);
      if (ends_) edit.right -= 4;
    } else if (isLong_) {
      edit.left = p.left + 3;
      edit.InflateRect(0, 1);
      if (!begins_) edit.left -= 1;
      if (!ends_) edit.right += 1;
    }
    edit.DeflateRect(1, 1);
    text.DeflateRect(1, 1);
    part_.editRect = edit;
    part_.textRect = text;
  }

  // Answers whether an image that did not fit cuts the description off.
  bool PickImages() {
    imageSize_ = CDovoPlannerManagerCtrl::GetAppointmentImageSize();
    if (imageSize_ == CSize()) return false;
    imagesEnd_ = rect_.left + 1;
    if (app_.IsRecurrenceClone() && (flags_ & kDrawNoRecurrenceImage) == 0 &&
        imageSize_.cx * 1.5 < rect_.right - imagesEnd_) {
      images_.Add(app_.IsChangedOccurrence() ? 1 : 0);
      imagesEnd_ += imageSize_.cx;
    }
    if ((flags_ & kDrawNoImages) != 0) return false;
    for (POSITION pos = app_.GetImages().GetHeadPosition(); pos != nullptr;) {
      const int index = app_.GetImages().GetNext(pos);
      // The first image without room ends the list. Those already picked are still drawn, but the
      // description is dropped and the part marked partial.
      if (imageSize_.cx >= rect_.right - imagesEnd_) return true;
      images_.Add(index);
      imagesEnd_ += imageSize_.cx;
    }
    return false;
  }

  void Describe(bool truncated) {
    const CString& description = app_.GetDescription();
    const bool showText = !description.IsEmpty() && !truncated;
    const int width = dc_.GetTextExtent(description).cx;
    if (!images_.IsEmpty()) {
      const int y = rect_.top + (rect_.Height() - imageSize_.cy) / 2;
      int x = rect_.left + 1;
      const int used = width + imagesEnd_ - rect_.left;
      // Images and text are centred as one group in a long bar. With two 16 pixel images and text
      // 67 wide, used is 100; in a bar of 200 the first image moves 50 pixels right.
      if (isLong_ && used < rect_.Width()) x += (rect_.Width() - used) / 2;
      for (INT_PTR i = 0; i < images_.GetSize(); ++i, x += imageSize_.cx)
        CDovoPlannerManagerCtrl::DrawAppointmentImage(&dc_, CPoint(x, y), images_[i]);
      rect_.left = x + 1;
    }
    if (showText) {
      CRect box(rect_.left + 4, rect_.top, rect_.right - 1, rect_.bottom - 1);
      // Without images the text is centred alone, and only if it fits; otherwise it starts at the
      // left so that its beginning stays readable.
      if (isLong_ && images_.IsEmpty() && width < box.Width()) box.left += (box.Width() - width) / 2;
      dc_.DrawText(description, box, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      if (box.Width() < width) partial_ = 1;
    } else if (!description.IsEmpty()) {
      partial_ = 1;
    }
  }

  CDovoPlannerView& view_;
  CDC& dc_;
  CDovoAppointment& app_;
  CDovoAppointmentDrawStructEx& part_;
  const DWORD flags_;
  CRect rect_;
  bool isLong_ = false;
  bool selected_ = false;
  bool begins_ = false;
  bool ends_ = false;
  bool whole_ = true;
  bool rounded_ = false;
  bool plain_ = false;
  CString startText_;
  CString finishText_;
  CRgn region_;
  COLORREF back1_ = CLR_DEFAULT;
  COLORREF back2_ = CLR_DEFAULT;
  COLORREF frame1_ = CLR_DEFAULT;
  COLORREF frame2_ = CLR_DEFAULT;
  COLORREF text_ = CLR_DEFAULT;
  CSize imageSize_;
  int imagesEnd_ = 0;
  CArray<int, int> images_;
  int partial_ = 0;
};

}  // namespace

void CDovoPlannerView::DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pEntry) {
  // The cast also yields null for a null entry, so one test covers a missing entry and one of
  // another type. A view without a control paints with no flags set.
  auto* part = dynamic_cast<CDovoAppointmentDrawStructEx*>(pEntry);
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || part == nullptr) return;
  BarPainter(*this, *pDC, *pApp, *part, ctrl != nullptr ? ctrl->GetDrawFlags() : 0).Paint();
}
