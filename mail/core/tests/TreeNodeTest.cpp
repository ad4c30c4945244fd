/*
 * Tests the XML-like node tree together with the containers it builds on: attribute sets, the
 * document record that all nodes of a tree share, the queue and the pointer array. Ownership runs
 * through most of it. Nodes made by createRoot belong to a document, and deleteTree on one of its
 * nodes takes the whole of it down; nodes built directly by the constructor have no document and
 * are freed like ordinary objects. Tests therefore hold a root in a Tree and keep plain pointers
 * to its children.
 */
#include "mail/core/AttributeSet.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/StringPair.h"
#include "mail/core/TreeInfo.h"
#include "mail/core/TreeNode.h"
#include "mail/core/_mkQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Lets a unique_ptr free a whole document, where a plain delete would go past deleteTree. Only one
// Tree may exist for a document, since a second would delete the same nodes again.
struct TreeDeleter {
  void operator()(TreeNode* node) const { node->deleteTree(); }
};
using Tree = std::unique_ptr<TreeNode, TreeDeleter>;

std::string valueOf(const TreeNode& node, const char* name) {
  StringBuffer value;
  return node.getAttributeValue(name, value) ? value.getString() : "<none>";
}

// Characters that cannot stand in a name are dropped first, and only then is the start examined:
// ",-x" is cut to "-x", which becomes the attribute name "A-x". The A goes before a digit, hyphen
// or dot in attribute names but not in tags. Bytes above 127 are kept.
TEST(TreeNodeNames, TagsAndAttributeNamesKeepOnlyNameCharacters) {
  struct Case {
    const char* given;
    const char* tag;
    const char* attribute;
  } cases[] = {
      {"a b<c>", "abc", "abc"},
      {"my tag", "mytag", "mytag"},
      {"1x", "1x", "A1x"},
      {"-x", "-x", "A-x"},
      {".x", ".x", "A.x"},
      {",-x", "-x", "A-x"},
      {" 1", "1", "A1"},
      {"ns:x_y.z-1!", "ns:x_y.z-1!", "ns:x_y.z-1!"},
      {"caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"@#$%", "", nullptr},
  };
  for (const Case& c : cases) {
    Tree node(TreeNode::createRoot(c.given));
    EXPECT_STREQ(node->getTag(), c.tag) << c.given;
    node->addAttribute(c.given, "v");
    const AttributeSet* attributes = node->getAttributes();
    // With no usable character left the attribute is refused, and the node may or may not have
    // created its set by then.
    if (c.attribute == nullptr) {
      EXPECT_TRUE(attributes == nullptr || attributes->getNumAttributes() == 0) << c.given;
    } else {
      EXPECT_EQ(valueOf(*node, c.attribute), "v") << c.given;
    }
  }
}

TEST(TreeNodeNames, SetTagReplacesAndNullClears) {
  TreeNode node(nullptr, nullptr);
  EXPECT_STREQ(node.getTag(), "");
  node.setTag(nullptr);
  EXPECT_STREQ(node.getTag(), "");
  node.setTag("first");
  node.setTag("se cond");
  EXPECT_STREQ(node.getTag(), "second");
  node.setTag(nullptr);
  EXPECT_STREQ(node.getTag(), "");
}

TEST(TreeNodeAttributes, DuplicatesAreKeptFirstIsReadAndRemoveTakesAll) {
  Tree node(TreeNode::createRoot("e"));
  node->addAttribute("a", "1");
  node->addAttribute("b", "2");
  node->addAttribute("a", "3");
  // Adding does not replace: both values of "a" are stored. Reading by name gives the first, a
  // search by value also sees the second, and removal takes both, leaving just "b".
  ASSERT_EQ(node->getAttributes()->getNumAttributes(), 3);
  EXPECT_EQ(valueOf(*node, "a"), "1");
  EXPECT_TRUE(node->hasAttributeWithValue("a", "3"));
  node->removeAttribute("a");
  EXPECT_EQ(node->getAttributes()->getNumAttributes(), 1);
  EXPECT_EQ(valueOf(*node, "a"), "<none>");
  EXPECT_EQ(valueOf(*node, "b"), "2");
}

TEST(TreeNodeAttributes, ValuesCompareWholeAndPatternsMatchCaseSensitively) {
  AttributeSet set;
  set.addAttribute("a", "abc");
  set.addAttribute("e", nullptr);
  set.addAttribute(nullptr, "x");
  set.addAttribute("", "x");
  // Of the four calls two count: a null value is stored as an empty one, but a null or empty name
  // is refused.
  EXPECT_EQ(set.getNumAttributes(), 2);
  struct Case {
    const char* name;
    const char* value;
    bool equal;
  } values[] = {
      {"a", "abc", true}, {"a", "ab", false},   {"a", "abcd", false}, {"a", "", false},
      {"e", "", true},    {"e", nullptr, true}, {"e", "x", false},    {"missing", "", false},
  };
  for (const Case& c : values)
    EXPECT_EQ(set.hasAttributeWithValue(c.name, c.value), c.equal) << c.name << " " << (c.value ? c.value : "null");
  EXPECT_TRUE(set.hasAttributeMatching("a", "a*"));
  EXPECT_FALSE(set.hasAttributeMatching("a", "A*"));
  EXPECT_TRUE(set.hasAttributeMatching("e", ""));
  EXPECT_FALSE(set.hasAttributeMatching("a", ""));

  // The value is 703 characters long and the two patterns differ only in what they ask of its end,
  // so the whole value has to take part in the match.
  std::string longValue(700, 'x');
  longValue += "end";
  set.addAttribute("long", longValue.c_str());
  EXPECT_TRUE(set.hasAttributeMatching("long", "x*end"));
  EXPECT_FALSE(set.hasAttributeMatching("long", "x*nd!"));
}

// A failed lookup must leave the caller's buffer as it was, so a default put there beforehand
// survives.
TEST(TreeNodeAttributes, NodeWithoutAttributesAnswersFalseAndLeavesOutput) {
  TreeNode node("t", nullptr);
  StringBuffer out("kept");
  EXPECT_FALSE(node.getAttributeValue("a", out));
  EXPECT_STREQ(out.getString(), "kept");
  EXPECT_FALSE(node.hasAttributeWithValue("a", ""));
  EXPECT_FALSE(node.hasAttributeMatching("a", "*"));
}

TEST(TreeNodeStructure, ChildrenAreLinkedInOrderAndSharedDocument) {
  Tree root(TreeNode::createRoot("root"));
  TreeNode* b1 = TreeNode::createChild(root.get(), "b1");
  TreeNode* b2 = TreeNode::createChild(root.get(), "b2");
  ASSERT_EQ(root->getNumChildren(), 2);
  EXPECT_EQ(root->getFirstChild(), b1);
  EXPECT_EQ(root->getChild(1), b2);
  // Indexes outside 0 to 1 give null, so callers can probe without checking the count first.
  EXPECT_EQ(root->getChild(-1), nullptr);
  EXPECT_EQ(root->getChild(2), nullptr);
  EXPECT_EQ(b1->getNextSibling(), b2);
  EXPECT_EQ(b2->getPreviousSibling(), b1);
  EXPECT_EQ(b2->getParent(), root.get());
  EXPECT_EQ(b2->getRoot(), root.get());
  EXPECT_EQ(b1->getTreeInfo(), root->getTreeInfo());
}

TEST(TreeNodeStructure, AppendRefusesForeignChildrenAndSameDocument) {
  Tree first(TreeNode::createRoot("first"));
  Tree second(TreeNode::createRoot("second"));
  TreeNode* child = TreeNode::createChild(first.get(), "child");
  // Only a root of another document can be appended. This child already has a parent, so the call
  // returns false and leaves both trees unchanged.
  EXPECT_FALSE(second->appendChild(child));
  EXPECT_EQ(child->getParent(), first.get());
  EXPECT_EQ(second->getNumChildren(), 0);

  TreeNode* sibling = TreeNode::createChild(first.get(), "sibling");
  EXPECT_FALSE(child->appendChild(sibling));  // same document
  EXPECT_EQ(first->getNumChildren(), 2);
}

// The parent was built by the constructor and has no document, so createChild returns a node
// without linking it. Nothing else owns that node, and the caller has to delete it.
TEST(TreeNodeStructure, ChildOfUnattachedParentStaysWithTheCaller) {
  TreeNode parent("p", nullptr);
  std::unique_ptr<TreeNode> child(TreeNode::createChild(&parent, "c"));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(parent.getNumChildren(), 0);
}

TEST(TreeNodeStructure, MovedRootJoinsTheDocumentAndLeavesItsPrologBehind) {
  Tree target(TreeNode::createRoot("target"));
  // Held as a plain pointer because appendChild hands the node to target's document; a Tree of its
  // own would delete it twice.
  TreeNode* moved = TreeNode::createRoot("moved");
  TreeNode* grandchild = TreeNode::createChild(moved, "grandchild");
  moved->setEncoding("utf-8");
  moved->incTreeRefCount();
  moved->incTreeRefCount();
  ASSERT_TRUE(target->appendChild(moved));
  EXPECT_EQ(moved->getTreeInfo(), target->getTreeInfo());
  EXPECT_EQ(grandchild->getTreeInfo(), target->getTreeInfo());
  // The references travel with the moved root: target had 0, moved had 2, and the sum is 2. The
  // encoding set on moved does not travel.
  EXPECT_EQ(target->getTreeRefCount(), 2);
  StringBuffer encoding;
  // Starts as true, so that reading false afterwards proves getEncoding wrote to it.
  bool present = true;
  target->getEncoding(encoding, present);
  EXPECT_FALSE(present);
}

// The count belongs to the document and reads the same from each of its nodes. It goes to 2 with
// the root's two calls, to 1 with the child's, to 0 with the root's next, and stays there when the
// last call answers false.
TEST(TreeNodeReferences, CountsOfNodeAndDocument) {
  Tree root(TreeNode::createRoot("r"));
  TreeNode* child = TreeNode::createChild(root.get(), "c");
  EXPECT_TRUE(root->incTreeRefCount());
  EXPECT_TRUE(root->incTreeRefCount());
  EXPECT_EQ(child->getTreeRefCount(), 2);
  // The child holds no reference of its own: the document's count still drops.
  EXPECT_FALSE(child->decTreeRefCount());
  EXPECT_EQ(root->getTreeRefCount(), 1);
  EXPECT_TRUE(root->decTreeRefCount());
  EXPECT_EQ(root->getTreeRefCount(), 0);
  EXPECT_FALSE(root->decTreeRefCount());

  TreeNode loose("loose", nullptr);
  // Without a document incTreeRefCount answers false, yet the decTreeRefCount after it answers
  // true, and the document count reads 0.
  EXPECT_FALSE(loose.incTreeRefCount());
  EXPECT_TRUE(loose.decTreeRefCount());
  EXPECT_EQ(loose.getTreeRefCount(), 0);
}

TEST(TreeNodeContent, AccessorsOfEmptyAndFilledNodes) {
  TreeNode empty(nullptr, nullptr);
  EXPECT_STREQ(empty.getContent(), "");
  EXPECT_EQ(empty.getContentSize(), 0);
  EXPECT_EQ(empty.getContentIntValue(), 0);
  EXPECT_FALSE(empty.hasContent());
  ASSERT_NE(empty.getOrCreateContent(), nullptr);
  // Creating the buffer is not enough: hasContent looks for text, not for the existence of the
  // buffer.
  EXPECT_FALSE(empty.hasContent());

  TreeNode filled("n", "42");
  EXPECT_STREQ(filled.getContent(), "42");
  EXPECT_EQ(filled.getContentSize(), 2);
  EXPECT_EQ(filled.getContentIntValue(), 42);
  EXPECT_TRUE(filled.hasContent());
}

// Lookups go through direct children in order, and the Nth forms count matches from 0, not
// positions. Tags compare with case, and a pair narrows the search to children with that attribute
// and value, which is why the pair k=v passes over x1.
TEST(TreeNodeLookup, ChildrenByTagAttributeAndContent) {
  Tree root(TreeNode::createRoot("r"));
  TreeNode* x1 = TreeNode::createChild(root.get(), "x");
  TreeNode* y = TreeNode::createChild(root.get(), "y");
  TreeNode* x2 = TreeNode::createChild(root.get(), "x");
  x2->addAttribute("k", "v");
  x1->getOrCreateContent()->append("same");
  y->getOrCreateContent()->append("same");
  StringPair pair("k", "v");
  StringPair other("k", "w");
  EXPECT_EQ(root->getChildWithTag("x", nullptr), x1);
  EXPECT_EQ(root->getChildWithTag("x", &pair), x2);
  EXPECT_EQ(root->getChildWithTag("x", &other), nullptr);
  EXPECT_EQ(root->getChildWithTag("X", nullptr), nullptr);
  EXPECT_EQ(root->getNthChildWithTag(1, "x"), x2);
  EXPECT_EQ(root->getNthChildWithTag(2, "x"), nullptr);
  EXPECT_EQ(root->getNthChildWithContent(1, "same"), y);
  // x2 has no content and so equals the empty string, while null content matches no child at all.
  EXPECT_EQ(root->getNthChildWithContent(0, ""), x2);
  EXPECT_EQ(root->getNthChildWithContent(0, nullptr), nullptr);
}

// Builds a root with children b1 and b2, and c below b1. All four share the tag "n", so a search
// by tag stops at each node and reveals the order of the walk.
class TreeNodeSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    root.reset(TreeNode::createRoot("n"));
    b1 = TreeNode::createChild(root.get(), "n");
    b2 = TreeNode::createChild(root.get(), "n");
    c = TreeNode::createChild(b1, "n");
    b2->addAttribute("id", "second");
    c->getOrCreateContent()->append("deep text");
  }

  // Every node the search visits, in order, by searching on from each find.
  std::vector<TreeNode*> walk() {
    std::vector<TreeNode*> order;
    // Each find is passed back as the place to continue after, and the search returns null once
    // the subtree is used up.
    for (TreeNode* n = root->searchForTag(nullptr, "n"); n != nullptr; n = root->searchForTag(n, "n"))
      order.push_back(n);
    return order;
  }

  Tree root;
  TreeNode* b1 = nullptr;
  TreeNode* b2 = nullptr;
  TreeNode* c = nullptr;
};

