#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxole.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/controls/CDovoScrollBar.h"
#include "ui/planner/CDovoPlannerDropSource.h"
#include "ui/planner/CDovoPlannerDropTarget.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/foundation/CDovoWnd.h"

class CDovoAppointment;
class CDovoAppointmentBaseStorage;
class CDovoCalendar;
class CDovoPlannerClockIcons;
class CDovoPlannerPrint;
class CDovoPlannerResourceInfo;

// The planner window: it owns the appointment storage, one view for each
// planner type and the appointments the current view shows, hands painting
// and input to the current view, and asks and tells its owner about every
// change with the registered planner messages.
class CDovoPlannerManagerCtrl : public CDovoWnd {
  DECLARE_DYNCREATE(CDovoPlannerManagerCtrl)

 public:
  enum PlannerType {
    PlannerTypeDay = 0,
    PlannerTypeWorkWeek = 1,
    PlannerTypeWeek = 2,
    PlannerTypeMonth = 3,
    PlannerTypeMulti = 4,
  };
  enum { ScrollBarId = 1, HeaderScrollBarId = 3 };

  explicit CDovoPlannerManagerCtrl(CRuntimeClass* pStorageClass = nullptr, CRuntimeClass* pClockIconsClass = nullptr);
  ~CDovoPlannerManagerCtrl() override;

  enum ChangeOperation {
    ChangeOperationCut = 1,
    ChangeOperationPaste = 2,
    ChangeOperationDrag = 3,
    ChangeOperationDrop = 4,
  };

  // The format in which the planner's appointments travel: a count, then
  // the appointments as archived objects. 0 when it could not be
  // registered, which turns the clipboard off.
  static CLIPFORMAT GetClipboardFormat();
  // Whether the data offers the planner's appointments.
  static BOOL IsAppointmentDataAvailable(COleDataObject* pDataObject);

