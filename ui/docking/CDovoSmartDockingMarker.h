#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoMarkerBmpWnd.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoSmartDockingParams;

// One smart-docking marker: a small top-most popup with an arrow that lights
// up under the cursor. The four side markers sit near the frame's edges; the
// central group's markers derive from this class and draw inside the group.
class CDovoSmartDockingMarker : public CObject {
  DECLARE_DYNCREATE(CDovoSmartDockingMarker)

 public:
  // Marker types, shared with the smart-docking manager's marker indexes.
  enum Type {
    kNone = -1,
    kLeft = 0,
    kRight = 1,
    kTop = 2,
    kBottom = 3,
    kGroupLeft = 4,
    kGroupRight = 5,
    kGroupTop = 6,
    kGroupBottom = 7,
    kGroupCentre = 8,
  };
  // Pixels between a side marker and the edge of the docking area.
  static constexpr int kEdgeDistance = 16;

  CDovoSmartDockingMarker() = default;
  ~CDovoSmartDockingMarker() override;
  CDovoSmartDockingMarker(const CDovoSmartDockingMarker&) = delete;
  CDovoSmartDockingMarker& operator=(const CDovoSmartDockingMarker&) = delete;

  // Loads the images and makes the hidden top-most marker window, owned by
  // `owner` (the dock site).
  virtual BOOL Create(int type, CWnd* owner);
  virtual void Destroy();
  virtual void Show(BOOL show);
  // Moves the marker against its side of `outer` (screen coordinates).
  virtual void Place(const CRect& outer);
  virtual void Highlight(BOOL lit);
  // Whether the marker is shown and the screen point lies on its shape.
  virtual BOOL HitTest(CPoint screen);
  // The normal and lit images of the marker's slot: the parameters' own, or
  // the built-in ones of the theme in force.
  virtual void LoadImages(const CDovoSmartDockingParams& params);

  BOOL IsLit() const { return m_bLit; }
  BOOL IsLayered() const { return m_bLayered; }
  BOOL HasBuiltInImages() const { return m_bBuiltInImages; }
  CSize GetSize() const { return CSize(m_cx, m_cy); }
  CDovoMarkerBmpWnd& GetWindow() { return m_wndBmp; }
  const CRgn& GetHitRegion() const { return m_rgnHit; }
  // The images and their inset; the central group draws its markers' ones.
  CDovoToolBarImages& GetImages() { return m_images; }
  CDovoToolBarImages& GetLitImages() { return m_imagesLit; }
  int GetImageInset() const { return m_nImageInset; }

 protected:
  // The hit region from the image's pixels that are not the transparent
  // colour, and the marker's size from its box.
  void BuildHitRegion(COLORREF transparent);
  // The image the window shows for a lit state.
  HBITMAP ImageFor(BOOL lit) const;

  int m_nType = kNone;
  CDovoMarkerBmpWnd m_wndBmp;
  CDovoToolBarImages m_images;
  CDovoToolBarImages m_imagesLit;
  CRgn m_rgnHit;
  int m_cx = -1;
  int m_cy = -1;
  // Pixels of clear border around built-in images that draw with alpha.
  int m_nImageInset = 0;
  BOOL m_bLit = FALSE;
  BOOL m_bLayered = FALSE;
  BOOL m_bBuiltInImages = TRUE;
  // The theme the images were loaded for.
  int m_nTheme = 0;
};
