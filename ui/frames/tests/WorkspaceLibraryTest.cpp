/*
 * Checks who owns the current workspace. One made by GetCurrentOrCreate belongs to the library and
 * goes with DeleteLibraryWorkspace or the library-objects clean-up step; one the program
 * constructs becomes current by itself and survives DeleteLibraryWorkspace. The current workspace
 * is shared by the whole process, so a test that left one behind would upset the next.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// A workspace that tells when it goes.
class NotedWorkspace : public CDovoWorkspace {
 public:
  explicit NotedWorkspace(bool& gone) : m_gone(gone) {}
  ~NotedWorkspace() override { m_gone = true; }

 private:
  // Written from the destructor, so the flag has to be declared before the workspace and outlive
  // it.
  bool& m_gone;
};

TEST(WorkspaceLibraryTest, TheLibraryMakesAWorkspaceOnlyForAProgramWithoutOne) {
  ASSERT_EQ(CDovoWorkspace::GetCurrent(), nullptr);
  CDovoWorkspace* made = CDovoWorkspace::GetCurrentOrCreate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), made);
  EXPECT_EQ(CDovoWorkspace::GetCurrentOrCreate(), made) << "made once";
  CDovoWorkspace::DeleteLibraryWorkspace();
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), nullptr);

  bool gone = false;
  {
    NotedWorkspace application(gone);
    EXPECT_EQ(CDovoWorkspace::GetCurrentOrCreate(), &application);
    CDovoWorkspace::DeleteLibraryWorkspace();
    EXPECT_FALSE(gone) << "the application's workspace is its own";
    EXPECT_EQ(CDovoWorkspace::GetCurrent(), &application);
  }
  EXPECT_TRUE(gone);
}

TEST(WorkspaceLibraryTest, AnApplicationsWorkspaceMadeLaterOutlivesTheLibrarys) {
  ASSERT_NE(CDovoWorkspace::GetCurrentOrCreate(), nullptr);
  bool gone = false;
  // Constructed while the library's workspace is still current, it takes over as current.
  // DeleteLibraryWorkspace therefore has to delete the workspace the library made, not whichever
  // one is current.
  auto application = std::make_unique<NotedWorkspace>(gone);
  CDovoWorkspace::DeleteLibraryWorkspace();
  EXPECT_FALSE(gone);
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), application.get());
  application.reset();
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), nullptr);
}

TEST(WorkspaceLibraryTest, TheLibrarysCleanUpDeletesTheWorkspaceItMade) {
  ASSERT_NE(CDovoWorkspace::GetCurrentOrCreate(), nullptr);
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLibraryObjects);
  EXPECT_EQ(CDovoWorkspace::GetCurrent(), nullptr);
}

}  // namespace