  // The in-place edit takes these while it is open. Copy puts the selected
  // appointments and their texts on the clipboard, or leaves it as it was;
  // Paste adds the clipboard's appointments with the earliest moved to
  // dtTo (zero: the view's selection start), keeping their distances.
  BOOL Copy();
  BOOL Cut();
  BOOL Paste(const COleDateTime& dtTo = COleDateTime());
  BOOL IsCopyEnabled() const;
  BOOL IsCutEnabled() const;
  BOOL IsPasteEnabled() const;
  BOOL WriteSelectedAppointments(CFile* pFile) const;
  static BOOL WriteAppointments(CFile* pFile, const CArray<CDovoAppointment*, CDovoAppointment*>& list);
  static BOOL StoreAppointments(CArchive& ar, const CArray<CDovoAppointment*, CDovoAppointment*>& list);
  // Reads appointments the caller then owns; FALSE, with nothing in list,
  // for a block that is not whole and sound. With a non-zero dtTo the
  // earliest start, cut to the hour (day-like types) or the day (week and
  // month), lands on dtTo.
  static BOOL ReadAppointments(CFile* pFile, CArray<CDovoAppointment*, CDovoAppointment*>& list, int nType,
                               const COleDateTime& dtTo);
  static BOOL LoadAppointments(CArchive& ar, CArray<CDovoAppointment*, CDovoAppointment*>& list, int nType,
                               const COleDateTime& dtTo);
  static void MoveAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& list, const COleDateTimeSpan& span,
                               BOOL bForward);
  // TRUE when at least one appointment was added.
  BOOL PasteAppointments(CFile* pFile, const COleDateTime& dtTo);

  // Dragging the selection out of the control, on a mouse move past the
  // drag threshold while the mouse is captured.
  void StartDragDrop();
  void StopDragDrop();
  BOOL CanStartDragDrop() const;
  // Drags over the control, as its drop target hands them on.
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD keyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point);
  virtual void OnDragLeave();
  virtual DROPEFFECT OnDragScroll(DWORD keyState, CPoint point);
  virtual void GetDragScrollRect(CRect& rect) const;
  virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll);
  // Adds copies of the dropped appointments where they land; a move of the
  // control's own drag takes away each original whose copy was placed.
  // TRUE when at least one was placed.
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // The same for a drop on a day of the linked calendar: the earliest
  // lands on the day, every time of day kept.
  virtual BOOL OnDropToCalendar(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& day);

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // A new view of the type's class, NULL for a type without one.
  virtual CDovoPlannerView* OnCreateView(int nType);
  CDovoPlannerView* GetView(int nType) const;
  // Replaces the storage or the clock icons by objects of the class given;
  // NULL, or a class of the wrong kind, means the library's own.
  void SetStorageRTC(CRuntimeClass* pClass, BOOL bDeleteOld = TRUE);
  void SetClockIconsRTC(CRuntimeClass* pClass, BOOL bDeleteOld = TRUE);

  // Each answers FALSE when it did nothing; the owner is asked first where
  // its message allows a veto.
  BOOL AddAppointment(CDovoAppointment* pApp, BOOL bRequery = TRUE, BOOL bRedraw = TRUE);
  BOOL UpdateAppointment(CDovoAppointment* pApp, const COleDateTime& oldStart, BOOL bRequery = TRUE,
                         BOOL bRedraw = TRUE);
  void RemoveSelectedAppointments(BOOL bRequery = TRUE, BOOL bRedraw = TRUE);
  BOOL RemoveAllAppointments(BOOL bRedraw = TRUE);
  void QueryAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                         const COleDateTime& to);
  CDovoAppointment* FindRecurringMaster(DWORD recurrenceID) const;

  void SelectAppointment(CDovoAppointment* pApp, BOOL bSelect, BOOL bRedraw = TRUE);
  void ClearAppointmentSelection(BOOL bRedraw = TRUE);
  void RestoreAppointmentSelection(const CList<CDovoAppointment*, CDovoAppointment*>& list, BOOL bRedraw = TRUE);
  int GetSelectedAppointmentsCount() const { return static_cast<int>(selectedAppointments.GetCount()); }
  POSITION GetFirstSelectedAppointment() const { return selectedAppointments.GetHeadPosition(); }
  CDovoAppointment* GetNextSelectedAppointment(POSITION& pos) const { return selectedAppointments.GetNext(pos); }
  CDovoAppointment* GetFirstSelected() const;
  COleDateTime GetSelectionStart() const;
  COleDateTime GetSelectionEnd() const;

  // FALSE for an appointment the view does not show, or when nothing
  // scrolled.
  BOOL EnsureVisible(CDovoAppointment* pApp, BOOL bPartialOK);
  // The mouse capture of a press on the current view.
  void StartCapture();
  void StopCapture();

  // Sends (or posts) to the notify window, else the parent; 0 without one.
  virtual LRESULT NotifyParent(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPost = FALSE);
  BOOL IsNotifyParent() const { return notifyParent; }
  // Begins a numbered change operation, when the owner allows it, or ends
  // the running one with 0.
  BOOL SetChangeOperation(int operation, BOOL bResult);

  // Switches the view; does nothing for the present type, or for the
  // multi-resource type over a storage of one resource.
  void SetType(int nType, BOOL bRedraw = TRUE);
  int GetType() const { return type; }
  void SetDate(const COleDateTime& date, BOOL bRedraw = TRUE);
  // Picks the type that shows the interval: a week, a month or days.
  void SetDateInterval(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE);
  COleDateTime GetDate() const;
  COleDateTime GetDateStart() const;
  COleDateTime GetDateEnd() const;
  int GetViewDuration() const;
  BOOL IsCompressWeekend() const;
  // 0 without a storage of several resources.
  UINT GetCurrentResourceID() const;
  BOOL SetCurrentResourceID(UINT id, BOOL bRedraw = TRUE);
  // Runs after every change of the current date.
  virtual void OnDateChanged();
  // A mouse selection of free time ended; the host view hears of it.
  virtual void OnSelectTimeInterval(COleDateTime start, COleDateTime finish);
  // The week's first day as COleDateTime counts less one: 0 is Sunday.
  static int GetFirstDayOfWeek();
  // From the user's locale: 0 Monday to 6 Sunday, or with bSundayBased 0
  // Sunday to 6 Saturday.
  static int GetLocaleFirstDayOfWeek(BOOL bSundayBased);
  static void CopyAppointmentList(const CList<CDovoAppointment*, CDovoAppointment*>& from,
                                  CList<CDovoAppointment*, CDovoAppointment*>& to);

  // Working hours, and the part of them inside the view hours.
  int GetFirstWorkingHour(BOOL bGlobal = FALSE) const;
  int GetFirstWorkingMinute(BOOL bGlobal = FALSE) const;
  int GetLastWorkingHour(BOOL bGlobal = FALSE) const;
  int GetLastWorkingMinute(BOOL bGlobal = FALSE) const;
  int GetFirstSelectionHour() const;
  int GetFirstSelectionMinute() const;
  int GetLastSelectionHour() const;
  int GetLastSelectionMinute() const;

  // The appointment image strip all planners share.
  static void InitAppointmentImages();
  static CSize GetAppointmentImageSize();
  static void DrawAppointmentImage(CDC* pDC, const CPoint& point, int index);
  virtual CScrollBar* GetHeaderScrollBarCtrl(int nBar) const;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  virtual void AdjustLayout(BOOL bRedraw = TRUE);
  // Paints the current view double-buffered into dc.
  virtual void OnDraw(CDC* pDC);
  virtual void OnDrawPlanner(CDC* pDC);
  // Queries the storage afresh for the current view's range.
  virtual void RequeryAppointments();
  // Deletes the occurrence copies of the last query and forgets the rest.
  virtual void ClearQuery();

  // The host view's colours for the slots, when the parent is a planner
  // view; FALSE otherwise.
  virtual BOOL GetUserColors(int key, const COleDateTime& start, const COleDateTime& end, PlannerUserColors& colours);
  // Bolds the days of the linked calendar's months (or of pCalendar's) on
  // which appointments fall.
  void UpdateCalendarMarks(CDovoCalendar* pCalendar = nullptr);
  // Shows the planner's days as the calendar's selection, and marks its
  // days afresh when it shows other months than at the last marking.
  void UpdateCalendar(CDovoCalendar* pCalendar = nullptr);
  void UpdateCalendarSelection(CDovoCalendar* pCalendar = nullptr);
  // Tooltip tools over the appointments the last paint could not show
  // whole (over all of them with toolTipAlways).
  virtual void UpdateToolTips();
  virtual void AddToolTip(CDovoAppointment* pApp);
  virtual BOOL AddToolTipRect(const CRect& rect);
  virtual void ClearToolTips();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The control reads as "Calendar - " and its view's name; any child but
  // the control itself stands for the first selected appointment.
  // Every child is handed out as the window's standard object.
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;

  // What lies under the point of the current view (PlannerHitCode).
  virtual int HitTest(CPoint point) const;
  virtual int HitTestArea(CPoint point) const;
  virtual int HitTestAppointment(CPoint point) const;

  // Printing of the current view: a layout of the class given (it must
  // derive from the planner's print base), else of the one the type prints
  // with, lives from the preparation to the end of the job.
  virtual void OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass = nullptr);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass = nullptr);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  CDovoPlannerPrint* GetPrint() const { return print; }

  DWORD GetDrawFlags() const;
  CDovoPlannerView* GetCurrentView() const { return currentView; }
  CDovoPlannerClockIcons* GetClockIcons() const { return clockIcons; }
  CDovoAppointmentBaseStorage* GetStorage() const { return storage; }
  // Loads the arrows that mark hidden appointments; 0 is the library's own.
  BOOL SetImages(UINT nResourceID, COLORREF clrTransparent);
  // An icon the caller destroys; NULL when there are no arrows.
  HICON GetUpDownIcon(int index);
  const CSize& GetUpDownIconSize() const { return upDownIconSize; }

  // The library's own arrow and appointment image bitmaps.
  enum { UpDownImagesResource = 17058, AppointmentImagesResource = 17059 };

  // Cannot be changed: no drop is offered, drags only copy.
  BOOL m_bReadOnly = FALSE;
  CDovoScrollBar headerScrollBar;
  CDovoScrollBar scrollBar;
  BOOL showScrollBar = TRUE;
  BOOL showHeaderScrollBar = TRUE;
  // CLR_DEFAULT leaves the colour to the look.
  COLORREF backgroundColor = CLR_DEFAULT;
  // Hours as H.MM: 9.30 is half past nine.
  double firstWorkingHour = 9.0;
  double lastWorkingHour = 18.0;
  double firstViewHour = 0.0;
  double lastViewHour = 23.0;
  double firstPrintHour = 0.0;
  double lastPrintHour = 23.0;
  // Days the work-week view shows from Monday.
  int workWeekDays = 5;
  int type = PlannerTypeDay;
  CArray<CDovoAppointment*, CDovoAppointment*> visibleAppointments;
  CList<CDovoAppointment*, CDovoAppointment*> selectedAppointments;
  int timeScale = 0;
  CImageList upDownImages;
  CSize upDownIconSize;
  BOOL captured = FALSE;
  // Had the capture before this control took it; not owned.
  CWnd* previousCapture = nullptr;
  CPoint captureStartPoint;
  CPoint capturePoint;
  // A drag from this control is running.
  BOOL dragDrop = FALSE;
  DROPEFFECT dragOverEffect = DROPEFFECT_NONE;
  // The day under the pointer while a drop is handled, else zero.
  COleDateTime dropDate;
  // A drop on the control during its own drag was refused: the drag's end
  // lays the view out again.
  BOOL dropVetoed = FALSE;
  CDovoPlannerDropTarget dropTarget;
  CDovoPlannerDropSource dropSource;
  BOOL useLookDrawFlags = TRUE;
  DWORD drawFlags = 0;
  // 0 and 1 fill time slots with the look's dither; others fill them solid.
  int timeSlotFillMode = 0;
  // Send the planner messages at all.
  BOOL notifyParent = TRUE;
  // NULL: the parent window. Not owned.
  CWnd* notifyWnd = nullptr;
  int changeOperation = 0;
  // A month calendar that shows the planner's days; not owned.
  CDovoCalendar* calendar = nullptr;
  // The calendar's shown days when its marks were last made.
  COleDateTime calendarFirstDate;
  COleDateTime calendarLastDate;
  // A week interval shows as seven days of the day view.
  BOOL keepDayLayoutForWeek = FALSE;
  // The library's own storage keeps appointments by resource.
  BOOL multiResource = FALSE;
  // Made with the window, owned through the tooltip manager.
  CToolTipCtrl* toolTip = nullptr;
  int toolTipCount = 0;
  BOOL showToolTips = TRUE;
  BOOL toolTipAlways = FALSE;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  // The current view takes the key; TAB walks the visible appointments.
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnCancelMode();
  afx_msg void OnTimeChange();
  // Passed to a host planner view; from the keyboard it opens at the
  // selection.
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  // While the mouse is captured, other buttons and Escape end the capture.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A caption or arrow click of the week and month views; TRUE when taken.
  BOOL OnCaptionClick(int hit, CPoint point);
  void SelectNextAppointment();
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  // The rectangle painted: the client area left of the scroll bars.
  CRect GetPaintRect() const;
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnUpdateToolTipSettings(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // How much of the view a change of the appointment lays out again: 2 the
  // whole view (the all-day area may change height), 1 the appointments.
  int LayoutDepth(const CDovoAppointment* pApp) const;
  void Relayout(int depth);
  void DeleteViews();
  // The day, work-week and multi-resource types have a time grid.
  static BOOL IsDayLikeType(int nType);
  // The current resource's description when it sets working hours of its
  // own (never with bGlobal).
  const CDovoPlannerResourceInfo* GetResourceWorkingHours(BOOL bGlobal) const;
  // Takes the first day of the week from the user's locale.
  static void ReadFirstDayOfWeek();
  // The date at the first selection hour, on a row of the time scale.
  COleDateTime DefaultSelectionTime(const COleDateTime& date) const;
  // A time selection moved to the view's current date, or its default
  // when it no longer fits the range.
  void MoveSelectionToCurrentDate(COleDateTime& start, COleDateTime& end) const;
  void CreateToolTips();
  BOOL HasToolTipWindow() const;
  // Paste's work on the open clipboard.
  BOOL PasteFromClipboard(const COleDateTime& dtTo);
  // How a drop places what it read; see OnDrop and OnDropToCalendar.
  struct DropPlacement;
  BOOL PlaceDropped(CArray<CDovoAppointment*, CDovoAppointment*>& read, const DropPlacement& placement);
  // The drop's begin: the change operation of a drop from elsewhere, or
  // the owner's word during the control's own drag.
  BOOL BeginDrop(BOOL bSetVetoed);
  void EndDrop(BOOL bResult);

  enum { ViewCount = 5 };
  CDovoPlannerView* views[ViewCount] = {};
  CDovoPlannerView* currentView = nullptr;
  BOOL storageIsMulti = FALSE;
  // Owned.
  CDovoAppointmentBaseStorage* storage = nullptr;
  // Owned.
  CDovoPlannerClockIcons* clockIcons = nullptr;
  // Owned; only while printing.
  CDovoPlannerPrint* print = nullptr;
};
