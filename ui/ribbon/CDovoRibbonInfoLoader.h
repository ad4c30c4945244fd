#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseInfoLoader.h"
#include "ui/ribbon/CDovoRibbonInfo.h"

class CDovoToolBarImages;

// Reads a ribbon description and then loads every image it names, scaled for
// the screen. Resources are of the type "DOVO_RIBBON_XML" unless a load names
// another.
class CDovoRibbonInfoLoader : public CDovoBaseInfoLoader {
 public:
  CDovoRibbonInfoLoader(CDovoRibbonInfo& info, DWORD dwParts = CDovoBaseInfo::PartRibbonBar);

  // FALSE, with the description and its images as they were, for text the
  // description cannot read; a failed image load changes neither the answer
  // nor the other images.
  BOOL LoadFromBuffer(LPCTSTR lpszBuffer) override;
  ~CDovoRibbonInfoLoader() override;

  // The resource the image names into the strip: by number first, by name
  // when that finds nothing; as one image when single. TRUE for an image
  // that names nothing.
  virtual BOOL LoadImageStrip(const CDovoBaseInfo::XImage& image, CDovoToolBarImages& strip, BOOL bSingle);
  // The image's own strip, cleared, loaded and scaled by the screen's DPI.
  virtual BOOL LoadImage(CDovoBaseInfo::XImage& image, BOOL bSingle);

 private:
  CDovoRibbonInfo& m_RibbonInfo;
};
