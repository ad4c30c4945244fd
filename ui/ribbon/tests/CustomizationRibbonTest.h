/*
 * Gives customization tests a live ribbon with known tabs and commands. String builders nest from
 * button to panel to category to context, and the finished text is loaded from memory before the
 * ribbon's window is created. The setup then finds the categories by name and keeps plain pointers
 * to them, which the ribbon owns, so they are good only while it keeps those categories.
 */
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace ribbontest {

// The commands of the customization bar.
enum CustomizationCommand : UINT {
  kPaste = 0xE125,
  kCut = 0xE123,
  kCopy = 0xE122,
  kBold = 0x8201,
  kZoom = 0x8202,
  kRuler = 0x8203,
  kRotate = 0x8204,
  kCrop = 0x8205,
  kTable = 0x8206,
  kPrint = 0x8207,
};

// The context of the contextual tabs, and the one without a caption text.
constexpr UINT kPictureContext = 5;
constexpr UINT kTableContext = 6;

// A shown frame whose ribbon is read from a description: the main tabs Home
// (Clipboard: Paste, Cut, Copy, a separator; Font: Bold) and View (Zoom:
// Zoom, Ruler), the contextual tabs Format and Crop under "Picture Tools"
// and Layout under "Table Tools". Print carries a 16 x 16 icon.
class CustomizationRibbonTest : public testing::Test {
 protected:
  // The id is written in decimal, so kBold, 0x8201, becomes 33281. The text goes in unescaped: an
  // ampersand passes, but a '<' would start a tag.
  static CString Button(UINT id, LPCTSTR text) {
    CString element;
    element.Format(L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>%u</VALUE></ID><TEXT>%s</TEXT></ELEMENT>",
                   id, text);
    return element;
  }
  static CString Panel(LPCTSTR name, const CString& elements) {
    return CString(L"<PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME><NAME>") + name + L"</NAME><ELEMENTS>" + elements +
           L"</ELEMENTS></PANEL>";
  }
  static CString Category(LPCTSTR name, const CString& panels) {
    return CString(L"<CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>") + name + L"</NAME><PANELS>" + panels +
           L"</PANELS></CATEGORY>";
  }
  static CString Context(UINT id, LPCTSTR text, const CString& categories) {
    CString head;
    head.Format(
        L"<CONTEXT><ELEMENT_NAME>Context</ELEMENT_NAME><ID><VALUE>%u</VALUE></ID><TEXT>%s</TEXT><COLOR>2</COLOR>", id,
        text);
    // The head leaves CONTEXT open; it is closed only here, after the categories.
    return head + L"<CATEGORIES>" + categories + L"</CATEGORIES></CONTEXT>";
  }
  static CString Description() {
    const CString separator = L"<ELEMENT><ELEMENT_NAME>Separator</ELEMENT_NAME></ELEMENT>";
    const CString home = Category(L"&Home", Panel(L"Clipboard", Button(kPaste, L"&Paste") + Button(kCut, L"Cu&t") +
                                                                    Button(kCopy, L"&Copy") + separator) +
                                                Panel(L"Font", Button(kBold, L"&Bold")));
    const CString view = Category(L"&View", Panel(L"Zoom", Button(kZoom, L"&Zoom") + Button(kRuler, L"&Ruler")));
    const CString picture = Category(L"Format", Panel(L"Arrange", Button(kRotate, L"Rotate"))) +
                            Category(L"Crop", Panel(L"Size", Button(kCrop, L"Crop")));
    const CString table = Category(L"Layout", Panel(L"Rows", Button(kTable, L"Insert Row")));
    return L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR><CATEGORIES>" + home + view +
           L"</CATEGORIES><CONTEXTS>" + Context(kPictureContext, L"Picture Tools", picture) +
           Context(kTableContext, L"Table Tools", table) + L"</CONTEXTS></RIBBON_BAR></DOVO_RIBBON>";
  }

  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 680, 520)));
    // Kept apart from the frame pointer, because the frame object is gone once its window is
    // destroyed and TearDown must still be able to ask about the window.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_ribbon.LoadFromBuffer(Description()));
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    // Looked up without the ampersand of the description: "&Home" has to come back from GetName as
    // "Home", or the null check below ends the setup.
    m_home = Find(L"Home");
    m_view = Find(L"View");
    m_format = Find(L"Format");
    m_crop = Find(L"Crop");
    m_layout = Find(L"Layout");
    for (CDovoRibbonCategory* category : {m_home, m_view, m_format, m_crop, m_layout}) ASSERT_NE(category, nullptr);
    ASSERT_EQ(m_format->m_uiContextID, kPictureContext);
    m_icon = MakeIcon(16, RGB(0, 128, 0));
    // Panel 0 is Zoom, the only panel of View. The button takes a live icon handle, so it is added
    // in code and not through the description.
    m_view->GetPanel(0)->Add(std::make_unique<CDovoRibbonButton>(kPrint, m_icon, L"&Print"));
    // Comes last so that the height is asked for with the ribbon filled. The width of 640 is the
    // frame's outer width, 680 - 40.
    m_ribbon.MoveWindow(0, 0, 640, m_ribbon.CalcFixedLayout(FALSE, TRUE).cy);
  }
  // Returns the first category with exactly this name, or null when there is none.
  CDovoRibbonCategory* Find(LPCTSTR name) const {
    for (int index = 0; index < m_ribbon.GetCategoryCount(); ++index) {
      if (m_ribbon.GetCategory(index)->GetName() == name) return m_ribbon.GetCategory(index);
    }
    return nullptr;
  }
  // Runs even when an assertion stopped SetUp halfway, so either handle may still be null. The
  // window goes before the icon, because the Print button was given that icon.
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    if (m_icon != nullptr) ::DestroyIcon(m_icon);
  }

  // Declared before the ribbon, so it is constructed first and destroyed after it.
  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonCategory* m_format = nullptr;
  CDovoRibbonCategory* m_crop = nullptr;
  CDovoRibbonCategory* m_layout = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  HICON m_icon = nullptr;
};

}  // namespace ribbontest
