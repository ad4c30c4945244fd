/*
 * Declares a collector whose virtual steps split the work by level: the whole data, its category
 * part, its panel part, then a single custom category or panel, each with the document record that
 * belongs to it.
 */
#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"

class CDovoRibbonCustomCategory;
class CDovoRibbonCustomPanel;
class CDovoRibbonCustomizationData;

// Copies customization data into the document it is stored as. Owns neither.
class CDovoRibbonCustomizationCollector {
 public:
  // Keeps a reference to info and makes no copy, so the document must outlive the collector.
  explicit CDovoRibbonCustomizationCollector(CDovoRibbonCustomizationInfo& info) : m_Info(info) {}
  virtual ~CDovoRibbonCustomizationCollector() = default;

  virtual void Collect(const CDovoRibbonCustomizationData& data);

 protected:
  virtual void CollectCategories(const CDovoRibbonCustomizationData& data,
                                 CDovoRibbonCustomizationInfo::XDataCategory& info);
  virtual void CollectPanels(const CDovoRibbonCustomizationData& data, CDovoRibbonCustomizationInfo::XDataPanel& info);
  virtual void CollectCategory(const CDovoRibbonCustomCategory& category,
                               CDovoRibbonCustomizationInfo::XCustomCategory& info);
  virtual void CollectPanel(const CDovoRibbonCustomPanel& panel, CDovoRibbonCustomizationInfo::XCustomPanel& info);

  // A reference member cannot be bound again, so one collector serves one document.
  CDovoRibbonCustomizationInfo& m_Info;
};
