#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/looks/office2007/RibbonSectionReader.h"

class CDovoVisualManager2010;

namespace style_reading {

// The 2010 look's RIBBON section: the 2007 items with the 2010 skins, the
// one-piece panel background and the backstage view; the ribbon button text
// colours are not read, and a few items are only read as fallbacks.
class RibbonSectionReader2010 : public RibbonSectionReader {
 public:
  explicit RibbonSectionReader2010(CDovoVisualManager2010& look);

 protected:
  void ReadCategoryExtras(CDovoTagManager& category) override;
  void ReadPanelBack(CDovoTagManager& back) override;
  void ReadPanelButtonsEnd(CDovoTagManager& buttons) override;
  BOOL ReadsQatIcon(BOOL qatSkinLoaded) const override { return !qatSkinLoaded; }
  BOOL ReadsComboButtonStates(BOOL imageLoaded) const override { return !imageLoaded; }
  BOOL MakesContextWithoutItem() const override { return TRUE; }
  void ReadContextTabExtras(CDovoTagManager& tab) override;
  void ReadContextCategoryExtras(CDovoTagManager& category) override;
  void MakeContextExtras(int colour, const CString& prefix) override;
  void ReadAfterMain(CDovoTagManager& ribbon) override;

 private:
  CDovoVisualManager2010& m_look2010;
  // The context colours' further skins, one description for all seven.
  CDovoControlRendererParams m_tabGlow;
  CDovoControlRendererParams m_separator;
  CDovoControlRendererParams m_panel;
};

}  // namespace style_reading
