/*
 * Builds and refills the pane's navigation toolbar. CreateNavigationToolBar creates the bar,
 * settles image and button sizes and loads the images; SetNavigationButtons then puts in Back,
 * Forward, Home, the pages menu and Close. EnableHistoryMenuButtons runs that second step again on
 * an existing bar. SetToolBarImages only stores its values, which are read when the bar is
 * created, so it must be called before that.
 */
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneHistoryButton.h"
#include "ui/docking/CDovoTasksPaneMenuButton.h"
#include "ui/docking/CDovoTasksPaneNavigateButton.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

constexpr UINT kToolBarID = 1;
// The library's strips of Back, Forward, Home and Close.
constexpr UINT kLowColourImages = 17019;
constexpr UINT kHighColourImages = 17052;
constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY |
                                CBRS_TOOLTIPS | CBRS_HIDE_INPLACE | CBRS_GRIPPER;

BOOL UsesHighColourImages() {
  return dovoGlobalData.m_highColorImages && dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast();
}

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Rounds to the nearest whole number: 15 at a scale of 1.5 is 22.5 and becomes 23.
int Scaled(int size, double scale) { return static_cast<int>(size * scale + 0.5); }

}  // namespace

BOOL CDovoTasksPane::CreateNavigationToolBar() {
  if (GetSafeHwnd() == nullptr) return FALSE;
  if (!m_toolBar.Create(this, kToolBarStyle, kToolBarID)) return FALSE;
  m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() & ~CBRS_GRIPPER);
  m_toolBar.SetOwner(this);
  m_toolBar.m_bRouteToFrameIfOwnerNotFrame = FALSE;

  const BOOL highColour = UsesHighColourImages();
  const CSize defaultImage = highColour ? CSize(16, 16) : CSize(12, 12);
  CSize image = defaultImage;
  CSize button = image + CSize(4, 4);
  UINT images = highColour ? kHighColourImages : kLowColourImages;
  // A bitmap of the pane's own may come without sizes. An empty image size keeps the default, and
  // an empty button size becomes the image plus 4 each way, so 24 x 24 images get 28 x 28 buttons.
  if (m_toolBarBitmapID != 0) {
    images = m_toolBarBitmapID;
    if (m_toolBarImageSize != CSize(0, 0)) image = m_toolBarImageSize;
    button = m_toolBarButtonSize != CSize(0, 0) ? m_toolBarButtonSize : image + CSize(4, 4);
  }
  const double scale = dovoGlobalData.m_dpiScale;
  // Only the button grows with the scale; the image size is handed on as it is. A 20 x 20 button
  // at 1.5 becomes 30 x 30.
  if (scale != 1.0) button = CSize(Scaled(button.cx, scale), Scaled(button.cy, scale));
  m_toolBar.SetLockedSizes(button, image);
  m_toolBar.LoadBitmap(images, 0, 0, TRUE);
  SetNavigationButtons();
  return TRUE;
}

void CDovoTasksPane::SetNavigationButtons() {
  m_toolBar.RemoveAllButtons();
  // The buttons they pointed to have left the bar. They stay null when plain buttons are used, as
  // only the history kind is stored below.
  m_toolBar.m_pBackButton = m_toolBar.m_pForwardButton = nullptr;
  const struct {
    UINT id;
    int image;
    CDovoTasksPaneHistoryButton** history;
  } navigation[] = {
      {CDovoTasksPaneToolBar::kBack, 0, &m_toolBar.m_pBackButton},
      {CDovoTasksPaneToolBar::kForward, 1, &m_toolBar.m_pForwardButton},
  };
  for (const auto& step : navigation) {
    // The two kinds are different classes, so a change of m_historyButtons needs the buttons made
    // anew.
    if (m_historyButtons) {
      auto* button = new CDovoTasksPaneHistoryButton(step.id, step.image, LoadText(step.id));
      button->m_pMessageWnd = this;
      m_toolBar.InsertButton(button);
      *step.history = button;
    } else {
      m_toolBar.InsertButton(new CDovoTasksPaneNavigateButton(step.id, step.image, LoadText(step.id)));
    }
  }
  m_toolBar.InsertButton(
      new CDovoTasksPaneNavigateButton(CDovoTasksPaneToolBar::kHome, 2, LoadText(CDovoTasksPaneToolBar::kHome)));
  m_toolBar.InsertSeparator();
  // Starts with a general text; UpdateMenuButtons at the end puts in the name of the active page.
  auto* pages = new CDovoTasksPaneMenuButton(m_pagesMenu.GetSafeHmenu(), LoadText(17019));
  pages->m_bText = TRUE;
  pages->m_bImage = FALSE;
  pages->m_bLocked = TRUE;
  pages->m_pMessageWnd = this;
  m_toolBar.InsertButton(pages);
  m_toolBar.InsertButton(new CDovoTasksPaneNavigateButton(
      CDovoTasksPaneToolBar::kClose, CDovoTasksPaneToolBar::kCloseImage, LoadText(CDovoTasksPaneToolBar::kClose)));
  // Called once all buttons are in place, so that the new ones take up the present state of the
  // history.
  m_toolBar.UpdateHistoryButtons();
  const CDovoTasksPanePage* page = GetPage(GetActivePage());
  if (page != nullptr) m_toolBar.UpdateMenuButtons(page->m_strName);
}

void CDovoTasksPane::ShowToolBar(BOOL show) {
  m_showToolBar = show;
  if (GetSafeHwnd() == nullptr) return;
  // The window text depends on m_showToolBar, so it is worked out again before the layout.
  UpdateCaption();
  RecalcAndRedraw(TRUE);
  // In a mini frame the caption lies outside the pane's client area and has to be painted
  // separately.
  if (CWnd* frame = GetParentMiniFrame()) frame->SendMessage(WM_NCPAINT);
}

void CDovoTasksPane::EnableHistoryMenuButtons(BOOL enable) {
  m_historyButtons = enable;
  // Before the bar exists the flag is enough; CreateNavigationToolBar reads it later.
  if (m_toolBar.GetSafeHwnd() == nullptr) return;
  SetNavigationButtons();
  m_toolBar.AdjustLayout();
}

void CDovoTasksPane::SetToolBarImages(UINT bitmapID, CSize imageSize, CSize buttonSize) {
  m_toolBarBitmapID = bitmapID;
  m_toolBarImageSize = imageSize;
  m_toolBarButtonSize = buttonSize;
}
