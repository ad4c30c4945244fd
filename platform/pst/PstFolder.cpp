/*
 * Holds one folder in memory between load and save. Its properties, subfolder rows and contents
 * rows come from three nodes; edits change only these copies and set changed_, and save writes
 * them back. The message and unread counts live among the properties and move together with the
 * contents rows.
 */
#include "platform/pst/PstFolder.h"

#include <algorithm>

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstTags.h"

namespace {

// A folder's tables share its node index and differ only in node type, so their ids are computed
// and need not be stored.
uint32_t tableId(uint32_t folderId, uint32_t type) { return pst::makeNodeId(type, pst::nodeIndex(folderId)); }

bool sameName(const std::string& a, const std::string& b) {
  // Only A to Z are folded: "Inbox" matches "INBOX", while bytes outside ASCII must be equal.
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

PstFolder::PstFolder(uint32_t id, uint32_t parent, const std::string& name, const std::string& containerClass)
    : id_(id),
      parent_(parent),
      isNew_(true),
      changed_(true),
      hierarchyColumns_(PstColumns::hierarchy()),
      contentsColumns_(PstColumns::contents()),
      contents_(contentsColumns_, {}) {
  properties_.push_back(PstProperty::text(pst::kTagDisplayName, name));
  properties_.push_back(PstProperty::integer(pst::kTagContentCount, 0));
  properties_.push_back(PstProperty::integer(pst::kTagContentUnreadCount, 0));
  properties_.push_back(PstProperty::boolean(pst::kTagSubfolders, false));
  if (!containerClass.empty()) properties_.push_back(PstProperty::text(pst::kTagContainerClass, containerClass));
}

bool PstFolder::load(PstNodeDatabase& database, uint32_t id) {
  id_ = id;
  parent_ = database.parentOf(id);
  PstNodeContent folder, hierarchy, contents;
  std::vector<PstTableRow> rows;
  // id_ and parent_ are already set when this fails, so a folder whose load returned false is not
  // to be used.
  if (!database.readNode(id, folder) || !database.readNode(tableId(id, pst::kNodeHierarchyTable), hierarchy) ||
      !database.readNode(tableId(id, pst::kNodeContentsTable), contents))
    return false;
  if (!PstPropertyContext::parse(folder, properties_) ||
      !PstTableContext::parse(hierarchy, hierarchyColumns_, children_) ||
      !PstTableContext::parse(contents, contentsColumns_, rows))
    return false;
  contents_ = PstTableBuilder(contentsColumns_, rows);
  return true;
}

bool PstFolder::save(PstNodeDatabase& database) {
  const PstNodeContent& contents = contents_.content();
  // The properties and the subfolder table are built whole at each save, while the contents table
  // is handed over together with its list of changes.
  bool written = database.putNode(id_, parent_, PstPropertyContext::build(properties_)) &&
                 database.putNode(tableId(id_, pst::kNodeHierarchyTable), 0,
                                  PstTableContext::build(hierarchyColumns_, children_)) &&
                 database.putNode(tableId(id_, pst::kNodeContentsTable), 0, contents, contents_.changes());
  // Runs only after all three puts succeeded.
  if (written) contents_.markWritten();
  if (written && isNew_)
    written = database.putNode(tableId(id_, pst::kNodeAssociatedContentsTable), 0,
                               PstTableContext::build(PstColumns::associatedContents(), {}));
  // If the last put fails, both flags stay set, so the folder still counts as changed and the next
  // save tries the associated-contents table again.
  if (written) isNew_ = changed_ = false;
  return written;
}

uint32_t PstFolder::findChild(const std::string& name) const {
  for (const PstTableRow& row : children_) {
    // A row without a display name is passed over; among equal names the first row wins.
    const PstProperty* display = findProperty(row.cells, pst::kTagDisplayName);
    if (display && sameName(display->text(), name)) return row.id;
  }
  return 0;
}

void PstFolder::updateChild(const PstFolder& child) {
  PstTableRow row{child.id(), {}};
  // Only columns the child has a property for become cells. An existing row is replaced whole, so
  // a property the child no longer has leaves the row too.
  for (uint32_t tag : hierarchyColumns_)
    if (const PstProperty* property = findProperty(child.properties(), tag)) row.cells.push_back(*property);
  auto found = std::find_if(children_.begin(), children_.end(), [&](const PstTableRow& r) { return r.id == row.id; });
  if (found == children_.end())
    children_.push_back(row);
  else
    *found = row;
  setProperty(properties_, PstProperty::boolean(pst::kTagSubfolders, true));
  changed_ = true;
}

// Used by both hasRoomFor and addMessage, so the row that is measured has the same cells as the
// row that is added.
PstTableRow PstFolder::contentsRow(uint32_t nodeId, const PstPropertyList& properties) const {
  PstTableRow row{nodeId, {}};
  for (uint32_t tag : contentsColumns_)
    if (const PstProperty* property = findProperty(properties, tag)) row.cells.push_back(*property);
  return row;
}

bool PstFolder::hasRoomFor(const PstPropertyList& properties) const {
  // Measured with node id 0, so the question can be asked before the message has an id.
  return contents_.hasRoomFor(contentsRow(0, properties));
}

void PstFolder::addMessage(uint32_t nodeId, const PstPropertyList& properties) {
  contents_.add(contentsRow(nodeId, properties));
  setCount(pst::kTagContentCount, count(pst::kTagContentCount) + 1);
  const PstProperty* flags = findProperty(properties, pst::kTagMessageFlags);
  // Missing flags count as unread here and in removeMessage alike. With counts of 4 messages and 1
  // unread, adding an unread one gives 5 and 2.
  if (!flags || !(flags->number() & pst::kMessageRead))
    setCount(pst::kTagContentUnreadCount, count(pst::kTagContentUnreadCount) + 1);
  changed_ = true;
}

bool PstFolder::removeMessage(uint32_t nodeId) {
  PstTableRow row;
  if (!contents_.remove(nodeId, row)) return false;
  // The removed row itself tells whether the message was unread, so the caller passes only the id.
  const PstProperty* flags = findProperty(row.cells, pst::kTagMessageFlags);
  // Raising the count to at least 1 first keeps the unsigned subtraction from wrapping: 3 becomes
  // 2, and 0 stays 0.
  if (!flags || !(flags->number() & pst::kMessageRead))
    setCount(pst::kTagContentUnreadCount, std::max(count(pst::kTagContentUnreadCount), 1u) - 1);
  setCount(pst::kTagContentCount, std::max(count(pst::kTagContentCount), 1u) - 1);
  changed_ = true;
  return true;
}

void PstFolder::setCount(uint32_t tag, uint32_t value) { setProperty(properties_, PstProperty::integer(tag, value)); }

uint32_t PstFolder::count(uint32_t tag) const {
  const PstProperty* property = findProperty(properties_, tag);
  return property ? static_cast<uint32_t>(property->number()) : 0;
}