// b2 comes before c because a whole level is finished before the next; going depth first would
// give root, b1, c, b2.
TEST_F(TreeNodeSearch, VisitsLevelByLevel) { EXPECT_EQ(walk(), (std::vector<TreeNode*>{root.get(), b1, b2, c})); }

TEST_F(TreeNodeSearch, AttributeAndContentPatterns) {
  EXPECT_EQ(root->searchForAttribute(nullptr, "n", "id", "sec*"), b2);
  // Only c is left after b2, and it has no id.
  EXPECT_EQ(root->searchForAttribute(b2, "n", "id", "sec*"), nullptr);
  EXPECT_EQ(root->searchForContent(nullptr, "n", "*text"), c);
  EXPECT_EQ(root->searchForContent(nullptr, "n", "*TEXT"), nullptr);
  // A null tag is no wildcard: nothing is found even with a pattern that matches everything. An
  // empty pattern, in the next line, matches the root because its content is empty.
  EXPECT_EQ(root->searchForContent(nullptr, nullptr, "*"), nullptr);
  EXPECT_EQ(root->searchForContent(nullptr, "n", ""), root.get());
}

// The subtree of b1 is b1 and c. The starting node is looked for within it, so one from elsewhere
// is not met and no node comes after it. A null start includes b1 itself.
TEST_F(TreeNodeSearch, StartAfterOutsideTheSubtreeFindsNothing) {
  Tree other(TreeNode::createRoot("n"));
  EXPECT_EQ(b1->searchForTag(other.get(), "n"), nullptr);
  EXPECT_EQ(b1->searchForTag(nullptr, "n"), b1);
  EXPECT_EQ(b1->searchForTag(b1, "n"), c);
}

