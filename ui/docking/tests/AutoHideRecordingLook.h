#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace docktest {

// The classic look, current from its construction to its end, that records
// what auto-hide buttons ask of it and answers their queries from its
// fields. Like every look it lets only the active button of a group show
// its text; a test clears that flag to stand for the looks that do not.
class AutoHideRecordingLook : public CDovoVisualManager {
 public:
  struct Border {
    CDovoAutoHideButton* button;
    CRect bounds;
    CRect widths;
  };

  AutoHideRecordingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  ~AutoHideRecordingLook() override { CDovoAutoHideButton::m_showText = TRUE; }

  void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* pButton) override {
    m_fills.push_back(pButton);
    pDC->FillSolidRect(rect, kFace);
  }
  void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize, CDovoAutoHideButton* pButton) override {
    m_borders.push_back({pButton, rect, rectBorderSize});
    CDovoVisualManager::OnDrawAutoHideButtonBorder(pDC, rect, rectBorderSize, pButton);
  }
  COLORREF GetAutoHideButtonTextColor(CDovoAutoHideButton* pButton) override {
    m_texts.push_back(pButton);
    return kText;
  }
  // The placeholder mark is a square of its own colour here.
  void OnDrawDefaultRibbonImage(CDC* pDC, CRect rectImage, BOOL /*bIsDisabled*/, BOOL /*bIsPressed*/,
                                BOOL /*bIsHighlighted*/) override {
    m_placeholders.push_back(rectImage);
    pDC->FillSolidRect(rectImage, kMark);
  }
  BOOL HasOverlappedAutoHideButtons() const override { return m_overlapping; }
  int GetAutoHideButtonTextOffset() const override { return m_extraSize; }
  BOOL IsCaptionTextUpperCase() const override { return m_upperCase; }

  void Clear() {
    m_fills.clear();
    m_borders.clear();
    m_texts.clear();
    m_placeholders.clear();
  }

  // Colours no system colour scheme uses, to find in a picture.
  static constexpr COLORREF kFace = RGB(0xE8, 0xF0, 0xD8);
  static constexpr COLORREF kText = RGB(0xC0, 0x10, 0x40);
  static constexpr COLORREF kMark = RGB(0x70, 0x60, 0xD0);

  BOOL m_overlapping = FALSE;
  int m_extraSize = 0;
  BOOL m_upperCase = FALSE;

  std::vector<CDovoAutoHideButton*> m_fills;
  std::vector<Border> m_borders;
  // The buttons that drew their text.
  std::vector<CDovoAutoHideButton*> m_texts;
  std::vector<CRect> m_placeholders;

 private:
  // A look becomes current when it is made while none is.
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

}  // namespace docktest
