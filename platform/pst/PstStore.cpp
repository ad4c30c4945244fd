/*
 * Presents a store file as folders and messages on top of the node database. create or open sets
 * up the store identifier, the top folder and the name map; folders are then loaded on first use
 * and kept in folders_, where changes gather. Message nodes are put into the database at once,
 * while folder tables, names and search updates wait for commit. Failures leave their reason in
 * error_.
 */
#include "platform/pst/PstStore.h"

#include <random>

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstMessageBuilder.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstTags.h"

namespace {

// An entry identifier is 4 zero bytes, the store identifier and a 4-byte node id: 4 + 16 + 4 = 24.
constexpr size_t kEntryIdSize = 24;
// The content type of imported internet mail, among the internet header names.
// Readers refuse a map without names or without a property set in it.
const PstPropertyName kContentType = {
    {0x86, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}, true, 0, "content-type"};
// The subtree, wastebasket and search root entry identifiers are valid.
constexpr uint32_t kValidFolders = 0x89;
constexpr uint32_t kStoreUnicode = 0x00040000;

}  // namespace

// Returns false so that a caller can record the reason and leave in one statement.
bool PstStore::fail(const std::string& reason) {
  error_ = reason;
  return false;
}

bool PstStore::create(const std::string& path, const std::string& displayName, uint8_t encryption) {
  folders_.clear();
  names_ = PstNameMap();
  if (!database_.create(path, encryption)) return fail(database_.error());
  // Has to follow the creation of the database, which it asks for search folders.
  searchUpdates_.load(database_);
  // Registers one name, so that the map written by commit is not empty.
  names_.idOf(kContentType);
  std::random_device random;
  for (uint8_t& byte : storeId_) byte = static_cast<uint8_t>(random());
  // The root folder is its own parent, so looking up a parent works for it too.
  folders_[pst::kNodeRootFolder] = PstFolder(pst::kNodeRootFolder, pst::kNodeRootFolder, "", "");
  // These folders must exist before writeStoreNodes, because storeProperties finds the search root
  // and the wastebasket by the names given here.
  topFolder_ = newFolder(pst::kNodeRootFolder, "Top of Personal Folders", "");
  newFolder(pst::kNodeRootFolder, "Search Root", "");
  newFolder(topFolder_, "Deleted Items", "IPF.Note");
  return writeStoreNodes(displayName) && commit();
}

PstBytes PstStore::entryId(uint32_t nodeId) const {
  PstBytes id(kEntryIdSize, 0);
  std::copy(storeId_.begin(), storeId_.end(), id.begin() + 4);
  setLittle(id.data() + 4 + storeId_.size(), nodeId, 4);
  return id;
}

// Expects the root and top folders to be in folders_ already, as create leaves them; at throws if
// one is absent.
PstPropertyList PstStore::storeProperties(const std::string& displayName) {
  uint32_t searchRoot = folders_.at(pst::kNodeRootFolder).findChild("Search Root");
  uint32_t wastebasket = folders_.at(topFolder_).findChild("Deleted Items");
  return {
      PstProperty::binary(pst::kTagRecordKey, PstBytes(storeId_.begin(), storeId_.end())),
      PstProperty::text(pst::kTagDisplayName, displayName),
      PstProperty::binary(pst::kTagIpmSubtreeEntryId, entryId(topFolder_)),
      PstProperty::binary(pst::kTagIpmWastebasketEntryId, entryId(wastebasket)),
      PstProperty::binary(pst::kTagFinderEntryId, entryId(searchRoot)),
      PstProperty::integer(pst::kTagValidFolderMask, kValidFolders),
      PstProperty::integer(pst::kTagStoreSupportMask, kStoreUnicode),
      PstProperty::integer(pst::kTagPstPassword, 0),
  };
}

