#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoSmartDockingMarker.h"

class CDovoSDCentralGroup;

// One of the five markers of the central group. It has no window of its
// own: the group's window shows it at its offset and asks it for hits.
class CDovoSDCentralGroupMarker : public CDovoSmartDockingMarker {
 public:
  CDovoSDCentralGroupMarker() = default;
  ~CDovoSDCentralGroupMarker() override = default;

  // The group window does this work.
  BOOL Create(int /*type*/, CWnd* /*owner*/) override { return TRUE; }
  void Destroy() override {}
  void Show(BOOL /*show*/) override {}
  void Place(const CRect& /*outer*/) override {}
  void Highlight(BOOL lit) override;
  // Never while disabled; else the point in the group window's coordinates
  // on the marker's shape.
  BOOL HitTest(CPoint screen) override;

  // Loads the images, writes the theme's group size into the parameters
  // and takes the marker's place in the group.
  virtual BOOL CreateInGroup(int type, CDovoSDCentralGroup* group);
  virtual void DeleteRegion();
  // Draws the marker at its offset in the group's picture.
  virtual void Draw(CDC& dc, BOOL alphaMode);

  void Enable(BOOL enable, BOOL redraw);
  BOOL IsEnabled() const { return m_bEnabled; }
  CPoint GetOffset() const { return m_ptOffset; }

 protected:
  // Where the marker's image is drawn: its offset, moved inward in themes
  // 3 and 4.
  CPoint DrawingOffset() const;
  void DrawOutline(CDC& dc);

  CDovoSDCentralGroup* m_pGroup = nullptr;
  CPen m_penBorder;
  CPen m_penLit;
  // The look's group border colour; -1 until set.
  COLORREF m_clrBorder = static_cast<COLORREF>(-1);
  CPoint m_ptOffset{0, 0};
  BOOL m_bEnabled = TRUE;
};
