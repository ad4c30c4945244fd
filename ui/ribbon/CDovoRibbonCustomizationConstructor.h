/*
 * Declares the counterpart of the collector: Construct is the entry point, and the protected
 * virtual steps handle the category part, the panel part, one custom category and one custom
 * panel. A derived class can replace one step and keep the others.
 */
#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"

class CDovoRibbonCustomCategory;
class CDovoRibbonCustomPanel;
class CDovoRibbonCustomizationData;

// Fills empty customization data from a document read from its stored
// text. Owns neither.
class CDovoRibbonCustomizationConstructor {
 public:
  // Keeps a reference to info, which must stay alive until the last call of Construct.
  explicit CDovoRibbonCustomizationConstructor(const CDovoRibbonCustomizationInfo& info) : m_Info(info) {}
  virtual ~CDovoRibbonCustomizationConstructor() = default;

  virtual void Construct(CDovoRibbonCustomizationData& data) const;

 protected:
  virtual void ConstructCategories(CDovoRibbonCustomizationData& data,
                                   const CDovoRibbonCustomizationInfo::XDataCategory& info) const;
  virtual void ConstructPanels(CDovoRibbonCustomizationData& data,
                               const CDovoRibbonCustomizationInfo::XDataPanel& info) const;
  virtual void ConstructCategory(CDovoRibbonCustomCategory& category,
                                 const CDovoRibbonCustomizationInfo::XCustomCategory& info) const;
  virtual void ConstructPanel(CDovoRibbonCustomPanel& panel,
                              const CDovoRibbonCustomizationInfo::XCustomPanel& info) const;

  // Const because constructing reads the document; what changes is the data passed to Construct.
  const CDovoRibbonCustomizationInfo& m_Info;
};