bool PstStore::writeStoreNodes(const std::string& displayName) {
  // A new store receives no mail, so its receive-folder table has no row.
  const std::pair<uint32_t, const std::vector<uint32_t>*> tables[] = {
      {pst::kNodeHierarchyTableTemplate, &PstColumns::hierarchy()},
      {pst::kNodeContentsTableTemplate, &PstColumns::contents()},
      {pst::kNodeAssociatedContentsTableTemplate, &PstColumns::associatedContents()},
      {pst::kNodeSearchContentsTableTemplate, &PstColumns::contents()},
      {pst::kNodeAttachmentTableTemplate, &PstColumns::attachments()},
      {pst::kNodeRecipientTableTemplate, &PstColumns::recipients()},
      {pst::kNodeReceiveFolderTable, &PstColumns::receiveFolders()},
  };
  // The search queues and lists start empty; the reserved nodes are expected to exist.
  const uint32_t emptyNodes[] = {pst::kNodeSearchManagementQueue,
                                 pst::kNodeSearchActivityList,
                                 pst::kNodeReserved1,
                                 pst::kNodeSearchDomain,
                                 pst::kNodeSearchGathererQueue,
                                 pst::kNodeSearchGathererDescriptor,
                                 pst::kNodeReserved2,
                                 pst::kNodeReserved3,
                                 pst::kNodeSearchGathererFolderQueue};
  // Folders of either kind start out as an empty, unnamed one.
  PstNodeContent folderTemplate = PstPropertyContext::build(PstFolder(0, 0, "", "").properties());
  bool written = database_.putNode(pst::kNodeMessageStore, 0, PstPropertyContext::build(storeProperties(displayName)));
  // After the first failure the remaining nodes are skipped, so the error returned below is that
  // of the node that failed.
  for (uint32_t id : emptyNodes) written = written && database_.putNode(id, 0, {});
  for (uint32_t id : {pst::kNodeNormalFolderTemplate, pst::kNodeSearchFolderTemplate})
    written = written && database_.putNode(id, 0, folderTemplate);
  // The tables are built with columns but no rows.
  for (const auto& [id, columns] : tables)
    written = written && database_.putNode(id, 0, PstTableContext::build(*columns, {}));
  return written || fail(database_.error());
}

// Only the top folder is loaded here; the others follow when they are asked for. The name map has
// to be readable as well, or the store is not opened.
bool PstStore::open(const std::string& path) {
  folders_.clear();
  PstNodeContent content;
  PstPropertyList store;
  if (!database_.open(path) || !database_.readNode(pst::kNodeMessageStore, content)) return fail(database_.error());
  searchUpdates_.load(database_);
  if (!PstPropertyContext::parse(content, store)) return fail("the message store of " + path + " is damaged");
  PstPropertyList names;
  if (!database_.readNode(pst::kNodeNameToIdMap, content)) return fail(database_.error());
  if (!PstPropertyContext::parse(content, names) || !names_.parse(names))
    return fail("the named property map of " + path + " is damaged");
  const PstProperty* record = findProperty(store, pst::kTagRecordKey);
  const PstProperty* top = findProperty(store, pst::kTagIpmSubtreeEntryId);
  // The sizes are checked before use: the record key must fill storeId_ exactly, and the node id
  // is read from the last 4 of 24 bytes, at offset 20.
  if (!record || record->value.size() != storeId_.size() || !top || top->value.size() != kEntryIdSize)
    return fail("the message store of " + path + " has no folder tree");
  std::copy(record->value.begin(), record->value.end(), storeId_.begin());
  topFolder_ = static_cast<uint32_t>(getLittle(top->value.data() + kEntryIdSize - 4, 4));
  // Loading the top folder now makes a damaged one fail at opening; folder has then recorded the
  // reason.
  return folder(topFolder_) != nullptr;
}

// Returns null after recording the reason. A folder that fails to load is not kept, so the next
// call tries again.
PstFolder* PstStore::folder(uint32_t id) {
  auto found = folders_.find(id);
  if (found != folders_.end()) return &found->second;
  PstFolder loaded;
  if (!loaded.load(database_, id)) {
    fail(database_.error().empty() ? "folder " + std::to_string(id) + " is damaged" : database_.error());
    return nullptr;
  }
  return &(folders_[id] = std::move(loaded));
}

// The parent must already be in folders_, since indexing would otherwise make an empty folder for
// it. Both folders change in memory only, until commit saves them.
uint32_t PstStore::newFolder(uint32_t parent, const std::string& name, const std::string& containerClass) {
  uint32_t id = database_.allocateNodeId(pst::kNodeNormalFolder);
  folders_[id] = PstFolder(id, parent, name, containerClass);
  folders_[parent].updateChild(folders_[id]);
  return id;
}

