#pragma once
#include <afxwin.h>

#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"

// One drawing request of a spin, scroll bar or slider to the look.
struct SmallControlCall {
  std::string operation;
  CRect rect;
  // Spin state bits; for the others 1 highlighted, 2 pressed, 4 disabled.
  int state;
  BOOL horizontal;
  // First arrow or start marker; left or top side for ticks and markers.
  BOOL first;
  BOOL leftTop;
};

// The recording look, keeping the arguments of the spin, scroll bar and
// slider drawing apart; scroll bars are the look's to draw unless a test
// says otherwise, and get flat colours a person can tell apart.
class SmallControlLook : public wintest::RecordingLook {
 public:
  static constexpr int kHighlighted = 1, kPressed = 2, kDisabled = 4;

  // Returns copies in drawing order, so the result stays usable after Clear; an unknown name gives
  // an empty vector.
  std::vector<SmallControlCall> Calls(const std::string& operation) const {
    std::vector<SmallControlCall> found;
    for (const SmallControlCall& call : m_drawn) {
      if (call.operation == operation) found.push_back(call);
    }
    return found;
  }
  // Empties this list and the base look's record together. Calling clear alone would leave the
  // entries in m_drawn, and the next count would include earlier drawing.
  void Clear() {
    m_drawn.clear();
    clear();
  }

  BOOL IsOwnerDrawScrollBar() const override { return m_ownerDrawScrollBar; }

  void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz, CDovoSpinButtonCtrl* pSpinCtrl) override {
    m_drawn.push_back({"OnDrawSpinButtons", rect, nState, bHorz, FALSE, FALSE});
    RecordingLook::OnDrawSpinButtons(pDC, rect, nState, bHorz, pSpinCtrl);
  }

  void OnScrollBarDrawThumb(CDC* pDC, CDovoScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                            BOOL bDisabled) override {
    m_drawn.push_back({"Thumb", rect, State(bHighlighted, bPressed, bDisabled), bHorz, FALSE, FALSE});
    Paint(pDC, rect, bPressed ? RGB(40, 40, 40) : RGB(90, 90, 90));
  }
  void OnScrollBarDrawButton(CDC* pDC, CDovoScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                             BOOL bFirst, BOOL bDisabled) override {
    m_drawn.push_back({"Button", rect, State(bHighlighted, bPressed, bDisabled), bHorz, bFirst, FALSE});
    Paint(pDC, rect, bDisabled ? RGB(210, 210, 210) : RGB(150, 150, 200));
  }
  void OnScrollBarFillBackground(CDC* pDC, CDovoScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                 BOOL bFirst, BOOL bDisabled) override {
    m_drawn.push_back({"Channel", rect, State(bHighlighted, bPressed, bDisabled), bHorz, bFirst, FALSE});
    Paint(pDC, rect, RGB(235, 235, 235));
  }

  void OnDrawSliderChannel(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bDrawOnGlass) override {
    // Sliders report vertical where spins and scroll bars report horizontal, so the flag is
    // inverted to give the field one meaning for all three.
    m_drawn.push_back({"Channel", rect, 0, !bVertical, FALSE, FALSE});
    RecordingLook::OnDrawSliderChannel(pDC, pSlider, bVertical, rect, bDrawOnGlass);
  }
  void OnDrawSliderThumb(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                         BOOL bDisabled, BOOL bVertical, BOOL bLeftTop, BOOL bRightBottom, BOOL bDrawOnGlass) override {
    // The thumb has no first flag, so that field carries bRightBottom here. A thumb with both
    // sides set is stored with first and leftTop both TRUE.
    m_drawn.push_back({"Thumb", rect, State(bHighlighted, bPressed, bDisabled), !bVertical, bRightBottom, bLeftTop});
    RecordingLook::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVertical, bLeftTop,
                                     bRightBottom, bDrawOnGlass);
  }
  void OnDrawSliderTic(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bVertical, BOOL bLeftTop,
                       BOOL bDrawOnGlass) override {
    m_drawn.push_back({"Tick", rect, 0, !bVertical, FALSE, bLeftTop});
    RecordingLook::OnDrawSliderTic(pDC, pSlider, rect, bVertical, bLeftTop, bDrawOnGlass);
  }
  void OnDrawSliderPointer(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bFirst, BOOL bVertical, BOOL bLeftTop,
                           BOOL bDrawOnGlass) override {
    m_drawn.push_back({"Marker", rect, 0, !bVertical, bFirst, bLeftTop});
    RecordingLook::OnDrawSliderPointer(pDC, pSlider, rect, bFirst, bVertical, bLeftTop, bDrawOnGlass);
  }

  BOOL m_ownerDrawScrollBar = TRUE;

 private:
  // Any nonzero BOOL counts as set. Highlighted and disabled but not pressed gives 1 | 0 | 4 = 5.
  static int State(BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    return (bHighlighted ? kHighlighted : 0) | (bPressed ? kPressed : 0) | (bDisabled ? kDisabled : 0);
  }
  static void Paint(CDC* pDC, const CRect& rect, COLORREF colour) {
    pDC->FillSolidRect(rect, colour);
    // The edge goes on after the fill, which would otherwise cover it; it keeps touching parts of
    // similar colour distinguishable.
    pDC->Draw3dRect(rect, RGB(255, 255, 255), RGB(60, 60, 60));
  }

  std::vector<SmallControlCall> m_drawn;
};
