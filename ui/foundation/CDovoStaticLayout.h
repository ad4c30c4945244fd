#pragma once
#include <afxtempl.h>

#include "ui/foundation/CDovoControlsLayout.h"

// The anchor layout: each child moves and stretches by a percentage of the
// container's change of size.
class CDovoStaticLayout : public CDovoControlsLayout {
  DECLARE_DYNCREATE(CDovoStaticLayout)

 public:
  enum MoveType { e_MoveTypeNone = 0, e_MoveTypeHorz = 1, e_MoveTypeVert = 2, e_MoveTypeBoth = 3 };
  enum SizeType { e_SizeTypeNone = 0, e_SizeTypeHorz = 1, e_SizeTypeVert = 2, e_SizeTypeBoth = 3 };

  // One anchored child. Its place is base + percentage * container size / 100.
  struct XWndItem {
    HWND m_hWnd = nullptr;
    double m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
    int m_moveType = e_MoveTypeNone;
    int m_sizeType = e_SizeTypeNone;
    CPoint m_movePercent = CPoint(100, 100);
    CPoint m_sizePercent = CPoint(100, 100);
  };

  CDovoStaticLayout() = default;

  BOOL Create(CWnd* container) override;
  void AdjustLayout() override;

  // FALSE without a container, for a window that is not its child, or for a
  // child already anchored.
  BOOL AddAnchor(UINT id, MoveType moveType, SizeType sizeType, const CPoint& movePercent = CPoint(100, 100),
                 const CPoint& sizePercent = CPoint(100, 100));
  BOOL AddAnchor(HWND child, MoveType moveType, SizeType sizeType, const CPoint& movePercent = CPoint(100, 100),
                 const CPoint& sizePercent = CPoint(100, 100));

 protected:
  // Drop-down combo boxes keep their height.
  virtual void CorrectItem(XWndItem& item) const;
  virtual BOOL InitItem(XWndItem& item) const;
  virtual CRect GetItemRect(const XWndItem& item) const;
  // SWP_NOMOVE and SWP_NOSIZE when the child stays as its base says.
  virtual UINT CalcItemRect(const XWndItem& item, CRect& rect) const;

 private:
  BOOL IsAnchored(HWND child) const;

  CList<XWndItem, const XWndItem&> m_items;
};
