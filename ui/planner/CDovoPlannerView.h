#pragma once
#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

class CDovoAppointment;
class CDovoAppointmentDrawStruct;
class CDovoAppointmentStorage;
class CDovoPlannerManagerCtrl;
class COleDataObject;

// The timer that opens an in-place edit a while after a click.
enum { PlannerEditTimerId = 2005 };

// What lies under a point of a view. Codes above 10 are on an appointment:
// its own hit code plus 10.
enum PlannerHitCode {
  HitNowhere = 0,
  HitTimeBar = 1,
  HitWeekBar = 2,
  HitHeader = 3,
  HitAllDayArea = 4,
  HitResourceCaption = 5,
  HitClient = 6,
  HitDayCaption = 7,
  HitWeekCaption = 8,
  HitUpArrow = 9,
  HitDownArrow = 10,
  HitAppointment = 11,
  HitAppointmentMove = 12,
  HitAppointmentTop = 13,
  HitAppointmentBottom = 14,
  HitAppointmentLeft = 15,
  HitAppointmentRight = 16,
};

// Colours a host gives a stretch of time slots; CLR_DEFAULT keeps the
// planner's own.
struct PlannerUserColors {
  COLORREF work = CLR_DEFAULT;
  COLORREF nonWork = CLR_DEFAULT;
};

// Whether the appointment shows on day: an appointment that ends exactly at
// midnight does not belong to the day that midnight begins.
BOOL IsAppointmentInDay(const CDovoAppointment* appointment, const COleDateTime& day);

// The base of the planner's views. A view is no window of its own: the
// control attaches one at a time and hands it its messages. The view holds
// the range it shows, the selection, the day cells and its fonts.
class CDovoPlannerView : public CObject {
  DECLARE_DYNAMIC(CDovoPlannerView)

 public:
  CDovoPlannerView();
  ~CDovoPlannerView() override;
  CDovoPlannerView(const CDovoPlannerView&) = delete;
  CDovoPlannerView& operator=(const CDovoPlannerView&) = delete;

