#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

#include <memory>

#include "ui/planner/CDovoAppointmentDSExMap.h"
#include "ui/planner/CDovoAppointmentDSMap.h"

class CDovoAppointmentPropertyList;
class CDovoPlannerPrint;
class CDovoPlannerView;
class CDovoRecurrence;

// The planner's unit of data: a plain appointment, the master of a series or
// an occurrence cloned from a master for one day.
class CDovoAppointment : public CObject {
  DECLARE_SERIAL(CDovoAppointment)

 public:
  // The ids under which an appointment hands out its values.
  enum PropertyId : DWORD {
    PropertyStart = 0,
    PropertyFinish = 1,
    PropertyDescription = 2,
    PropertyBackgroundColor = 3,
    PropertyDurationColor = 4,
    PropertyForegroundColor = 5,
    PropertyImages = 6,
    PropertyAllDay = 7,
  };

  CDovoAppointment();
  ~CDovoAppointment() override;
  CDovoAppointment(const CDovoAppointment&) = delete;
  CDovoAppointment& operator=(const CDovoAppointment&) = delete;

  void Serialize(CArchive& ar) override;

  virtual CString GetClipboardText() const { return m_description; }
  virtual CString GetToolTipText() const;
  virtual BOOL CanCopyToClipboard() const { return TRUE; }
  // Empties the list, then fills it with the appointment's values.
  virtual void GetProperties(CDovoAppointmentPropertyList& list) const;
  virtual void SetProperties(const CDovoAppointmentPropertyList& list);
  virtual CString GetAccessibleName() const { return L"Appointment"; }
  virtual CString GetAccessibleValue() const;
  virtual CString GetAccessibleDescription() const { return CString(); }

  void Initialize();

  const COleDateTime& GetStart() const { return m_start; }
  const COleDateTime& GetFinish() const { return m_finish; }
  // Both ends move to midnight of their days while the appointment is all-day.
  void SetInterval(const COleDateTime& start, const COleDateTime& finish);
  BOOL IsAllDay() const { return m_allDay; }
  void SetAllDay(BOOL allDay);
  // One day or more from start to finish.
  BOOL IsMultiDay() const;
  // Finish - start, one day more for an all-day appointment.
  COleDateTimeSpan GetDuration() const;

  const CString& GetDescription() const { return m_description; }
  void SetDescription(const CString& description);
  const CList<int, int>& GetImages() const { return m_images; }
  void SetImages(const CList<int, int>& images);
  COLORREF GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(COLORREF color) { m_backgroundColor = color; }
  COLORREF GetDurationColor() const { return m_durationColor; }
  void SetDurationColor(COLORREF color) { m_durationColor = color; }
  COLORREF GetForegroundColor() const { return m_foregroundColor; }
  void SetForegroundColor(COLORREF color) { m_foregroundColor = color; }
  BOOL IsSelected() const { return m_selected; }
  void SetSelected(BOOL selected) { m_selected = selected; }
  UINT GetResourceID() const { return m_resourceID; }
  void SetResourceID(UINT resourceID) { m_resourceID = resourceID; }

  BOOL IsRecurrence() const { return m_recurring; }
  BOOL IsRecurrenceClone() const { return m_occurrence; }
  BOOL IsChangedOccurrence() const { return m_changedOccurrence; }
  void SetChangedOccurrence(BOOL changed) { m_changedOccurrence = changed; }
  DWORD GetRecurrenceID() const { return m_recurrenceID; }
  void SetRecurrenceID(DWORD id) { m_recurrenceID = id; }
  const COleDateTime& GetRecurrenceDate() const { return m_recurrenceDate; }
  // Only a master holds one.
  CDovoRecurrence* GetRecurrence() const { return m_recurrence.get(); }
  // Makes this a master owning recurrence, times taken from its rule; NULL
  // makes it a plain appointment.
  void SetRecurrence(CDovoRecurrence* recurrence);
  // A master takes its start and finish from its rule's first day and times.
  void ApplyRecurrenceRule();
  void RemoveRecurrence();

  // The start and finish times of day as shown.
  const CString& GetStartText() const { return m_startText; }
  const CString& GetFinishText() const { return m_finishText; }
  void UpdateTimeTexts();

