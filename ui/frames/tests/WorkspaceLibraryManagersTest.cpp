/*
 * Checks who owns the process-wide managers that a workspace can create. A table gives the three
 * kinds a common form: create one through the workspace, look up the current instance, or
 * construct one directly. One test takes each kind through both ownership cases, and the other
 * checks that the command ids passed for user tools arrive unchanged.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// The managers whose state the workspace keeps once they exist.
struct Manager {
  const char* name;
  std::function<BOOL(CDovoWorkspace&)> init;
  std::function<CObject*()> instance;
  std::function<std::unique_ptr<CObject>()> makeOwn;
};

const Manager kManagers[] = {
    {"keyboard", [](CDovoWorkspace& w) { return w.InitKeyboardManager(); },
     [] { return static_cast<CObject*>(CDovoKeyboardManager::GetInstance()); },
     [] { return std::unique_ptr<CObject>(new CDovoKeyboardManager); }},
    {"mouse", [](CDovoWorkspace& w) { return w.InitMouseManager(); },
     [] { return static_cast<CObject*>(CDovoMouseManager::s_instance); },
     [] { return std::unique_ptr<CObject>(new CDovoMouseManager); }},
    {"user tools", [](CDovoWorkspace& w) { return w.InitUserToolsManager(0x9000, 0x9001, 0x9010); },
     [] { return static_cast<CObject*>(CDovoUserToolsManager::s_instance); },
     [] { return std::unique_ptr<CObject>(new CDovoUserToolsManager(0x9000, 0x9001, 0x9010)); }},
};

TEST(WorkspaceLibraryManagersTest, TheWorkspaceDeletesTheManagersItMadeAndOnlyThose) {
  for (const Manager& m : kManagers) {
    SCOPED_TRACE(m.name);
    // A leftover instance would make the first init below fail, so each kind must start with none.
    ASSERT_EQ(m.instance(), nullptr);
    {
      // The inner scope ends the workspace's life before the next check, because its destruction
      // is what removes the manager.
      CDovoWorkspace workspace;
      EXPECT_TRUE(m.init(workspace));
      CObject* made = m.instance();
      EXPECT_NE(made, nullptr);
      EXPECT_FALSE(m.init(workspace)) << "one manager per process";
      EXPECT_EQ(m.instance(), made);
    }
    EXPECT_EQ(m.instance(), nullptr);

    // Constructing a manager directly is enough to make it the current instance, so init must then
    // refuse. It is released at the end of the pass.
    std::unique_ptr<CObject> own = m.makeOwn();
    {
      CDovoWorkspace workspace;
      EXPECT_FALSE(m.init(workspace));
    }
    EXPECT_EQ(m.instance(), own.get()) << "the application's manager is left alone";
  }
}

TEST(WorkspaceLibraryManagersTest, TheToolsTakeTheCommandsTheyWereGiven) {
  CDovoWorkspace workspace;
  // All five ids differ, so any two that were swapped on the way would show up below.
  ASSERT_TRUE(workspace.InitUserToolsManager(0x9000, 0x9001, 0x9010, nullptr, 0x9100, 0x9200));
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->GetToolsEntryCmd(), 0x9000u);
  EXPECT_EQ(tools->GetFirstToolCmd(), 0x9001u);
  EXPECT_EQ(tools->GetLastToolCmd(), 0x9010u);
  EXPECT_EQ(tools->GetArgumentsMenuID(), 0x9100u);
  EXPECT_EQ(tools->GetInitialDirMenuID(), 0x9200u);
}

}  // namespace
