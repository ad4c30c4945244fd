/*
 * Checks how the ribbon bar draws the image of a menu item by borrowing the ribbon element with
 * the matching command. The fixture fills a panel with buttons that draw nothing and append each
 * request to a list the fixture owns. Draw wraps a command and style in a temporary menu item and
 * hands it to the bar, and the tests then read the list for the command, rectangle and state used.
 * The DPI image scaling flag is global, so it is switched on for each test and put back
 * afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

struct MenuImageCall {
  UINT command;
  CRect rect;
  BOOL disabled;
  BOOL checked;
};

// An element whose small image doubles with the DPI scale, as the ribbon's
// images do; it records the menu images it is asked to draw.
class RecordingButton : public CDovoRibbonButton {
 public:
  RecordingButton(UINT id, std::vector<MenuImageCall>& calls) : CDovoRibbonButton(id, L"Item"), m_calls(calls) {}
  CSize GetImageSize(RibbonImageType type) const override {
    if (type != RibbonImageSmall) return CSize(0, 0);
    return dovoGlobalData.m_scaleImagesByDpi ? CSize(32, 32) : CSize(16, 16);
  }
  BOOL OnDrawMenuImage(CDC* /*pDC*/, CRect rect) override {
    // The flags are copied during the call, so a state the bar sets only for the drawing is still
    // seen.
    m_calls.push_back({GetID(), rect, m_bIsDisabled, m_bIsChecked});
    return TRUE;
  }

 private:
  std::vector<MenuImageCall>& m_calls;
};

class RibbonBarMenuImage : public testing::Test {
 protected:
  void SetUp() override {
    m_savedScaling = dovoGlobalData.m_scaleImagesByDpi;
    // With scaling on a button reports 32x32, so a 16x16 rectangle in the list shows that the bar
    // measured with scaling off.
    dovoGlobalData.m_scaleImagesByDpi = TRUE;
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"Home")->AddPanel(L"Clipboard");
    for (UINT command : {0xE123U, 0xE122U, 0xE125U, 0xE12AU, 0x8001U}) {
      panel->Add(std::make_unique<RecordingButton>(command, m_calls));
    }
  }
  void TearDown() override { dovoGlobalData.m_scaleImagesByDpi = m_savedScaling; }

  BOOL Draw(UINT command, UINT style, const CRect& rect) {
    CDovoToolbarMenuButton item(command, nullptr, -1, L"Item");
    item.m_nStyle = style;
    // A null window gives the screen's DC, as the ribbon has no window here.
    CClientDC dc(nullptr);
    return m_ribbon.DrawMenuItemImage(&dc, &item, rect);
  }

  BOOL m_savedScaling = TRUE;
  // Declared before the ribbon, so it outlives the buttons that hold a reference to it.
  std::vector<MenuImageCall> m_calls;
  CDovoRibbonBar m_ribbon;
};

// No button has the first four item ids, so a hit needs the id translated first; 0x8001 passes
// unchanged.
TEST_F(RibbonBarMenuImage, TheEditMenusOwnIdsDrawTheImagesOfTheStandardCommands) {
  const struct {
    UINT item;
    UINT drawn;
  } cases[] = {{static_cast<UINT>(-10002), 0xE123},
               {static_cast<UINT>(-10003), 0xE122},
               {static_cast<UINT>(-10004), 0xE125},
               {static_cast<UINT>(-10005), 0xE12A},
               {0x8001, 0x8001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    m_calls.clear();
    // The unscaled image, centred in the menu's image column.
    ASSERT_TRUE(Draw(c.item, 0, CRect(10, 20, 34, 44)));
    ASSERT_EQ(m_calls.size(), 1U);
    EXPECT_EQ(m_calls[0].command, c.drawn);
    // The column is 24 wide and the image 16, leaving (24 - 16) / 2 = 4 on each side: 10 + 4 = 14
    // and 20 + 4 = 24.
    EXPECT_EQ(m_calls[0].rect, CRect(14, 24, 30, 40));
  }
  // The scaling is back once the image is drawn.
  EXPECT_TRUE(dovoGlobalData.m_scaleImagesByDpi);

  // No item command, no element of it, or no room for the image: nothing drawn.
  m_calls.clear();
  EXPECT_FALSE(Draw(0, 0, CRect(0, 0, 24, 24)));
  EXPECT_FALSE(Draw(0x9999, 0, CRect(0, 0, 24, 24)));
  // One pixel narrower than the 16 pixel image, though tall enough.
  EXPECT_FALSE(Draw(0xE125, 0, CRect(0, 0, 15, 24)));
  EXPECT_TRUE(m_calls.empty());
}

TEST_F(RibbonBarMenuImage, TheElementDrawsInTheItemsStateAndKeepsItsOwn) {
  CDovoBaseRibbonElement* paste = m_ribbon.FindByID(0xE125);
  paste->m_bIsChecked = TRUE;
  // The button is enabled and checked, the opposite of what the item's style must produce in the
  // recorded call.
  ASSERT_TRUE(Draw(static_cast<UINT>(-10004), 0x40000, CRect(0, 0, 16, 16)));
  ASSERT_EQ(m_calls.size(), 1U);
  EXPECT_TRUE(m_calls[0].disabled);
  EXPECT_FALSE(m_calls[0].checked);
  EXPECT_FALSE(paste->m_bIsDisabled);
  EXPECT_TRUE(paste->m_bIsChecked);
}

}  // namespace