// Output is joined in level order: "AAEC" gives the bytes 0 to 2 and the child's text 0 to 7. An
// element with src="ext" holds an index into the table, so "1" adds the five letters of TABLE, and
// "7" is past the two entries and adds nothing: 3 + 8 + 5 = 16 bytes.
TEST(TreeNodeDecodedContents, Base64AndTableEntriesInLevelOrder) {
  Tree root(TreeNode::createRoot("r"));
  root->getOrCreateContent()->append("AAEC");
  TreeNode* child = TreeNode::createChild(root.get(), "c");
  child->getOrCreateContent()->append("AAECAwQFBgc=");
  TreeNode* external = TreeNode::createChild(child, "e");
  external->addAttribute("src", "ext");
  external->getOrCreateContent()->append("1");
  TreeNode* outOfRange = TreeNode::createChild(child, "e");
  outOfRange->addAttribute("src", "ext");
  outOfRange->getOrCreateContent()->append("7");

  ExtPtrArray table;
  table.setOwnsObjects(true);
  // An empty buffer fills index 0, so that the index "1" picks the entry with text.
  table.appendPtr(new DataBuffer());
  DataBuffer* entry = new DataBuffer();
  entry->appendStr("TABLE");
  table.appendPtr(entry);

  DataBuffer out;
  root->appendDecodedContents(out, &table);
  const uint8_t expected[] = {0, 1, 2, 0, 1, 2, 3, 4, 5, 6, 7, 'T', 'A', 'B', 'L', 'E'};
  EXPECT_TRUE(out.equalsBytes(expected, sizeof expected));

  // Without a table the short contents are base64 too: "1" and "7" decode to nothing.
  DataBuffer withoutTable;
  root->appendDecodedContents(withoutTable, nullptr);
  EXPECT_TRUE(withoutTable.equalsBytes(expected, 11));
}

