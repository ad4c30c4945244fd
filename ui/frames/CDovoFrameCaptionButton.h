#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/DovoCaptionButtonCodes.h"

// A system button (close, maximize, minimize, help) of a frame or dialog
// caption that the look draws itself.
class CDovoFrameCaptionButton : public CDovoCaptionButton {
 public:
  enum Hit : UINT {
    kHitClose = kCaptionHitClose,
    kHitMaximize = kCaptionHitMaximize,
    kHitMinimize = kCaptionHitMinimize,
    kHitHelp = kCaptionHitHelp
  };

  explicit CDovoFrameCaptionButton(UINT hit) : CDovoCaptionButton(hit) {}

  // In window coordinates.
  CRect GetRect() const override { return m_rect; }
  // The system command the button gives a window of the given style.
  UINT GetSysCommand(DWORD dwStyle) const { return CaptionHitSysCommand(m_nHit, dwStyle); }
  int GetIconID(BOOL /*bHorz*/, BOOL bMaximized) const override { return CaptionHitGlyph(m_nHit, bMaximized); }

  CRect m_rect;
};

// Caption buttons in their order on the caption, right to left; the list
// owns them.
class CDovoFrameCaptionButtonList : public CObList {
 public:
  CDovoFrameCaptionButtonList() = default;
  CDovoFrameCaptionButtonList(const CDovoFrameCaptionButtonList&) = delete;
  CDovoFrameCaptionButtonList& operator=(const CDovoFrameCaptionButtonList&) = delete;
  ~CDovoFrameCaptionButtonList() override { RemoveAndDeleteAll(); }

  void RemoveAndDeleteAll() {
    while (!IsEmpty()) delete RemoveHead();
  }
  CDovoFrameCaptionButton* Find(UINT hit) const {
    if (hit == 0) return nullptr;
    for (POSITION position = GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoFrameCaptionButton*>(GetNext(position));
      if (button->m_nHit == hit) return button;
    }
    return nullptr;
  }
};
