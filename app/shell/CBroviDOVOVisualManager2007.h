#pragma once
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// The program's look: the 2007 look, with the program's banner painted in
// the bottom right corner of the main toolbar over a strip that runs to its
// left.
class CBroviDOVOVisualManager2007 : public CDovoVisualManager2007 {
  DECLARE_DYNCREATE(CBroviDOVOVisualManager2007)

 public:
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;

  // Where the banner lies in a bar of the client rectangle; empty when the
  // banner image is missing.
  static CRect GetBannerRect(const CRect& barClient);
};
