#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/looks/core/CDovoVisualManager.h"

namespace docktest {

// The classic look, current from its construction to its end, that also
// records how caption buttons and pane captions are asked to draw, and
// adds to caption sizes what a test tells it to.
class CaptionRecordingLook : public CDovoVisualManager {
 public:
  struct ButtonCall {
    CDovoCaptionButton* button;
    BOOL active, horizontal, maximized, disabled;
    int imageId;
  };
  struct TextCall {
    CString text;
    CRect rect;
  };

  CaptionRecordingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

  void OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                           BOOL bDisabled, int nImageID = -1) override {
    m_buttons.push_back({pButton, bActive, bHorz, bMaximized, bDisabled, nImageID});
    CDovoVisualManager::OnDrawCaptionButton(pDC, pButton, bActive, bHorz, bMaximized, bDisabled, nImageID);
  }
  void OnDrawDockingBarScrollButton(CDC* pDC, CDovoCaptionButton* pButton) override {
    m_scrollButtons.push_back(pButton);
    CDovoVisualManager::OnDrawDockingBarScrollButton(pDC, pButton);
  }
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override {
    m_captionButtonsRects.push_back(rectButtons);
    return CDovoVisualManager::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  }
  void OnDrawControlBarCaptionText(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, const CString& strTitle,
                                   CRect rectCaption) override {
    m_texts.push_back({strTitle, rectCaption});
    CDovoVisualManager::OnDrawControlBarCaptionText(pDC, pBar, bActive, strTitle, rectCaption);
  }
  int GetDockingBarCaptionExtraHeight() const override { return m_captionExtraHeight; }
  CSize GetCaptionButtonExtraBorder() const override { return m_buttonExtra; }

  void Clear() {
    m_buttons.clear();
    m_scrollButtons.clear();
    m_captionButtonsRects.clear();
    m_texts.clear();
  }

  std::vector<ButtonCall> m_buttons;
  std::vector<CDovoCaptionButton*> m_scrollButtons;
  std::vector<CRect> m_captionButtonsRects;
  std::vector<TextCall> m_texts;
  int m_captionExtraHeight = 0;
  CSize m_buttonExtra{0, 0};

 private:
  // A look becomes current when it is made while none is.
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

}  // namespace docktest
