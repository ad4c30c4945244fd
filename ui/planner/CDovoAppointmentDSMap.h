#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

#include "ui/planner/CDovoAppointmentDrawStruct.h"

// The drawn parts of one appointment, each for a run of days: consecutive
// days on one row join into one part while concatenate is set.
class CDovoAppointmentDSMap {
 public:
  struct XDateInterval {
    COleDateTime start;
    COleDateTime finish;
    // Owned by the map.
    CDovoAppointmentDrawStruct* drawStruct = nullptr;
  };

  CDovoAppointmentDSMap() = default;
  virtual ~CDovoAppointmentDSMap();
  CDovoAppointmentDSMap(const CDovoAppointmentDSMap&) = delete;
  CDovoAppointmentDSMap& operator=(const CDovoAppointmentDSMap&) = delete;

  // Gives day its rectangle: replaces the part that covers day, extends the
  // last part or starts a new one.
  virtual void Add(const COleDateTime& day, const CRect& rect);
  virtual CDovoAppointmentDrawStruct* CreateDrawStruct() const;

  CDovoAppointmentDrawStruct* Find(const COleDateTime& day) const;
  // The first visible part under the point.
  CDovoAppointmentDrawStruct* HitTest(CPoint point) const;
  BOOL IsPointIn(CPoint point) const { return HitTest(point) != nullptr; }
  // The rectangle of the first or the last visible part; empty for none.
  CRect GetVisibleRect(BOOL bFirst) const;
  void RemoveAll();

  INT_PTR GetCount() const { return intervals.GetSize(); }
  const XDateInterval& GetAt(INT_PTR index) const { return intervals[index]; }
  BOOL IsConcatenate() const { return concatenate; }
  void SetConcatenate(BOOL value) { concatenate = value; }

 protected:
  CArray<XDateInterval, XDateInterval&> intervals;
  BOOL concatenate = TRUE;
};
