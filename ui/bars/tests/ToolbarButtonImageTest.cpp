/*
 * Checks how a toolbar button picks between its command's standard and user image, when SetImage
 * writes that image back to the command manager, and when the label takes over. The command images
 * and m_bRegisterImages are process-wide, so the fixture clears the images around each test and
 * turns registering back on afterwards. One table drives SetImage directly; the other tests go
 * through the constructor and ResetImageToDefault.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

// Strings of ToolBarResources.rc.
constexpr UINT kSaveAsCommand = 302;
constexpr UINT kPromptOnlyCommand = 303;

class ToolbarButtonImageTest : public testing::Test {
 protected:
  void SetUp() override { GetCmdMgr()->ClearAllCmdImages(); }
  void TearDown() override {
    GetCmdMgr()->ClearAllCmdImages();
    CDovoToolbarButton::m_bRegisterImages = TRUE;
  }
};

TEST_F(ToolbarButtonImageTest, SetImageChoosesTheStripRegistersTheImageAndFallsBackToText) {
  // -1 plays two parts here: as the input of SetImage it asks for the command's own image, and as
  // a result it means that no image is held or registered.
  constexpr int kNone = -1;
  const struct {
    const char* name;
    UINT id;
    UINT style;
    BOOL user;
    BOOL locked;
    BOOL registerImages;
    int commandImage;  // registered for the command before
    int commandUserImage;
    int image;  // given to SetImage
    BOOL expectedUser;
    int expectedImage;
    int expectedUserImage;
    BOOL expectedShowImage;
    BOOL expectedShowText;
    int registeredImage;  // for the command afterwards
    int registeredUserImage;
  } cases[] = {
      {"a separator's width", 500, TBBS_SEPARATOR, FALSE, FALSE, TRUE, kNone, kNone, 12, FALSE, 12, kNone, TRUE, FALSE,
       kNone, kNone},
      {"a standard image is registered", 501, 0, FALSE, FALSE, TRUE, kNone, kNone, 6, FALSE, 6, kNone, TRUE, FALSE, 6,
       kNone},
      {"not while the workspace restores", 501, 0, FALSE, FALSE, FALSE, kNone, kNone, 6, FALSE, 6, kNone, TRUE, FALSE,
       kNone, kNone},
      {"a user image is registered even then", 501, 0, TRUE, FALSE, FALSE, kNone, kNone, 2, TRUE, kNone, 2, TRUE, FALSE,
       kNone, 2},
      {"a locked button keeps its images", 501, 0, FALSE, TRUE, TRUE, kNone, kNone, 6, FALSE, 6, kNone, TRUE, FALSE,
       kNone, kNone},
      {"-1 with only a user image switches to the user strip", 502, 0, FALSE, FALSE, TRUE, kNone, 4, -1, TRUE, kNone, 4,
       TRUE, FALSE, kNone, 4},
      {"-1 on a user button without a user image switches back", 503, 0, TRUE, FALSE, TRUE, 2, kNone, -1, FALSE, 2,
       kNone, TRUE, FALSE, 2, kNone},
      {"-1 without any image shows the text", 504, 0, FALSE, FALSE, TRUE, kNone, kNone, -1, TRUE, kNone, kNone, FALSE,
       TRUE, kNone, kNone},
      {"a strip without the image shows the text", 505, 0, FALSE, TRUE, TRUE, kNone, kNone, -1, FALSE, kNone, kNone,
       FALSE, TRUE, kNone, kNone},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Commands repeat between rows: 501 has image 6 registered by one row and must have none in
    // the next, so each row starts from an empty manager.
    GetCmdMgr()->ClearAllCmdImages();
    if (test.commandImage != kNone) GetCmdMgr()->SetCmdImage(test.id, test.commandImage, FALSE);
    if (test.commandUserImage != kNone) GetCmdMgr()->SetCmdImage(test.id, test.commandUserImage, TRUE);
    CDovoToolbarButton::m_bRegisterImages = test.registerImages;
    CDovoToolbarButton button;
    // The fields are set one by one on a default button because the constructor that takes a
    // command registers images itself, which would blur what SetImage did.
    button.m_nID = test.id;
    button.m_nStyle = test.style;
    button.m_bUserButton = test.user;
    button.m_bLocked = test.locked;
    // With -1, a button on the standard strip whose command has only user image 4 turns into a
    // user button showing 4. With no image at all, an unlocked button still switches strips while
    // a locked one stays on its own; both end up showing text.
    button.SetImage(test.image);
    EXPECT_EQ(button.m_bUserButton, test.expectedUser);
    EXPECT_EQ(button.m_iImage, test.expectedImage);
    EXPECT_EQ(button.m_iUserImage, test.expectedUserImage);
    EXPECT_EQ(button.m_bImage, test.expectedShowImage);
    EXPECT_EQ(button.m_bText, test.expectedShowText);
    EXPECT_EQ(GetCmdMgr()->GetCmdImage(test.id, FALSE), test.registeredImage);
    EXPECT_EQ(GetCmdMgr()->GetCmdImage(test.id, TRUE), test.registeredUserImage);
  }
}

TEST_F(ToolbarButtonImageTest, ANewButtonTiesItsStripToTheCommand) {
  const CDovoToolbarButton registering(601, 3, L"Cut");
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(601, FALSE), 3);
  GetCmdMgr()->SetCmdImage(602, 5, TRUE);
  // The command must have its user image before this line, as the constructor looks it up when
  // given -1 and so ends with 5.
  const CDovoToolbarButton taking(602, -1, L"Paint", TRUE);
  EXPECT_EQ(taking.m_iUserImage, 5);
  EXPECT_TRUE(taking.m_bImage);
  const CDovoToolbarButton locked(603, 3, L"Copy", FALSE, TRUE);
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(603, FALSE), -1);
  EXPECT_EQ(CDovoToolbarButton(0, 2, nullptr).m_strText, L"");
}

TEST_F(ToolbarButtonImageTest, ResettingAButtonWithoutADefaultImageShowsTheCommandsTip) {
  CDovoToolbarButton button(kSaveAsCommand, -1, nullptr);
  // Image and text flags start as the opposite of what is expected below, so the checks pass only
  // if the reset changes them.
  button.m_bImage = TRUE;
  button.m_bText = FALSE;
  button.m_bUserButton = FALSE;
  button.ResetImageToDefault();
  EXPECT_FALSE(button.m_bImage);
  EXPECT_TRUE(button.m_bText);
  EXPECT_EQ(button.m_strText, L"Save &as");

  CDovoToolbarButton promptOnly(kPromptOnlyCommand, -1, nullptr);
  promptOnly.m_bImage = TRUE;
  promptOnly.m_bUserButton = FALSE;
  promptOnly.ResetImageToDefault();
  EXPECT_EQ(promptOnly.m_strText, L"") << "a string without a tip part";

  // This button brings user image 1 for the same command, so the reset finds an image to show and
  // the tip is not copied into the text.
  CDovoToolbarButton user(kSaveAsCommand, 1, nullptr, TRUE);
  user.ResetImageToDefault();
  EXPECT_TRUE(user.m_bImage);
  EXPECT_EQ(user.m_strText, L"");
}

}  // namespace
