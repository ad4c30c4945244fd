#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoStatic.h"

// A wizard page's banner: a 720 x 66 bitmap whose right end, past x = 600,
// links to the program's web page.
class CBannerStatic : public CDovoStatic {
 public:
  explicit CBannerStatic(UINT bitmapId) : m_bitmapId(bitmapId) {}
  ~CBannerStatic() override = default;

  // Whether the mouse was last seen over the link end of the banner.
  bool IsOverLink() const { return m_lastMouseX > kLinkStartX; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnClicked();
  DECLARE_MESSAGE_MAP()

 private:
  static const int kLinkStartX = 600;

  UINT m_bitmapId;
  int m_lastMouseX = 0;
};

// The banners of the save wizard's filter and destination pages and of the
// source wizard's mailbox path and mail-client pages.
class CConversionStatic : public CBannerStatic {
 public:
  CConversionStatic() : CBannerStatic(241) {}
};

class CDestinationStatic : public CBannerStatic {
 public:
  CDestinationStatic() : CBannerStatic(319) {}
};

class CMBoxDestinatioStatic : public CBannerStatic {
  DECLARE_DYNAMIC(CMBoxDestinatioStatic)

 public:
  CMBoxDestinatioStatic() : CBannerStatic(242) {}
};

class CMBoxEMailClientStatic : public CBannerStatic {
  DECLARE_DYNAMIC(CMBoxEMailClientStatic)

 public:
  CMBoxEMailClientStatic() : CBannerStatic(327) {}
};
