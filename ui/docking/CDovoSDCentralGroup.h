#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoCentralGroupWnd.h"
#include "ui/docking/CDovoSDCentralGroupMarker.h"
#include "ui/foundation/CDovoToolBarImages.h"

class DovoMarkerPicture;

// The central group of smart docking: one top-most window over the pane
// under the cursor, drawing five markers (left, right, top, bottom and the
// centre, which docks as a tab) on a diamond or on the theme's backdrop.
class CDovoSDCentralGroup : public CObject {
  DECLARE_DYNCREATE(CDovoSDCentralGroup)

 public:
  CDovoSDCentralGroup();
  ~CDovoSDCentralGroup() override;
  CDovoSDCentralGroup(const CDovoSDCentralGroup&) = delete;
  CDovoSDCentralGroup& operator=(const CDovoSDCentralGroup&) = delete;

  // Builds the markers, the diamond and the hidden window, owned by
  // `owner`; once until Destroy.
  virtual BOOL Create(CWnd* owner);
  virtual void Destroy();
  virtual void Show(BOOL show);
  // Centres the window on `rect` (screen); `centreState` 0 turns the
  // centre marker off, 1 on, -1 leaves it. TRUE only when it moved.
  virtual BOOL ShowAt(CRect rect, int centreState);
  // The marker of a type 4 to 8; null for any other.
  virtual CDovoSDCentralGroupMarker* GetMarker(int type);

  // Shows the markers' state now.
  void Repaint();
  // The group's picture outside alpha mode, into a DC of the window's size.
  void PaintTo(CDC& dc);
  // The premultiplied 32-bit picture of alpha mode; the caller owns it.
  HBITMAP RenderAlphaPicture();

  CDovoCentralGroupWnd& GetWindow() { return m_wnd; }
  BOOL IsCreated() const { return m_bCreated; }
  BOOL IsCentreMarkerShown() const { return m_bCentreMarkerShown; }
  BOOL IsAlphaMode() const { return m_bAlphaMode; }
  const CRgn& GetDiamond() const { return m_rgnDiamond; }
  CSize GetSize() const { return m_rectWindow.Size(); }

 protected:
  static constexpr int kMarkerCount = 5;

  // Draws the group's layers into a DC of the window's size; with a
  // picture, into it in alpha mode.
  void Render(CDC& dc, DovoMarkerPicture* picture);
  void BuildDiamond(CRgn& shapes);
  void UpdateLayered();

  CDovoCentralGroupWnd m_wnd;
  CDovoSDCentralGroupMarker m_markers[kMarkerCount];
  CDovoToolBarImages m_imageBackground;
  CRgn m_rgnDiamond;
  BOOL m_bCreated = FALSE;
  BOOL m_bCentreMarkerShown = FALSE;
  BOOL m_bLayered = FALSE;
  BOOL m_bHasBackground = FALSE;
  BOOL m_bAlphaMode = FALSE;
  int m_nTheme = 0;
  // The window's rectangle in group coordinates: the box of all shapes.
  CRect m_rectWindow;
};
