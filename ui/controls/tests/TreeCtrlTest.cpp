/*
 * Checks that the tree takes colours, border and background from the current look while
 * m_bVisualManagerStyle is set, and leaves them to the platform otherwise. A recording look
 * supplies recognisable colours and counts the calls made to it, and TreeHost, the parent, notes
 * what custom draw returns for each item. The tests compare three things: the colours that the
 * control reports, those handed out while drawing, and the pixels on a memory canvas. The look
 * must exist before the tree is created and outlive it, which SetUp and TearDown take care of.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoTreeCtrl.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using Look = wintest::RecordingLook;

// The colours the recording look gives, by item state.
const COLORREF kFill[Look::kTreeStates] = {RGB(0xF0, 0xE0, 0x10), RGB(0x10, 0xA0, 0x30), RGB(0x20, 0x30, 0xC0),
                                           RGB(0x90, 0x90, 0x40)};
// Fill and text share one index, the tree state, and no value occurs twice in the two tables, so a
// mix-up of states cannot pass unnoticed.
const COLORREF kText[Look::kTreeStates] = {RGB(0x01, 0x02, 0x03), RGB(0x04, 0x05, 0x06), RGB(0x07, 0x08, 0x09),
                                           RGB(0x0A, 0x0B, 0x0C)};
const COLORREF kLine = RGB(0x55, 0x11, 0x77);

// A parent that reflects notifications to its MFC children, as a dialog
// does, and keeps what each item's pre-paint notification came back with.
class TreeHost : public controltest::CommandHost {
 public:
  // What the tree handed out, and what the platform had offered it.
  struct ItemColors {
    COLORREF text;
    COLORREF textBk;
    COLORREF offeredText;
    COLORREF offeredTextBk;
  };
  std::map<HTREEITEM, ItemColors> m_items;
  // The value -1 shows that no pre-paint notification has arrived yet.
  LRESULT m_prePaintResult = -1;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    if (reinterpret_cast<const NMHDR*>(lParam)->code != static_cast<UINT>(NM_CUSTOMDRAW)) {
      return CommandHost::OnNotify(wParam, lParam, pResult);
    }
    const auto* draw = reinterpret_cast<const NMTVCUSTOMDRAW*>(lParam);
    // Copied before the base class runs, because the reflected handler writes its colours into the
    // same structure.
    const ItemColors offered = {draw->clrText, draw->clrTextBk, 0, 0};
    const BOOL handled = CommandHost::OnNotify(wParam, lParam, pResult);
    // Read after the base call, since the tree's answer comes back through pResult.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) m_prePaintResult = *pResult;
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      // For a tree view dwItemSpec is the item's handle. A later paint overwrites the entry, so
      // the map holds the latest colours.
      m_items[reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec)] = {draw->clrText, draw->clrTextBk, offered.text,
                                                                     offered.textBk};
    }
    return handled;
  }
};

struct PlatformColors {
  COLORREF fill;
  COLORREF text;
  COLORREF line;

  // Asks the control by message, so it reports what the window was really given, for a plain tree
  // and a CDovoTreeCtrl alike.
  static PlatformColors Of(const CWnd& tree) {
    return {static_cast<COLORREF>(tree.SendMessage(TVM_GETBKCOLOR)),
            static_cast<COLORREF>(tree.SendMessage(TVM_GETTEXTCOLOR)),
            static_cast<COLORREF>(tree.SendMessage(TVM_GETLINECOLOR))};
  }
  bool operator==(const PlatformColors& other) const {
    return fill == other.fill && text == other.text && line == other.line;
  }
};

class TreeCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = std::make_unique<Look>();
    for (int state = 0; state < Look::kTreeStates; ++state) {
      m_look->m_treeFill[state] = kFill[state];
      m_look->m_treeText[state] = kText[state];
    }
    m_look->m_treeLine = kLine;
  }
  void TearDown() override {
    // Tests that loop have destroyed their last tree already; the check covers those that have
    // not, or that stopped early.
    if (m_tree.GetSafeHwnd() != nullptr) m_tree.DestroyWindow();
    m_host.reset();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  // The tree measures 200 x 150, from (10, 10) to (210, 160), and later canvas sizes and points
  // rely on that. A test that calls this repeatedly must destroy the tree and then the host in
  // between, because m_tree is reused.
  void Create(DWORD style, BOOL lookStyle) {
    m_host = std::make_unique<TreeHost>();
    m_tree.m_bVisualManagerStyle = lookStyle;
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 210, 160), m_host.get(), 100));
    m_alpha = m_tree.InsertItem(L"Alpha");
    m_beta = m_tree.InsertItem(L"Beta");
    m_gamma = m_tree.InsertItem(L"Gamma");
  }

  // A platform tree beside ours, to compare colours with.
  PlatformColors PlainTreeColors() {
    // An untouched tree gives the values to expect, so the tests need no fixed idea of the
    // system's defaults.
    CTreeCtrl plain;
    EXPECT_TRUE(plain.Create(WS_CHILD, CRect(0, 0, 50, 50), m_host.get(), 101));
    const PlatformColors colors = PlatformColors::Of(plain);
    plain.DestroyWindow();
    return colors;
  }

  // Switches a tree that already has its window, where Create sets the flag beforehand.
  void SetLookStyle(BOOL on) { m_tree.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, on); }

  std::unique_ptr<Look> m_look;
  std::unique_ptr<TreeHost> m_host;
  CDovoTreeCtrl m_tree;
  HTREEITEM m_alpha = nullptr;
  HTREEITEM m_beta = nullptr;
  HTREEITEM m_gamma = nullptr;
};

TEST_F(TreeCtrlTest, OutsideLookStyleKeepsThePlatformColoursAlsoAfterALookChange) {
  Create(0, FALSE);
  const PlatformColors platform = PlainTreeColors();
  EXPECT_TRUE(PlatformColors::Of(m_tree) == platform);

  // Empties the log, so that the count below covers the look change alone.
  m_look->clear();
  EXPECT_EQ(0, m_tree.SendMessage(DOVO_WM_CHANGEVISUALMANAGER));
  EXPECT_TRUE(PlatformColors::Of(m_tree) == platform);
  // Equal colours would not be enough: the tree must not even ask the look.
  EXPECT_EQ(0, m_look->count("GetTreeControlFillColor"));

  // Leaving the look's style hands the platform its own colours back.
  SetLookStyle(TRUE);
  EXPECT_TRUE(PlatformColors::Of(m_tree) ==
              (PlatformColors{kFill[Look::kTreeNormal], kText[Look::kTreeNormal], kLine}));
  SetLookStyle(FALSE);
  EXPECT_TRUE(PlatformColors::Of(m_tree) == platform);
}

TEST_F(TreeCtrlTest, InLookStyleTheColoursFollowTheLook) {
  // Set before the window exists: creation applies them.
  Create(0, TRUE);
  EXPECT_TRUE(PlatformColors::Of(m_tree) ==
              (PlatformColors{kFill[Look::kTreeNormal], kText[Look::kTreeNormal], kLine}));
  // The look is told which tree is asking.
  EXPECT_EQ(Look::describe(&m_tree), m_look->lastArguments("GetTreeControlLineColor"));

  const COLORREF newFill = RGB(0x33, 0x66, 0x99);
  m_look->m_treeFill[Look::kTreeNormal] = newFill;
  // These are the values by which a tree view returns to the system's colours, -1 for text and
  // CLR_DEFAULT for lines. So the fill changes while the other two must match a plain tree.
  m_look->m_treeText[Look::kTreeNormal] = static_cast<COLORREF>(-1);
  m_look->m_treeLine = CLR_DEFAULT;
  EXPECT_EQ(0, m_tree.SendMessage(DOVO_WM_CHANGEVISUALMANAGER));
  const PlatformColors platform = PlainTreeColors();
  EXPECT_TRUE(PlatformColors::Of(m_tree) == (PlatformColors{newFill, platform.text, platform.line}));

  wintest::MemoryCanvas canvas = wintest::renderClient(m_tree.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // Below the three rows the tree is its background colour.
  EXPECT_EQ(newFill, canvas.pixel(190, 140));
}

TEST_F(TreeCtrlTest, ASubclassedTreeInLookStyleTakesTheLooksColours) {
  m_host = std::make_unique<TreeHost>();
  // Made with the plain Win32 call, so creation is over before MFC attaches and the colours have
  // to be applied on subclassing.
  const HWND platformTree = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                              m_host->GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, platformTree);
  m_tree.m_bVisualManagerStyle = TRUE;
  ASSERT_TRUE(m_tree.SubclassWindow(platformTree));
  EXPECT_TRUE(PlatformColors::Of(m_tree) ==
              (PlatformColors{kFill[Look::kTreeNormal], kText[Look::kTreeNormal], kLine}));
}

// The last two fields are the states expected for Beta and Gamma. An unfocused selection counts as
// normal unless TVS_SHOWSELALWAYS is set. A drop target is drawn as a focused selection even
// without the focus: Beta is then normal and Gamma selected. Disabled wins over selection and drop
// target alike.
struct ItemCase {
  const char* name;
  DWORD style;
  bool focused;
  bool disabled;
  bool dropOnGamma;
  Look::TreeState selected;
  Look::TreeState gamma;
};

// Beta is selected; Alpha is a plain item throughout.
const ItemCase kItemCases[] = {
    {"unfocused", 0, false, false, false, Look::kTreeNormal, Look::kTreeNormal},
    {"unfocused showing its selection", TVS_SHOWSELALWAYS, false, false, false, Look::kTreeSelectedUnfocused,
     Look::kTreeNormal},
    {"focused", 0, true, false, false, Look::kTreeSelectedFocused, Look::kTreeNormal},
    {"focused showing its selection", TVS_SHOWSELALWAYS, true, false, false, Look::kTreeSelectedFocused,
     Look::kTreeNormal},
    {"drop target while unfocused", 0, false, false, true, Look::kTreeNormal, Look::kTreeSelectedFocused},
    {"disabled", TVS_SHOWSELALWAYS, false, true, true, Look::kTreeDisabled, Look::kTreeDisabled},
};

TEST_F(TreeCtrlTest, ItemsAreDrawnWithTheLooksColoursForTheirState) {
  for (const ItemCase& c : kItemCases) {
    SCOPED_TRACE(c.name);
    Create(c.style, TRUE);
    m_tree.SelectItem(m_beta);
    if (c.dropOnGamma) m_tree.SelectDropTarget(m_gamma);
    if (c.focused) m_tree.SetFocus();
    // The focus is moved away explicitly, so the result does not depend on where it was before.
    if (!c.focused) m_host->SetFocus();
    // Done last, after selection, drop target and focus are in place, so that the disabled state
    // has something to override.
    if (c.disabled) m_tree.EnableWindow(FALSE);

    wintest::MemoryCanvas canvas = wintest::renderClient(m_tree.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    // Without the item flag in this answer the platform would send no item notifications and the
    // map would stay empty.
    EXPECT_EQ(CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT, m_host->m_prePaintResult);
    const std::pair<HTREEITEM, Look::TreeState> expected[] = {
        {m_alpha, c.disabled ? Look::kTreeDisabled : Look::kTreeNormal}, {m_beta, c.selected}, {m_gamma, c.gamma}};
    for (const auto& item : expected) {
      // Checked first, because the subscripts below would silently add an empty entry for a
      // missing item.
      ASSERT_EQ(1u, m_host->m_items.count(item.first));
      EXPECT_EQ(kFill[item.second], m_host->m_items[item.first].textBk);
      EXPECT_EQ(kText[item.second], m_host->m_items[item.first].text);
    }
    // The platform fills behind a selected item's text with the colour handed out.
    CRect text;
    // TRUE limits the rectangle to the item's text, leaving out the rest of the row.
    m_tree.GetItemRect(m_beta, text, TRUE);
    // At most one of the two selection colours may appear. When Beta is expected to be normal or
    // disabled, both counts must be 0.
    for (const Look::TreeState state : {Look::kTreeSelectedUnfocused, Look::kTreeSelectedFocused}) {
      const int pixels = canvas.countPixels(kFill[state], text);
      if (state == c.selected) {
        EXPECT_GT(pixels, 0);
      } else {
        EXPECT_EQ(0, pixels);
      }
    }
    m_tree.DestroyWindow();
    // A new host in each round also starts with an empty map, so colours from the last case cannot
    // satisfy this one.
    m_host.reset();
  }
}

TEST_F(TreeCtrlTest, OutsideLookStyleItemsKeepThePlatformsColours) {
  Create(TVS_SHOWSELALWAYS, FALSE);
  m_tree.SelectItem(m_beta);
  // Drops calls logged during creation, so the two counts below are about painting.
  m_look->clear();
  wintest::MemoryCanvas canvas = wintest::renderClient(m_tree.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // The default answer asks for no item notifications, so the platform draws the rows on its own.
  EXPECT_EQ(CDRF_DODEFAULT, m_host->m_prePaintResult);
  EXPECT_EQ(0, m_look->count("GetTreeControlFillColor"));
  EXPECT_EQ(0, m_look->count("GetTreeControlTextColor"));
  EXPECT_EQ(0, canvas.countPixels(kFill[Look::kTreeNormal], RECT{0, 0, 200, 150}));
}

TEST_F(TreeCtrlTest, ALookWithoutItemColoursLeavesThePlatformsOnes) {
  // Set before the tree is created, so the look has no fill or text to offer at any point in this
  // test.
  for (int state = 0; state < Look::kTreeStates; ++state) {
    m_look->m_treeFill[state] = static_cast<COLORREF>(-1);
    m_look->m_treeText[state] = static_cast<COLORREF>(-1);
  }
  Create(0, TRUE);
  m_tree.SelectItem(m_beta);
  m_tree.SetFocus();
  ASSERT_TRUE(wintest::renderClient(m_tree.GetSafeHwnd()).valid());
  // Covers a plain item and a selected, focused one.
  for (HTREEITEM item : {m_alpha, m_beta}) {
    ASSERT_EQ(1u, m_host->m_items.count(item));
    const TreeHost::ItemColors& colors = m_host->m_items[item];
    // Here -1 means that the look has no colour to give. Had the tree copied it into the
    // structure, the returned value would differ from the offered one.
    EXPECT_EQ(colors.offeredTextBk, colors.textBk);
    EXPECT_EQ(colors.offeredText, colors.text);
  }
}

// A tree counts as bordered through WS_BORDER or through WS_EX_CLIENTEDGE, and the look draws that
// border only if the tree is also in its style. lookBorder is the expected outcome.
struct BorderCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  BOOL lookStyle;
  bool lookBorder;
};

const BorderCase kBorderCases[] = {
    {"border", WS_BORDER, 0, TRUE, true},
    {"client edge", 0, WS_EX_CLIENTEDGE, TRUE, true},
    {"no border", 0, 0, TRUE, false},
    {"border outside look style", WS_BORDER, 0, FALSE, false},
};

TEST_F(TreeCtrlTest, TheLookDrawsTheBorderOfABorderedTreeInItsStyle) {
  for (const BorderCase& c : kBorderCases) {
    SCOPED_TRACE(c.name);
    Create(c.style, c.lookStyle);
    // Create takes ordinary styles only, so the extended one is added afterwards; SWP_FRAMECHANGED
    // makes the window work out its frame again.
    if (c.exStyle != 0) m_tree.ModifyStyleEx(0, c.exStyle, SWP_FRAMECHANGED);
    CRect window;
    m_tree.GetWindowRect(window);
    // Sized to the whole window and not the client area, because the border lies outside the
    // latter.
    wintest::MemoryCanvas canvas(window.Size());
    m_look->clear();
    // Printing with PRF_NONCLIENT must bring the look's border into the given canvas.
    const LRESULT printed =
        m_tree.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_NONCLIENT | PRF_CLIENT);
    EXPECT_EQ(c.lookBorder ? 1 : 0, m_look->count("OnDrawControlBorder"));
    if (c.lookBorder) {
      EXPECT_EQ(0, printed);
      // The rectangle is in window coordinates, so it starts at 0,0 and ends at the full 200 x
      // 150.
      EXPECT_EQ(Look::describe(&m_tree) + " 0,0,200,150", m_look->lastArguments("OnDrawControlBorder"));
    }
    // The log is emptied so that the next count belongs to a print of the client area alone, which
    // has no border to draw.
    m_look->clear();
    m_tree.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    EXPECT_EQ(0, m_look->count("OnDrawControlBorder"));

    // A wParam of 1 stands for the whole window. Painting on screen goes through
    // OnDrawWindowBorder, a different call from the one used for printing.
    m_tree.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(c.lookBorder ? 1 : 0, m_look->count("OnDrawWindowBorder"));
    m_tree.DestroyWindow();
    m_host.reset();
  }
}

// Three things must come together for the tree to fill the background: one of the two old-system
// flags, the look's style, and a fill other than -1. The table has a case that lacks each of them.
struct EraseCase {
  const char* name;
  BOOL win9x;
  BOOL nt4;
  BOOL lookStyle;
  COLORREF fill;
  bool filledByTree;
};

const EraseCase kEraseCases[] = {
    {"old system family", TRUE, FALSE, TRUE, RGB(0x12, 0x34, 0x56), true},
    {"oldest system of the other family", FALSE, TRUE, TRUE, RGB(0x12, 0x34, 0x56), true},
    {"current system", FALSE, FALSE, TRUE, RGB(0x12, 0x34, 0x56), false},
    {"look keeps the default", TRUE, FALSE, TRUE, static_cast<COLORREF>(-1), false},
    {"outside look style", TRUE, FALSE, FALSE, RGB(0x12, 0x34, 0x56), false},
};

TEST_F(TreeCtrlTest, OnlyOldSystemsHaveTheBackgroundErasedWithTheLooksFill) {
  // These flags are global, so the real values are kept and put back right after the message,
  // before a check can end the round.
  const BOOL win9x = dovoGlobalData.m_isWin9x;
  const BOOL nt4 = dovoGlobalData.m_isNT4;
  for (const EraseCase& c : kEraseCases) {
    SCOPED_TRACE(c.name);
    Create(0, c.lookStyle);
    // A colour the platform was never given, so only the tree can paint it.
    m_look->m_treeFill[Look::kTreeNormal] = c.fill;
    dovoGlobalData.m_isWin9x = c.win9x;
    dovoGlobalData.m_isNT4 = c.nt4;
    wintest::MemoryCanvas canvas(SIZE{200, 150});
    // Sent directly with the canvas as its target, so the pixels come from this one message and
    // not from a full paint.
    m_tree.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()));
    dovoGlobalData.m_isWin9x = win9x;
    dovoGlobalData.m_isNT4 = nt4;
    CRect client;
    m_tree.GetClientRect(client);
    const int filled = canvas.countPixels(RGB(0x12, 0x34, 0x56), client);
    // With no border and three short items the client area is the full 200 x 150, so either 30000
    // pixels have the colour or none has.
    EXPECT_EQ(c.filledByTree ? client.Width() * client.Height() : 0, filled);
    // Put back before the next tree is created. Otherwise creation would give the platform the
    // test colour, and the platform itself could then fill with it where the table expects 0.
    m_look->m_treeFill[Look::kTreeNormal] = kFill[Look::kTreeNormal];
    m_tree.DestroyWindow();
    m_host.reset();
  }
}

}  // namespace