  // Where the last layout of a view put the appointment. day picks the part
  // of a multi-part appointment; the zero date, or a day no part covers,
  // stands for the single rectangle.
  void ResetDraw();
  void SetRectDraw(const CRect& rect, const COleDateTime& day = COleDateTime());
  CRect GetRectDraw(const COleDateTime& day = COleDateTime()) const;
  CRect GetEditRect(const COleDateTime& day = COleDateTime()) const;
  CRect GetTriggerRect(const COleDateTime& day = COleDateTime()) const;
  BOOL IsVisibleDraw(const COleDateTime& day = COleDateTime()) const;
  // For a day no part covers nothing changes.
  void SetVisibleDraw(BOOL visible, const COleDateTime& day = COleDateTime());
  // Whether the last drawing left out part of the times or the text.
  int GetDrawFlags(const COleDateTime& day = COleDateTime()) const;
  // The first or the last visible part, else the single rectangle.
  CRect GetPartRect(BOOL bFirst) const;
  BOOL PointInRect(CPoint point) const;
  BOOL PointInEditRect(CPoint point) const;
  // The part under the point hands its edit rectangle to the appointment.
  void UpdateEditRect(CPoint point);
  // Leaves room for the resize zones at the ends that can be dragged.
  void AdjustRect(CRect& rect, BOOL bVertical) const;
  const CDovoAppointmentDSExMap& GetDrawMap() const { return m_drawMap; }
  // Off: every day keeps a part of its own, even beside the part of the day
  // before on the same row. The next ResetDraw turns it on again.
  void SetDrawConcatenate(BOOL bConcatenate) { m_drawMap.SetConcatenate(bConcatenate); }
  // The rectangle of the first part, else the single one: the all-day rows
  // move a whole bar at once.
  CRect GetFirstRectDraw() const;
  void SetFirstRectDraw(const CRect& rect);
  // What the view's drawing of the single rectangle left behind.
  void SetDrawResult(int partial, const CRect& editRect, const CRect& triggerRect);

  // The same for the print layout, which keeps parts of its own.
  void ResetPrint();
  void SetRectPrint(const CRect& rect, const COleDateTime& day = COleDateTime());
  CRect GetRectPrint(const COleDateTime& day = COleDateTime()) const;
  BOOL IsVisiblePrint(const COleDateTime& day = COleDateTime()) const;
  void SetVisiblePrint(BOOL visible, const COleDateTime& day = COleDateTime());
  const CDovoAppointmentDSMap& GetPrintMap() const { return m_printMap; }
  // The layout that prints the appointment; not owned.
  void SetPrinter(CDovoPlannerPrint* printer) { m_printer = printer; }

  // What of the appointment lies under the point.
  enum HitCode { HitNowhere = 0, HitBody = 1, HitMove = 2, HitTop = 3, HitBottom = 4, HitLeft = 5, HitRight = 6 };
  virtual int HitTest(CPoint point) const;
  // Paints every visible part through the view, or only the part of day.
  virtual void OnDraw(CDC* pDC, CDovoPlannerView* pView);
  virtual void OnDraw(CDC* pDC, CDovoPlannerView* pView, const COleDateTime& day);
  // Hands every visible print part to the printer.
  virtual void OnPrint(CDC* pDC);

  // In-place editing of the description: an edit over the edit rectangle,
  // for a selected appointment only. EndEdit keeps the typed text unless
  // bCancel, asking the planner to accept it.
  virtual BOOL BeginEdit(CWnd* pParent);
  virtual BOOL EndEdit(BOOL bCancel);
  virtual CWnd* CreateEditWindow(CWnd* pParent);
  virtual void DestroyEditWindow();
  BOOL IsEditing() const { return m_editWindow != nullptr; }

  // A clone of the master standing for day, owned by the caller; NULL for no
  // master, an occurrence or a master that no storage has filed.
  static CDovoAppointment* CreateOccurrence(const CDovoAppointment* master, const COleDateTime& day);
  // Every value of the list has the class and type its id takes in
  // GetProperties; ids the appointment does not read are let be.
  static BOOL HoldsFittingValues(const CDovoAppointmentPropertyList& list);

 private:
  void ReadRecurrence(CArchive& ar);

  COleDateTime m_start;
  COleDateTime m_finish;
  CString m_description;
  CList<int, int> m_images;
  COLORREF m_backgroundColor = CLR_DEFAULT;
  COLORREF m_durationColor = CLR_DEFAULT;
  COLORREF m_foregroundColor = CLR_DEFAULT;
  BOOL m_selected = FALSE;
  BOOL m_allDay = FALSE;
  BOOL m_recurring = FALSE;
  DWORD m_recurrenceID = 0;
  BOOL m_occurrence = FALSE;
  COleDateTime m_recurrenceDate;
  BOOL m_changedOccurrence = FALSE;
  std::unique_ptr<CDovoRecurrence> m_recurrence;
  UINT m_resourceID = 0;
  CString m_startText;
  CString m_finishText;

  CRect m_drawRect;
  CRect m_printRect;
  CRect m_editRect;
  CRect m_triggerRect;
  BOOL m_visibleDraw = TRUE;
  BOOL m_visiblePrint = TRUE;
  int m_partial = 0;
  CDovoAppointmentDSExMap m_drawMap;
  CDovoAppointmentDSMap m_printMap;
  CDovoPlannerPrint* m_printer = nullptr;
  // The open in-place edit; owned.
  CWnd* m_editWindow = nullptr;
};