TEST(TreeNodeDocument, EncodingStandaloneAndTexts) {
  Tree root(TreeNode::createRoot("r"));
  StringBuffer value;
  bool present = true;
  root->getEncoding(value, present);
  EXPECT_FALSE(present);
  root->setEncoding("iso-8859-1");
  root->setEncoding("utf-8");
  TreeInfo* document = root->getTreeInfo();
  ASSERT_NE(document->prolog, nullptr);
  // The two attributes are version and encoding: the second setEncoding replaced the first value,
  // unlike addAttribute, which would have kept both.
  EXPECT_EQ(document->prolog->getAttributes()->getNumAttributes(), 2);
  root->getEncoding(value, present);
  EXPECT_TRUE(present);
  EXPECT_STREQ(value.getString(), "utf-8");
  EXPECT_EQ(valueOf(*document->prolog, "version"), "1.0");
  root->getStandalone(value, present);
  EXPECT_FALSE(present);

  root->setDocTypeText("<!DOCTYPE r>");
  ASSERT_NE(document->docTypeText, nullptr);
  root->setDocTypeText("");
  // Empty text removes the buffer altogether, so null is the sign that there is no document type.
  EXPECT_EQ(document->docTypeText, nullptr);
  root->setExtraPiText("<?pi?>");
  EXPECT_STREQ(document->extraPiText->getString(), "<?pi?>");
}