// Goes down from the top folder one name at a time, so an empty path gives the top folder itself.
// findChild gives 0 when no child has the name.
bool PstStore::findFolder(const std::vector<std::string>& path, uint32_t& folderId) {
  folderId = topFolder_;
  for (const std::string& name : path) {
    PstFolder* current = folder(folderId);
    if (current == nullptr) return false;
    folderId = current->findChild(name);
    if (folderId == 0) return fail("there is no folder \"" + name + "\"");
  }
  return true;
}

// Creates the folders that are missing along the path, each with containerClass; existing ones
// keep their own. A folder just made is already in folders_, so the next step finds it without
// reading the file.
bool PstStore::addFolder(const std::vector<std::string>& path, const std::string& containerClass, uint32_t& folderId) {
  folderId = topFolder_;
  for (const std::string& name : path) {
    PstFolder* current = folder(folderId);
    if (current == nullptr) return false;
    uint32_t child = current->findChild(name);
    folderId = child != 0 ? child : newFolder(folderId, name, containerClass);
  }
  return true;
}

// Answers from the parent's own table, so the children themselves are not loaded. A missing name
// or class is given as an empty string.
bool PstStore::subfolders(uint32_t folderId, std::vector<PstFolderEntry>& entries) {
  entries.clear();
  PstFolder* parent = folder(folderId);
  if (parent == nullptr) return false;
  for (const PstTableRow& row : parent->children()) {
    const PstProperty* name = findProperty(row.cells, pst::kTagDisplayName);
    const PstProperty* containerClass = findProperty(row.cells, pst::kTagContainerClass);
    entries.push_back(
        {row.id, name ? name->text() : std::string(), containerClass ? containerClass->text() : std::string()});
  }
  return true;
}

// Everything that can refuse the message, from loading both folders to the check for room, comes
// before the node is put, and the folder lists the message only after that succeeded. target is
// held while parent is loaded, so folders_ must keep its elements in place as it grows.
bool PstStore::addMessage(uint32_t folderId, const PstMessage& message, uint32_t* messageId) {
  PstFolder* target = folder(folderId);
  if (target == nullptr) return false;
  PstFolder* parent = folder(target->parent());
  if (parent == nullptr) return false;
  PstPropertyList properties = PstMessageBuilder::completedProperties(message);
  if (!target->hasRoomFor(properties)) return fail("the folder holds as many messages as a store file can list");
  uint32_t id = database_.allocateNodeId(pst::kNodeNormalMessage);
  if (!database_.putNode(id, folderId, PstMessageBuilder::build(message))) return fail(database_.error());
  target->addMessage(id, properties);
  searchUpdates_.messageAdded(folderId, id);
  // The parent's table has a row for this folder, which is brought up to date after the change.
  parent->updateChild(*target);
  if (messageId != nullptr) *messageId = id;
  return true;
}

bool PstStore::removeMessage(uint32_t folderId, uint32_t messageId) {
  PstFolder* target = folder(folderId);
  if (target == nullptr) return false;
  PstFolder* parent = folder(target->parent());
  if (parent == nullptr) return false;
  // Taking the message out of the folder first also proves that it was there, so an id from
  // elsewhere does not get its node removed.
  if (!target->removeMessage(messageId)) return fail("the folder holds no message " + std::to_string(messageId));
  if (!database_.removeNode(messageId)) return fail(database_.error());
  searchUpdates_.messageRemoved(folderId, messageId);
  parent->updateChild(*target);
  return true;
}

// The name's id goes into the high word: id 0x8001 with type 0x001F gives 0x8001001F. If asking
// for the id adds a name, commit writes the changed map.
uint32_t PstStore::namedTag(const PstPropertyName& name, uint16_t type) {
  return (static_cast<uint32_t>(names_.idOf(name)) << 16) | type;
}

// The name map, changed folders and search updates are put into the database first, because
// database_.commit comes last and is to include them. A failure on the way returns before it is
// reached.
bool PstStore::commit() {
  if (names_.changed() && !database_.putNode(pst::kNodeNameToIdMap, 0, PstPropertyContext::build(names_.properties())))
    return fail(database_.error());
  names_.markSaved();
  for (auto& [id, each] : folders_)
    if (each.changed() && !each.save(database_)) return fail(database_.error());
  return (searchUpdates_.save(database_) && database_.commit()) || fail(database_.error());
}
