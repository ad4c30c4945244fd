#pragma once
#include <vector>

#include "ui/planner/CDovoPlannerViewDay.h"

// The day view with a column for each resource inside every day: the
// caption row has the day captions above the resource names, and each
// resource has its own working hours, all-day rows and appointments.
class CDovoPlannerViewMulti : public CDovoPlannerViewDay {
  DECLARE_DYNCREATE(CDovoPlannerViewMulti)

 public:
  // One resource's column.
  struct XResource {
    XResource() = default;
    XResource(const XResource& other) { *this = other; }
    XResource& operator=(const XResource& other);

    UINT resourceID = 0;
    CString name;
    COleDateTime workStart;
    COleDateTime workFinish;
    // The name, with 2 pixels, is as wide as a column or wider.
    BOOL nameTooWide = FALSE;
    // One a shown day: this resource's share of that day.
    CArray<CRect, CRect&> subColumns;
  };

  CDovoPlannerViewMulti();
  ~CDovoPlannerViewMulti() override;

  UINT GetCurrentResourceID() const override { return currentResourceID; }
  // Any ID is taken, whether it has a column or not.
  BOOL SetCurrentResourceID(UINT id, BOOL bRedraw, BOOL bNotify) override;
  // Rebuilds the columns from the storage's resources; TRUE when anything
  // changed.
  BOOL UpdateResources() override;
  UINT GetResourceIDFromPoint(CPoint point) const override;
  // In the current resource's column.
  CRect GetDateRect(const COleDateTime& date) const override;
  void AdjustRects() override;
  void AdjustAppointments() override;
  void AdjustCaptionFormat(CDC* pDC) override;
  int HitTestArea(CPoint point) const override;
  void OnDrawDayCaptions(CDC* pDC, const CRect& captionRow) override;
  void OnDrawClient(CDC* pDC, const CRect& rect) override;
  void UpdateToolTips() override;
  CString GetToolTipText(CPoint point) const override;
  CString GetName() const override;
  void OnDrawAllDayArea(CDC* pDC, const CRect& allDayArea) override;
  virtual void OnDrawResourceCaptions(CDC* pDC, const CRect& resourceCaptionRow);

  UINT currentResourceID = 0;
  // In ascending resource ID order.
  std::vector<XResource> resourceColumns;

 protected:
  int CountAllDayRows() const override;
  int GetCaptionRowCount() const override { return 2; }
  const CArray<CRect, CRect&>* GetDurationCells(const CDovoAppointment* pApp) const override;

 private:
  const XResource* FindColumn(UINT id) const;
  void LayOutAllDayRowsInColumn(const CArray<CDovoAppointment*, CDovoAppointment*>& longOnes, int day,
                                const CRect& column, int allDayScrollPixels);
};
