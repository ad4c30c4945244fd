#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoBars.h"

// A ribbon description: the ribbon bar's and the status bar's parts under one
// header with the image sizes, rooted at "DOVO_RIBBON". Its loader reads it
// and then loads the images it names, cut at these sizes.
class CDovoRibbonInfo : public CDovoBaseRibbonInfo {
 public:
  CDovoRibbonInfo();

  // FALSE, with nothing read, for no part selected, no root or no header.
  BOOL FromTag(const CString& strText) override;
  void ToTag(CString& strOut) const override;

  // Every image the loader loads after a read, in loading order.
  void CollectImages(std::vector<XImage*>& arImages);
  static void CollectElementImages(XElement& element, std::vector<XImage*>& arImages);

  CSize m_sizeImageSmall = CSize(16, 16);
  CSize m_sizeImageLarge = CSize(32, 32);
  CSize m_sizeImageStatusGroup = CSize(14, 14);
  XRibbonBar m_RibbonBar;
  XStatusBar m_StatusBar;

 private:
  void SizeRibbonBarImages();
  void SizeStatusBarImages();
};
