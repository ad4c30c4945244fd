#pragma once
#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

class CDovoAppointment;
class CDovoAppointmentDrawStruct;
class CDovoPlannerManagerCtrl;
struct CPrintInfo;

// One printed page of what the planner's current view shows. The base lays
// out the page frame every layout shares (header, footer, margins, fonts and
// units scaled to the printer) and draws captions and appointment pieces;
// the layouts place the cells and the appointments in them. Printing works
// on its own query of the storage and never changes the planner's data.
class CDovoPlannerPrint : public CObject {
  DECLARE_DYNCREATE(CDovoPlannerPrint)

 public:
  CDovoPlannerPrint();
  ~CDovoPlannerPrint() override;
  CDovoPlannerPrint(const CDovoPlannerPrint&) = delete;
  CDovoPlannerPrint& operator=(const CDovoPlannerPrint&) = delete;

  virtual void SetCompressWeekend(BOOL /*bCompress*/) {}
  virtual BOOL IsCompressWeekend() const { return FALSE; }
  virtual void SetShowEndTime(BOOL /*bShow*/) {}
  virtual BOOL IsShowEndTime() const { return TRUE; }
  // A planner printout is always exactly one page.
  virtual void PreparePrinting(CPrintInfo* pInfo);
  // Takes dates, flags, hours and appointments from the planner and builds
  // the fonts and units for the printer.
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CDovoPlannerManagerCtrl* pPlanner);
  // Lays the page out once, then prints header and footer.
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void ShowPageHeader(BOOL bShow) { showHeader = bShow; }
  virtual void ShowPageFooter(BOOL bShow) { showFooter = bShow; }
  // The layouts replace the view's range by their own.
  virtual void SetDate(const COleDateTime& /*date*/) {}
  // Day-caption formats, longest first.
  virtual void GetCaptionFormats(CStringArray& /*formats*/) {}
  virtual CString GetPageHeaderText() const { return CString(); }
  virtual void AdjustLayout(CDC* pDC, CPrintInfo* pInfo);
  virtual void AdjustBodyRect(CDC* /*pDC*/, CRect& /*body*/) {}
  virtual void AdjustRects() {}
  virtual void AdjustAppointments() {}
  virtual void CalcPageHeaderRect(CDC* pDC);
  virtual void CalcPageFooterRect(CDC* pDC);
  // Keeps the first format in which every day's caption fits its cell.
  virtual void AdjustCaptionFormat(CDC* pDC);
  // Without whole an appointment shows when at least 2 pixels of it lie in
  // clip; with whole only when all of it lies above clip's bottom.
  virtual void AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWhole);
  virtual void OnDrawPageHeader(CDC* pDC);
  virtual void OnDrawPageFooter(CDC* pDC);
  virtual void OnDrawClient(CDC* /*pDC*/) {}
  // Prints the visible pieces; answers 1 when some appointment of the day
  // is hidden above clip, 2 when below.
  virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day);
  virtual void OnFillCaption(CDC* pDC, const CRect& rect, int cellWidth);
  virtual void OnDrawDayCaption(CDC* pDC, const CRect& rect, const COleDateTime& day, BOOL bCentred, BOOL bUnderline,
                                CBrush* background);
  virtual void OnDrawCaption(CDC* pDC, const CRect& rect, const CString& text, BOOL bCentred, BOOL bUnderline,
                             CBrush* background);
  // One piece of one appointment, called back by the appointment.
  virtual void DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS);

  // Whole days from dateStart to dateEnd, plus one.
  int GetDayCount() const;

  // Occurrences in it are copies the layout owns.
  CArray<CDovoAppointment*, CDovoAppointment*> appointments;
  CRect bodyRect;
  int rowHeight = 0;
  COleDateTime date;
  COleDateTime dateStart;
  COleDateTime dateEnd;
  CArray<CRect, CRect&> dayRects;
  CBrush greyBrush;
  CBrush darkGreyBrush;
  CPen blackPen;
  COLORREF frameColor = RGB(0, 0, 0);
  COLORREF textColor = RGB(0, 0, 0);
  // One screen pixel in printer pixels.
  int unitX = 0;
  int unitY = 0;
  CRect headerRect;
  CRect footerRect;
  BOOL showHeader = TRUE;
  BOOL showFooter = TRUE;
  CFont font;
  CFont boldFont;
  CFont vertFont;
  CFont headerFont;
  CFont footerFont;
  COleDateTime printTime;
  int pageNumber = 0;
  CString captionFormat;
  BOOL needsLayout = TRUE;
  DWORD drawFlags = 0;
  double firstHour = 0.0;
  double lastHour = 23.0;

  // The draw flags the layouts read.
  enum { DrawWeekCaptions = 0x0200, DrawBoldCaptions = 0x0400, DrawCompactCaptions = 0x0800 };

  // GetDateFormatW of the user's locale; an empty format uses flags alone.
  static CString FormatDate(const COleDateTime& day, LPCWSTR format, DWORD flags = 0);
  // The span's days rounded at half a second.
  static int WholeDays(const COleDateTimeSpan& span);
  // Midnight of the day.
  static COleDateTime DayOf(const COleDateTime& time);

 protected:
  void DeleteAppointments();
  // Shows the appointment's piece of day by the rule of
  // AdjustAppointmentsVisibility.
  static void UpdateVisibility(CDovoAppointment* pApp, const COleDateTime& day, const CRect& clip, BOOL bWhole);
  static bool IsNoDay(const COleDateTime& day);
  BOOL HasDrawFlag(DWORD flag) const { return (drawFlags & flag) != 0; }
  // Frames rect on its top and bottom, and on the sides the border code
  // holds: a piece that runs on into other cells stays open there.
  void OutlinePiece(CDC* pDC, const CRect& rect, int border) const;
};
