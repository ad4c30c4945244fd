/*
 * Checks the items a ribbon status bar lists for its customize popup: their order, the separators,
 * the element behind each item and the text an item shows. The tests add panes to the fixture's
 * bar; the first two flatten the list into one string with DescribeItems, so that order, kind and
 * visibility are compared together. Rectangles are read only after Place has given the bar a size.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::StatusBarFrameTest;

using RibbonStatusBarCustomize = StatusBarFrameTest;

std::string Narrow(const CString& text) { return std::string(text.GetString(), text.GetString() + text.GetLength()); }

// What an item stands for: "-" a separator, a title in brackets, else its
// label and "+" or "-" for the element's visible flag.
std::string Describe(const CDovoBaseRibbonElement& item) {
  if (dynamic_cast<const CDovoRibbonLabel*>(&item) != nullptr) return "[" + Narrow(item.GetText()) + "]";
  const auto* button = dynamic_cast<const CDovoRibbonStatusBarCustomizeButton*>(&item);
  // "?" marks an item of no expected kind, so that it fails the comparison instead of being passed
  // over.
  if (button == nullptr) return item.IsSeparator() ? "-" : "?";
  const CDovoBaseRibbonElement* element = button->GetLinkedElement();
  // A button without a linked element reads "-" too, like one whose element is hidden; the link
  // itself has to be checked apart.
  return Narrow(button->GetText()) + (element != nullptr && element->IsVisible() ? "+" : "-");
}

std::string DescribeItems(CDovoRibbonStatusBar& bar) {
  std::string items;
  for (const auto& item : bar.GetCustomizeItems()) items += (items.empty() ? "" : " ") + Describe(*item);
  return items;
}

// A hidden element keeps its item, unchecked; its click shows it and lays
// the bar out at once, and the item stays for the next click.
TEST_F(RibbonStatusBarCustomize, AHiddenElementIsListedUncheckedAndAClickShowsIt) {
  MakeBar();
  auto* ready = new CDovoRibbonStatusBarPane(0x2001, L"Ready");
  auto* caps = new CDovoRibbonStatusBarPane(0x2002, L"CAPS");
  auto* zoom = new CDovoRibbonStatusBarPane(0x3001, L"100%");
  m_bar.AddElement(ready, L"Status");
  m_bar.AddSeparator();
  m_bar.AddElement(caps, L"Caps Lock", FALSE);
  m_bar.AddExtendedElement(zoom, L"Zoom");
  Place(400, 24);
  // The first lone "-" comes from AddSeparator, the second parts the main area from the extended
  // one.
  EXPECT_EQ(DescribeItems(m_bar), "[Status Bar Configuration] Status+ - Caps Lock- - Zoom+");
  ASSERT_TRUE(caps->GetRect().IsRectEmpty());

  // Item 0 is the title, 1 Status, 2 the separator and 3 Caps Lock.
  auto* item = dynamic_cast<CDovoRibbonStatusBarCustomizeButton*>(m_bar.GetCustomizeItems()[3].get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetLinkedElement(), caps);
  item->OnClick(CPoint());
  EXPECT_TRUE(caps->IsVisible());
  EXPECT_FALSE(caps->GetRect().IsRectEmpty()) << "laid out at once";
  // Compared by address: a click that built the list anew would leave this pointer dangling for
  // the second click.
  EXPECT_EQ(m_bar.GetCustomizeItems()[3].get(), item) << "the items stay while the elements do";
  EXPECT_EQ(DescribeItems(m_bar), "[Status Bar Configuration] Status+ - Caps Lock+ - Zoom+");
  item->OnClick(CPoint());
  EXPECT_FALSE(caps->IsVisible());
  EXPECT_TRUE(caps->GetRect().IsRectEmpty());

  // Adding an element builds the items again.
  m_bar.AddSeparator();
  // The new separator ends the main area, right before the one that parts the areas, and the list
  // keeps both.
  EXPECT_EQ(DescribeItems(m_bar), "[Status Bar Configuration] Status+ - Caps Lock- - - Zoom+");
}

// The title heads the items; a separator parts the areas only when both have items.
TEST_F(RibbonStatusBarCustomize, TheTitleHeadsTheItemsAndASeparatorPartsTwoFilledAreas) {
  MakeBar();
  const struct {
    bool main;
    bool extended;
    const char* items;
  } cases[] = {
      {false, false, "[Status Bar Configuration]"},
      {true, false, "[Status Bar Configuration] Status+"},
      {false, true, "[Status Bar Configuration] Zoom+"},
      {true, true, "[Status Bar Configuration] Status+ - Zoom+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    // One bar serves all rows, so each starts from an empty one.
    m_bar.RemoveAll();
    if (c.main) m_bar.AddElement(new CDovoRibbonStatusBarPane(0x2001, L"Ready"), L"Status");
    if (c.extended) m_bar.AddExtendedElement(new CDovoRibbonStatusBarPane(0x3001, L"100%"), L"Zoom");
    EXPECT_EQ(DescribeItems(m_bar), c.items);
  }
}

TEST_F(RibbonStatusBarCustomize, ALongTextShowsItsFirst49Characters) {
  MakeBar();
  // A text of 50 characters is still shown whole; from 51 on it is cut, and then to 49, so 51
  // shows fewer than 50 does.
  const struct {
    int length;
    int shown;
  } cases[] = {{0, 0}, {49, 49}, {50, 50}, {51, 49}, {200, 49}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    m_bar.RemoveAll();
    CString text(L'x', c.length);
    m_bar.AddElement(new CDovoRibbonStatusBarPane(0x2001, text), L"Pane");
    auto* item = dynamic_cast<CDovoRibbonStatusBarCustomizeButton*>(m_bar.GetCustomizeItems()[1].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetShownElementText(), CString(L'x', c.shown));
    // The item is as wide as what it shows.
    CClientDC dc(&m_bar);
    CDovoRibbonStatusBarCustomizeButton empty;
    empty.SetText(L"Pane");
    empty.m_bIsMenuMode = TRUE;
    // Both items have the same label and menu mode, so the difference in width is what the shown
    // text adds.
    const int extra = item->GetIntermediateSize(&dc).cx - empty.GetIntermediateSize(&dc).cx;
    // A shown text adds its own extent and four text offsets; an empty one adds nothing, not even
    // the offsets.
    const int expected = c.shown == 0 ? 0 : dc.GetTextExtent(CString(L'x', c.shown)).cx + 4 * item->GetTextOffset();
    EXPECT_EQ(extra, expected);
  }
}

}  // namespace
