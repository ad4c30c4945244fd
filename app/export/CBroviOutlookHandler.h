#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxdisp.h>

#include "app/export/FilterCriteria.h"

// The user's temp folder with a trailing backslash.
CString GetTempFolder();

// The writer into Outlook's messaging layer: prepares a store, opens its
// output folders and writes each message into them as an item or an MSG
// file. Also the save filter's decision, which every destination shares.
class CBroviOutlookHandler {
 public:
  CBroviOutlookHandler() = default;
  CBroviOutlookHandler(const CBroviOutlookHandler&) = delete;
  CBroviOutlookHandler& operator=(const CBroviOutlookHandler&) = delete;
  virtual ~CBroviOutlookHandler();

  // The frame's rules, read at every message; none means no filtering.
  void SetFilterCriteria(const FilterCriteria* criteria) { m_filter = criteria; }

  // A new PST file in the default profile; an existing name gets a number
  // after its file name ("MAIL(1).PST"), within a bounded number of tries.
  bool PreparePst(CString pstPath);
  // An existing PST file, found in the default profile by its full path
  // (ignoring case) or added to it.
  bool PrepareExistingPst(const CString& pstPath);
  bool OpenPstStore(const CString& pstPath);
  bool OpenExistingPstStore(const CString& pstPath);
  // The first free name of the form path, path(1), path(2), ... with the
  // number before the extension of the file name; empty when none is free.
  static CString UniquePstPath(const CString& pstPath);
  // The name a PST file is shown under: its file name, upper case, without
  // ".PST".
  static CString PstDisplayName(const CString& pstPath);
  // Where the failure texts go; a message box without an owner unless set.
  void SetMessageSink(void (*show)(const CString& text)) { m_showMessage = show; }

  // A temporary profile of its own with a scratch store in the temp folder,
  // through which messages become MSG files. False when any step fails.
  bool PrepareMsgStore();
  bool LogonTempProfile(const CString& profileName, const CString& pstPath);
  bool CreateTempProfile(const CString& profileName, const CString& pstPath);
  // Deletes the temporary profile and its scratch store file.
  bool RemoveTempProfile();
  // The scratch store's file while its profile lasts; empty otherwise.
  const CString& ScratchStorePath() const { return m_scratchStorePath; }
  void CloseSession();

  // Opens or creates every level of a path like "Inbox\2014\"; the caller's
  // folder is the last level, or empty when a level cannot be opened or
  // created, so that no message lands in another folder.
  bool OpenTargetFolder(const CString& folderPath, COleDispatchDriver& folder, int folderType, BOOL unused);
  static CString FolderClassForType(int folderType);
  static CString FolderClassForName(const CString& name);
  static CString MapSpecialFolderName(const CString& name);
  static int CountPathLevels(const CString& folderPath);
  static CString GetPathLevel(const CString& folderPath, int index);

  // The message file as an item of the folder, and attached message files
  // as items of their own. False when the layer failed.
  bool ImportMessage(COleDispatchDriver& folder, const CString& emlPath, const CString&, const CString&);
  // The message file as an MSG file at msgPath, unless the rules drop it.
  // False when the layer failed or no MSG file could be written.
  bool SaveMessageAsMsg(COleDispatchDriver& scratchFolder, const CString& emlPath, const CString&, const CString&,
                        const CString& msgPath);
  // Commits the folder: every item committed into it before lasts in the
  // store once this returns true.
  bool CommitFolder(COleDispatchDriver& folder);
  // Whether the rules dropped the message of the last import or save.
  bool LastMessageFiltered() const { return m_lastFiltered; }

  // 1 when the message passes the filter, 0 when it fails. A message passes
  // when every field with rules passes (one of its "contains" values occurs
  // and none of its "does not contain" values does, ignoring case, in either
  // of the field's texts), its calendar day lies in one of the date ranges
  // when there are any, and it has an attachment when the attachments-only
  // flag is set. With no rules at all every message passes.
  int MatchFilterCriteria(const FilterCriteria& criteria, const CString& from1, const CString& from2,
                          const CString& to1, const CString& to2, const CString& subject, const COleDateTime& date,
                          int attachmentCount) const;

  // The non-empty alternatives of a text rule.
  static void ParseFilterAlternatives(const CString& rules, CStringArray& alternatives);
  // Every range piece of a date rule, empty ones included.
  static void ParseFilterDateRanges(const CString& rules, CStringArray& ranges);
  // Puts the value of an alternative into the list its tag names.
  static void SortFilterValue(const CString& alternative, CStringArray& contains, CStringArray& doesNotContain);
  // A piece without "<TO_CONDITION>" leaves both ends at the zero date; an
  // end that does not parse comes back invalid.
  static void ParseFilterDateRange(const CString& range, COleDateTime& start, COleDateTime& end);

 private:
  // The texts the rules look at, read back from an imported item.
  struct ItemTexts {
    CString from1, from2, to1, toAddress, subject;
    COleDateTime date;
    int attachmentCount = 0;
  };
  static ItemTexts ReadItemTexts(COleDispatchDriver& item);
  bool Filtering() const { return m_filter != nullptr && m_filter->convertAll == 0; }
  bool Passes(const ItemTexts& texts) const;
  // Imports a file into a new item of the folder and commits it.
  static void ImportAsItem(COleDispatchDriver& folder, const CString& path, long format);
  // Attached ".msg" and ".eml" files become items of the folder.
  static void ImportAttachedMessages(COleDispatchDriver& folder, COleDispatchDriver& item);
  static void ImportAttachedMessage(COleDispatchDriver& folder, COleDispatchDriver& attachments, long index);

  bool FolderExists(COleDispatchDriver& subfolders, const CString& name);
  LPDISPATCH OpenSubfolder(const CString& name, COleDispatchDriver& subfolders);
  LPDISPATCH CreateSubfolder(const CString& name, COleDispatchDriver& subfolders, const CString& folderClass);
  // The folder of that name in the collection, or null.
  static LPDISPATCH FindSubfolder(COleDispatchDriver& subfolders, const CString& name);
  bool CreateFolderPath(const CString& folderPath, COleDispatchDriver& subfolders, int folderType);

  void ShowMessage(const CString& text) const;
  // The session logged on to the default profile, with its stores.
  bool LogOnDefaultProfile();
  bool FindStoreByPath(const CString& pstPath);
  void AddPstStore(const CString& pstPath);

  const FilterCriteria* m_filter = nullptr;
  void (*m_showMessage)(const CString& text) = nullptr;
  bool m_lastFiltered = false;
  COleDispatchDriver session;
  COleDispatchDriver profileList;
  COleDispatchDriver stores;
  COleDispatchDriver store;
  COleDispatchDriver currentFolder;
  COleDispatchDriver lastCreatedFolder;
  COleDispatchDriver profManProfiles;
  CString tempProfileName;
  // The scratch store's file, removed with the temporary profile.
  CString m_scratchStorePath;
};
