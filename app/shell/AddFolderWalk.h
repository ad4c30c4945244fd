#pragma once
#include <afx.h>

#include <set>

#include "app/shell/AddFolderScanInputs.h"
#include "app/shell/FolderVisits.h"
#include "app/sources/MailboxDetection.h"

class AddFolderTreeBuilder;
class UiThreadCalls;

// The add-folder walk, run on a worker: every folder below the chosen one,
// and the files that the client's rules call mailboxes, handed as relative
// paths to the tree builder on the user-interface thread. It ends at its
// next step once the stop flag is set.
class AddFolderWalk {
 public:
  AddFolderWalk(const AddFolderScanInputs& inputs, const CString& base, const UiThreadCalls& ui,
                AddFolderTreeBuilder& builder);

  void StartFolderWalk() const;
  const std::vector<CString>& UnfollowedLinks() const { return m_visits.Unfollowed(); }
  bool FoundMailboxes() const { return m_foundMailboxes; }

 private:
  void WalkFolderTree(const CString& folder, bool isChosenFolder) const;
  void EnterFolder(const CString& folder) const;
  void HandleCandidate(const CString& path, std::set<CString>& handed) const;
  void ShowFolder(const CString& folder) const;
  bool Stopped() const { return *m_stopFlag != 0; }

  CString m_folder;
  CString m_base;
  HWND m_progressText;
  const volatile LONG* m_stopFlag;
  bool m_foldersAreMailboxes;
  MailboxDetection m_detection;
  const UiThreadCalls& m_ui;
  AddFolderTreeBuilder& m_builder;
  mutable FolderVisits m_visits;  // what the walk has been through so far
  mutable bool m_foundMailboxes = false;
};