  virtual UINT GetCurrentResourceID() const { return 0; }
  virtual BOOL SetCurrentResourceID(UINT /*id*/, BOOL /*bRedraw*/, BOOL /*bNotify*/) { return FALSE; }
  virtual BOOL UpdateResources() { return FALSE; }
  // The first day of the range that shows date. The concrete views give
  // the rules of their ranges and areas; a bare view shows one day and has
  // no areas of its own.
  virtual COleDateTime CalculateDateStart(const COleDateTime& date);
  virtual BOOL IsDateInSelection(const COleDateTime& date) const;
  // Each end is kept inside the range.
  virtual void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE);
  virtual COleDateTime GetDateFromPoint(CPoint point) const;
  virtual int GetWeekFromPoint(CPoint /*point*/) const { return -1; }
  virtual UINT GetResourceIDFromPoint(CPoint point) const;
  virtual CDovoAppointment* GetAppointmentFromPoint(CPoint point) const;
  virtual CRect GetDateRect(const COleDateTime& date) const;
  virtual void SetDate(const COleDateTime& date);
  virtual void SetDateInterval(const COleDateTime& /*start*/, const COleDateTime& /*end*/) {}
  virtual BOOL IsDayLayout() const { return FALSE; }
  // Whether Saturday and Sunday share one cell.
  virtual BOOL IsCompressWeekend() const { return FALSE; }
  // Whether the finish time is written after the start, and times show as
  // clock faces; the week and month views set them.
  virtual BOOL IsShowEndTime() const { return FALSE; }
  virtual BOOL IsTimeAsClocks() const { return FALSE; }
  // Queries the control's appointments for the range again.
  virtual void QueryAppointments();
  // Day-caption formats, longest first.
  virtual void GetCaptionFormats(CStringArray& formats) { formats.RemoveAll(); }
  virtual void AdjustLayout(BOOL bRedraw = TRUE);
  // The view's own areas; it may make viewRect smaller.
  virtual void AdjustScrollSizes(CDC* /*pDC*/, const CRect& /*client*/) {}
  // Fills dayRects.
  virtual void AdjustRects() {}
  virtual void AdjustAppointments() {}
  virtual void AdjustCaptionFormat(CDC* pDC);
  virtual void UpdateScrollBars();
  virtual int HitTest(CPoint point) const;
  virtual int HitTestArea(CPoint point) const;
  virtual int HitTestAppointment(CPoint point) const;
  virtual void ClearUpDownRects();
  // Painting; the concrete views paint their areas, the base the parts
  // every view shares.
  virtual void OnPaint(CDC* /*pDC*/, const CRect& /*rect*/) {}
  virtual void OnDrawUpDownIcons(CDC* pDC);
  virtual void OnDrawHeader(CDC* pDC, const CRect& band, int columnWidth);
  virtual void OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& text, COLORREF clrText, int align,
                                 BOOL bHighlight);
  virtual void OnDrawDayCaption(CDC* pDC, const CRect& rect, const COleDateTime& day, COLORREF clrText, int align,
                                BOOL bHighlight);
  virtual COLORREF GetHourLineColor(BOOL bWorkingRow, BOOL bHourLine);
  // Paints one part of an appointment as a bar of a week or month row; the
  // day views paint their own boxes.
  virtual void DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pEntry);
  // Marks each appointment of day (every appointment for the zero date)
  // visible when enough of it lies inside clip, or all of it with
  // bWholeOnly.
  virtual void AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWholeOnly);
  // Arrows on the days with hidden appointments; with bBelowOnly every
  // hidden one counts as below.
  virtual void CheckVisibleAppointments(BOOL bBelowOnly);
  // Paints the appointments of day (all of them for the zero date) and
  // answers where hidden ones lie: bit 1 above, bit 2 below clip.
  virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day);
  // Places the arrows of one day; flags as OnDrawAppointments answers.
  virtual void AddUpDownRect(int /*flags*/, const CRect& /*day*/) {}
  virtual void OnFillBackground(CDC* pDC, const CRect& rect, BOOL bWorking);
  virtual COLORREF OnFillCaption(CDC* pDC, const CRect& rect, BOOL bToday, BOOL bSelected, BOOL bNoBottomLine);
  virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
  // TRUE when the view took the key.
  virtual BOOL OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { return FALSE; }

  // Mouse input; TRUE when the view took the message. A TRUE button down
  // makes the control capture the mouse.
  virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
  virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
  virtual BOOL OnRButtonDown(UINT nFlags, CPoint point);
  virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
  virtual BOOL OnMouseMove(UINT nFlags, CPoint point);
  virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  virtual BOOL OnTimer(UINT_PTR nIDEvent);
  // Scrolls the appointment into sight; FALSE when nothing moved.
  virtual BOOL EnsureVisible(const CDovoAppointment* /*pApp*/, BOOL /*bPartialOK*/) { return FALSE; }
  // Whether a move of the held mouse drags appointments rather than a
  // selection or an edge.
  virtual BOOL CanStartDragDrop() const;
  // A drop at the point moves (copies with Ctrl); nothing outside the cells.
  virtual DROPEFFECT GetDropEffect(DWORD keyState, CPoint point) const;
  // The effect of the keys alone, wherever the point is.
  virtual DROPEFFECT GetDragEffect(DWORD keyState, CPoint point) const;
  // The effect of a drop at the point. Rebuilds the preview of the dragged
  // appointments where they would land and says in dropFeedbackChanged
  // what the control must redo: 0 nothing, 1 the appointments, 2 the
  // layout.
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point);
  // Whether the view scrolls while something is dragged near its edges.
  virtual DROPEFFECT OnDragScroll(DWORD /*keyState*/, CPoint /*point*/) { return DROPEFFECT_NONE; }
  // Ends the preview of a drag.
  void ClearDropPreview();
  BOOL HasDropPreview() const { return dropPreviewStorage != nullptr; }
  // The capture that moves the selection's end or an appointment's edge.
  virtual void StartCapture();
  virtual void StopCapture();
  // Puts a resized appointment back as it was before the capture.
  virtual void RestoreCapturedAppointment();
  virtual void EditAppointment(CDovoAppointment* pApp);
  // Ends every in-place edit, keeping its text.
  virtual void StopEditing();
  void StartEditTimer();
  void StopEditTimer();
  // The cursor's position in the control's client area.
  CPoint GetCursorPoint() const;
  virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  // Auto-scroll while something is dragged over the view.
  virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll);
  virtual CRect GetViewRect() const { return viewRect; }
  // Takes hFont (NULL: the library's font) and hands back the previous one,
  // which the caller owns.
  virtual HFONT SetFont(HFONT hFont);
  virtual void OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious);
  virtual void OnDeactivate(CDovoPlannerManagerCtrl* pCtrl);
  virtual BOOL CanResize(int hitCode) const;
  virtual COleDateTimeSpan GetMinimumDuration() const { return COleDateTimeSpan(1, 0, 0, 0); }
  virtual BOOL IsCaptureStartPoint() const;
  virtual BOOL HasHeaderScrollBar() const { return FALSE; }
  virtual CString GetName() const { return CString(); }
  // Asks the control's host for the colours of the slots from start to
  // end; both colours start as CLR_DEFAULT.
  BOOL GetUserColors(UINT resourceID, const COleDateTime& start, const COleDateTime& end,
                     PlannerUserColors& colours) const;
  // The view's own tooltip tools, beside the appointments' ones.
  virtual void UpdateToolTips() {}
  // The tip of the appointment under the point, else empty.
  virtual CString GetToolTipText(CPoint point) const;
  // Rebuilds the control's tooltips when the last layout changed them.
  void UpdateToolTipsIfNeeded();
  void AddToolTipRect(const CRect& rect);
  // The selection as a date range text; the control's accessible value.
  virtual CString GetSelectionText() const;

  int GetDayCount() const;
  HGDIOBJ SelectFont(CDC* pDC, BOOL bBold = FALSE);
  HFONT GetFont(BOOL bBold = FALSE) const;
  HFONT GetVerticalFont() const;
  static void FormatDate(const COleDateTime& date, CString& text, const CString& format);
  BOOL IsReadOnly() const;
  CSize GetClockIconSize() const;
  void DrawClockIcon(CDC* pDC, const CPoint& topLeft, const COleDateTime& time) const;
  const CArray<CDovoAppointment*, CDovoAppointment*>& GetVisibleAppointments() const;
  BOOL IsOwnDragDrop() const;
  DROPEFFECT GetOwnDropEffect() const;
  BOOL IsCaptureActive() const;
  BOOL IsCaptureDateUnchanged() const { return captureDateCurrent == captureDateStart; }
  // Whether the control's window exists to lay out and draw in.
  BOOL HasWindow() const;

  const COleDateTime& GetDateStart() const { return dateStart; }
  const COleDateTime& GetDateEnd() const { return dateEnd; }
  const COleDateTime& GetCurrentDate() const { return currentDate; }
  COleDateTime GetSelectionStart() const { return selection[0]; }
  COleDateTime GetSelectionEnd() const { return selection[1]; }
  int GetRowHeight() const { return rowHeight; }
  CDovoPlannerManagerCtrl* GetPlanner() const { return ctrl; }
  BOOL IsActive() const { return active; }

  CRect viewRect;
  int rowHeight = 0;
  int headerScrollPos = 0;
  int headerScrollMax = 0;
  int headerScrollPage = 0;
  int scrollPos = 0;
  int scrollMax = 0;
  int scrollPage = 0;
  COleDateTime currentDate;
  COleDateTime dateStart;
  COleDateTime dateEnd;
  // The anchor and the moving end; either may be the earlier.
  COleDateTime selection[2];
  CArray<CRect, CRect&> dayRects;
  CArray<CRect, CRect&> upArrowRects;
  CArray<CRect, CRect&> downArrowRects;
  COleDateTime captureDateStart;
  COleDateTime captureDateCurrent;
  // The owning control while attached, not owned.
  CDovoPlannerManagerCtrl* ctrl = nullptr;
  CString captionFormat;
  // The font the control was given; it stays its sender's.
  HFONT font = nullptr;
  // Derived from font and owned by the view.
  CFont boldFont;
  CFont verticalFont;
  BOOL active = FALSE;
  // The dragged appointments where they would land, as the preview shows
  // them: the storage owns them; the occurrence copies of the list are the
  // view's.
  std::unique_ptr<CDovoAppointmentStorage> dropPreviewStorage;
  CArray<CDovoAppointment*, CDovoAppointment*> dropPreviewAppointments;
  int dropFeedbackChanged = 0;
  // The appointment whose edge the capture moves, not owned, and what it
  // was before.
  CDovoAppointment* captureAppointment = nullptr;
  int captureHitCode = 0;
  COleDateTime captureOriginalStart;
  COleDateTime captureSavedStart;
  COleDateTime captureSavedFinish;
  BOOL captureChanged = FALSE;
  UINT_PTR editTimer = 0;
  int captureArea = 0;
  int captureAreaCurrent = 0;
  UINT captureResource = 0;
  UINT captureResourceCurrent = 0;
  // The next paint rebuilds the control's tooltips.
  BOOL toolTipsDirty = FALSE;

 protected:
  void PlaceScrollBars(const CRect& client);
  // Empties the preview, making its storage on first use.
  void ResetDropPreview();
  // Fills the preview with the dragged appointments, each made ready by
  // PrepareDropPreview; FALSE when the data holds no planner block.
  BOOL FillDropPreview(COleDataObject* pDataObject);
  // What a day view changes of a dragged appointment for its area.
  virtual void PrepareDropPreview(CDovoAppointment& /*app*/) {}
  // Whether the preview of an outside drag takes part in layout and
  // painting.
  BOOL IsPreviewInUse() const;
  // Whole days from `from` to `to`, rounded at half a second.
  static int WholeDays(const COleDateTime& from, const COleDateTime& to);
  static COleDateTime DatePart(const COleDateTime& date);
};
