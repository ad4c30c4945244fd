#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace style_reading {

// Reads a style's RIBBON section into a look, item by item in the section's
// order. The 2007 look reads the section as it stands; a look with skins of
// its own derives a reader and reads them at the hooks.
class RibbonSectionReader {
 public:
  explicit RibbonSectionReader(CDovoVisualManager2007& look) : m_look(look) {}
  virtual ~RibbonSectionReader() = default;
  RibbonSectionReader(const RibbonSectionReader&) = delete;
  RibbonSectionReader& operator=(const RibbonSectionReader&) = delete;

  // FALSE for an empty section, of which nothing is read.
  BOOL Read(const CString& section);

 protected:
  // CATEGORY, after the category's own skins.
  virtual void ReadCategoryExtras(CDovoTagManager& /*category*/) {}
  // PANEL/BACK: the top and bottom halves.
  virtual void ReadPanelBack(CDovoTagManager& back);
  // PANEL/BUTTONS, after the palette buttons: the ribbon button text colours.
  virtual void ReadPanelButtonsEnd(CDovoTagManager& buttons);
  // Whether BUTTON_DEFAULT_QAT_ICON is read once the QAT button skin did or did not load.
  virtual BOOL ReadsQatIcon(BOOL /*qatSkinLoaded*/) const { return TRUE; }
  // Whether the drop button's other states are read once its image did or did not load.
  virtual BOOL ReadsComboButtonStates(BOOL /*imageLoaded*/) const { return TRUE; }
  // Whether the context colours are made from their own image names when the style has no item for them.
  virtual BOOL MakesContextWithoutItem() const { return FALSE; }
  // CONTEXT/CATEGORY/TAB and CONTEXT/CATEGORY, after their own items.
  virtual void ReadContextTabExtras(CDovoTagManager& /*tab*/) {}
  virtual void ReadContextCategoryExtras(CDovoTagManager& /*category*/) {}
  // The further skins of context colour `colour`, whose image names start with prefix.
  virtual void MakeContextExtras(int /*colour*/, const CString& /*prefix*/) {}
  // RIBBON, between MAIN and CAPTION.
  virtual void ReadAfterMain(CDovoTagManager& /*ribbon*/) {}

  CDovoVisualManager2007& m_look;

 private:
  void ReadCategory(CDovoTagManager& ribbon);
  void ReadPanel(CDovoTagManager& ribbon);
  void ReadPanelButtons(CDovoTagManager& buttons);
  void ReadPanelEdit(CDovoTagManager& edit);
  void ReadContext(CDovoTagManager& ribbon);
  void ReadContextCategories(CDovoTagManager& category);
  void ReadMain(CDovoTagManager& ribbon);
  void ReadStatus(CDovoTagManager& status);
  void ReadKeyTip(CDovoTagManager& keyTip);
};

}  // namespace style_reading
