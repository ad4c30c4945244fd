#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

// The clock faces that stand for appointment times: one image for every five
// minutes of the day, composed once from the face and hand strips.
class CDovoPlannerClockIcons : public CObject {
  DECLARE_DYNCREATE(CDovoPlannerClockIcons)

 public:
  // The strips in the program's resources: 48 hour faces (24 light, 24
  // dark) and 24 minute hands (12 black, 12 white).
  enum { FacesResource = 17060, HandsResource = 17061 };

  CDovoPlannerClockIcons() = default;
  ~CDovoPlannerClockIcons() override = default;

  // Draws the face for hour (0 to 23) and minute with its top-left at pt;
  // white parts let the background show.
  virtual void DrawIcon(CDC* pDC, const CPoint& pt, int hour, int minute);
  virtual void DrawIcon(CDC* pDC, const CPoint& pt, const COleDateTime& time);
  // (0, 0) while the faces cannot be made.
  virtual CSize GetIconSize();
  // Composes the faces on first use; FALSE while that fails.
  virtual BOOL Initialize();

 private:
  CImageList m_images;
  int m_iconWidth = 0;
  int m_iconHeight = 0;
  BOOL m_initialized = FALSE;
};