// Counts its own destruction, to show what a tree deletion took with it.
class CountedNode : public TreeNode {
 public:
  CountedNode(const char* tag, int& deleted) : TreeNode(tag, nullptr), deleted_(deleted) {}
  // Counts only if deletion through a TreeNode pointer reaches this class, which the virtual
  // destructor ensures. The counter is held by reference and must outlive the node.
  ~CountedNode() override { ++deleted_; }

 private:
  int& deleted_;
};

TEST(TreeNodeDocument, DeletingAnyNodesTreeDeletesRootPrologAndStylesheets) {
  int deleted = 0;
  // Not held in a Tree, because the child's deleteTree call below already frees the root.
  TreeNode* root = TreeNode::createRoot("r");
  TreeNode* child = TreeNode::createChild(root, "c");
  root->getTreeInfo()->prolog = new CountedNode("xml", deleted);
  TreeNode* sheet = new CountedNode("xml-stylesheet", deleted);
  sheet->addAttribute("href", "s.css");
  ASSERT_TRUE(root->getTreeInfo()->stylesheets.appendPtr(sheet));
  ASSERT_EQ(root->getChild(0), child);
  // The document's parts go with the root, which owns them; the sanitizers'
  // leak check judges the root and the child themselves.
  child->deleteTree();
  // The prolog and the stylesheet make two; root and child are plain nodes and do not count
  // themselves.
  EXPECT_EQ(deleted, 2);
}

TEST(MkQueue, FirstInFirstOut) {
  _mkQueue queue;
  EXPECT_FALSE(queue.hasObjects());
  EXPECT_EQ(queue.pop(), nullptr);
  StringBuffer a("a");
  StringBuffer b("b");
  StringBuffer c("c");
  queue.push(&a);
  queue.push(&b);
  EXPECT_EQ(queue.pop(), &a);
  queue.push(&c);
  // The queue holds b and c at this point, so dropping the first leaves c for the next pop.
  queue.dropFirst();
  EXPECT_EQ(queue.pop(), &c);
  EXPECT_FALSE(queue.hasObjects());
  // One entry stays behind. It is a local declared after the queue and thus destroyed before it,
  // so the queue's destructor must neither delete nor read what it still holds.
  queue.push(&a);
}

// Moved pointers go behind what the destination already has, and the source ends up empty. The
// objects are locals, so deleting one during the transfer or with an array would be an error.
TEST(TransferPointers, MovesInOrderWithoutDeleting) {
  ExtPtrArray source;
  ExtPtrArray destination;
  StringBuffer a("a");
  StringBuffer b("b");
  StringBuffer c("c");
  destination.appendPtr(&a);
  source.appendPtr(&b);
  source.appendPtr(&c);
  transferPointers(source, destination);
  EXPECT_EQ(source.getSize(), 0);
  ASSERT_EQ(destination.getSize(), 3);
  EXPECT_EQ(destination.elementAt(1), &b);
  EXPECT_EQ(destination.elementAt(2), &c);
}

}  // namespace
