#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonInfo.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBackstageViewPanel;
class CDovoRibbonBar;
class CDovoRibbonButton;
class CDovoRibbonCategory;
class CDovoRibbonMainButton;
class CDovoRibbonMainPanel;
class CDovoRibbonPanel;
class CDovoRibbonStatusBar;
class CDovoToolBarImages;

// Builds live ribbon objects from a loaded description, onto what the bar
// already holds. It lives for one construction; the description's image
// strips are copied, so the description may go once it is done.
class CDovoRibbonConstructor {
 public:
  explicit CDovoRibbonConstructor(CDovoRibbonInfo& info) : m_Info(info) {}
  virtual ~CDovoRibbonConstructor() = default;

  virtual void ConstructRibbonBar(CDovoRibbonBar& bar);
  virtual void ConstructStatusBar(CDovoRibbonStatusBar& bar);
  // The live element of the description's element name; null for a name of
  // no element kind.
  virtual std::unique_ptr<CDovoBaseRibbonElement> CreateElement(CDovoBaseRibbonInfo::XElement& info);

 protected:
  virtual CDovoRibbonPanel* CreatePanel(CDovoRibbonCategory& category, const CDovoBaseRibbonInfo::XPanel& info);
  virtual CDovoRibbonCategory* CreateCategory(CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XCategory& info);
  virtual CDovoRibbonCategory* CreateCategoryContext(CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XContext& context,
                                                     const CDovoBaseRibbonInfo::XCategory& info);
  virtual CDovoRibbonMainPanel* CreateCategoryMain(CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XCategoryMain& info);
  virtual CDovoRibbonBackstageViewPanel* CreateCategoryBackstage(CDovoRibbonBar& bar,
                                                                 const CDovoBaseRibbonInfo::XCategoryBackstage& info);
  virtual CDovoRibbonMainButton* CreateMainButton(CDovoRibbonBar& bar);

  virtual void SetID(CDovoBaseRibbonElement& element, const CDovoBaseInfo::XID& id);
  // The button's main icon, or its small one, from the strip at its large
  // or small image index; the button owns it and that index becomes -1.
  virtual void SetIcon(CDovoRibbonButton& button, BOOL bSmallIcon, CDovoToolBarImages& images, BOOL bLargeIndex);
  virtual void ConstructElement(CDovoBaseRibbonElement& element, CDovoBaseRibbonInfo::XElement& info, BOOL bSubItems);
  virtual void ConstructBaseElement(CDovoBaseRibbonElement& element, CDovoBaseRibbonInfo::XElement& info);
  virtual void ConstructQATElements(CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XRibbonBar& info);
  virtual void ConstructTabElements(CDovoRibbonBar& bar, CDovoBaseRibbonInfo::XRibbonBar& info);
  virtual void ConstructPanel(CDovoRibbonPanel& panel, CDovoBaseRibbonInfo::XPanel& info);
  virtual void ConstructCategory(CDovoRibbonCategory& category, CDovoBaseRibbonInfo::XCategory& info);
  virtual void ConstructCategoryMain(CDovoRibbonBar& bar, CDovoBaseRibbonInfo::XCategoryMain& info);
  virtual void ConstructCategoryBackstage(CDovoRibbonBar& bar, CDovoBaseRibbonInfo::XCategoryBackstage& info);

 private:
  std::unique_ptr<CDovoBaseRibbonElement> CreateEdit(CDovoBaseRibbonInfo::XElementEdit& info);
  std::unique_ptr<CDovoBaseRibbonElement> CreateComboBox(CDovoBaseRibbonInfo::XElementComboBox& info);
  std::unique_ptr<CDovoBaseRibbonElement> CreateFontComboBox(CDovoBaseRibbonInfo::XElementFontComboBox& info);
  std::unique_ptr<CDovoBaseRibbonElement> CreateColor(CDovoBaseRibbonInfo::XElementButtonColor& info);
  std::unique_ptr<CDovoBaseRibbonElement> CreatePalette(CDovoBaseRibbonInfo::XElementButtonPalette& info);
  std::unique_ptr<CDovoBaseRibbonElement> CreateUndo(CDovoBaseRibbonInfo::XElementButtonUndo& info);
  // A status bar's main or extended elements, with their labels and whether they show.
  void ConstructStatusBarElements(CDovoRibbonStatusBar& bar, CDovoBaseRibbonInfo::XStatusBar::XElementList& list,
                                  BOOL bExtended);

  // Not owned.
  CDovoRibbonInfo& m_Info;
};
