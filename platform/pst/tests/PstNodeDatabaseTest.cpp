/*
 * Writes nodes to real store files and checks them after reopening, so that what is compared has
 * come from disk. Content is generated from a few numbers, which lets a test build the expected
 * tree anew. Some tests watch the file's size to see that freed space and unchanged blocks are
 * used again. The last ones compare or patch raw bytes, to show that an uncommitted store leaves
 * the old file alone and that damage is reported on opening or reading.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstNodeDatabase.h"
#include "platform/pst/tests/PstFileAudit.h"
#include "platform/pst/tests/PstTestFiles.h"

namespace {

// Same arguments give the same content. A byte is seed + 7 * chunk + position, cut to eight bits:
// with seed 1, byte 2 of chunk 1 is 10. Subnode ids run 0x3F, 0x5F, 0x7F and so on. Children get
// two subnodes of their own while depth is above 0, so 5 subnodes at depth 2 make three levels of
// 5, 10 and 20.
PstNodeContent contentOf(size_t chunks, size_t chunkSize, size_t subnodes, int depth, uint8_t seed) {
  PstNodeContent content;
  for (size_t i = 0; i < chunks; ++i) {
    content.chunks.emplace_back(chunkSize);
    for (size_t j = 0; j < chunkSize; ++j) content.chunks.back()[j] = static_cast<uint8_t>(seed + i * 7 + j);
  }
  for (size_t i = 0; i < subnodes; ++i)
    content.subnodes.push_back({static_cast<uint32_t>((i + 1) << 5 | 0x1F),
                                contentOf(1 + i % 3, 100 + i, depth > 0 ? 2 : 0, depth - 1, static_cast<uint8_t>(i))});
  return content;
}

// Subnodes are matched by id, so their order may differ, and the equal count rules out extras. A
// failed ASSERT leaves just the current call, so the other subnodes are still compared.
void expectSameContent(const PstNodeContent& expected, const PstNodeContent& actual) {
  ASSERT_EQ(actual.chunks, expected.chunks);
  ASSERT_EQ(actual.subnodes.size(), expected.subnodes.size());
  for (const PstSubnode& want : expected.subnodes) {
    const PstSubnode* got = actual.findSubnode(want.id);
    ASSERT_NE(got, nullptr);
    expectSameContent(want.content, got->content);
  }
}

struct NodeCase {
  const char* name;
  size_t chunks;
  size_t chunkSize;
  size_t subnodes;
  int depth;
};

// One block, a one-level data tree, a two-level one, and subnode trees of one and two levels, nested.
const NodeCase kNodeCases[] = {
    {"empty block", 1, 0, 0, 0},  {"one block", 1, 8176, 0, 0},
    {"data tree", 3, 5000, 0, 0}, {"two-level data tree", 1100, 8176, 0, 0},
    {"subnodes", 2, 300, 5, 2},   {"two-level subnode tree", 1, 10, 400, 0},
};

TEST(PstNodeDatabase, NodesRoundTripThroughTheFile) {
  std::string path = testPath("nodes.pst");
  uint32_t id = pst::makeNodeId(pst::kNodeNormalMessage, 100);
  {
    PstNodeDatabase database;
    ASSERT_TRUE(database.create(path)) << database.error();
    // Ids go up by one from case to case, and the reading loop below repeats the sequence, so both
    // must walk the cases in the same order.
    for (const NodeCase& c : kNodeCases)
      ASSERT_TRUE(database.putNode(id++, 0x8022, contentOf(c.chunks, c.chunkSize, c.subnodes, c.depth, 1))) << c.name;
    ASSERT_TRUE(database.commit()) << database.error();
  }

  PstNodeDatabase reopened;
  ASSERT_TRUE(reopened.open(path)) << reopened.error();
  id = pst::makeNodeId(pst::kNodeNormalMessage, 100);
  for (const NodeCase& c : kNodeCases) {
    SCOPED_TRACE(c.name);
    PstNodeContent read;
    ASSERT_TRUE(reopened.readNode(id, read)) << reopened.error();
    EXPECT_EQ(reopened.parentOf(id++), 0x8022u);
    expectSameContent(contentOf(c.chunks, c.chunkSize, c.subnodes, c.depth, 1), read);
  }
}

TEST(PstNodeDatabase, ReplacedNodeKeepsTheOthers) {
  std::string path = testPath("replace.pst");
  {
    PstNodeDatabase database;
    ASSERT_TRUE(database.create(path));
    ASSERT_TRUE(database.putNode(0x8024, 0, contentOf(2, 9000, 3, 1, 1)));
    ASSERT_TRUE(database.putNode(0x8044, 0, contentOf(1, 50, 0, 0, 2)));
    ASSERT_TRUE(database.commit());
  }
  {
    PstNodeDatabase second;
    ASSERT_TRUE(second.open(path)) << second.error();
    ASSERT_TRUE(second.putNode(0x8024, 0, contentOf(1, 70, 1, 0, 3)));
    ASSERT_TRUE(second.commit()) << second.error();
  }

  PstNodeDatabase third;
  ASSERT_TRUE(third.open(path)) << third.error();
  PstNodeContent replaced, kept;
  ASSERT_TRUE(third.readNode(0x8024, replaced));
  ASSERT_TRUE(third.readNode(0x8044, kept));
  expectSameContent(contentOf(1, 70, 1, 0, 3), replaced);
  expectSameContent(contentOf(1, 50, 0, 0, 2), kept);
  // A node that was not stored must fail to read instead of coming back empty.
  EXPECT_FALSE(third.readNode(0x8064, kept));
}

// Space of replaced blocks and of old trees is taken again once a later header no
// longer points to it, within a session and after reopening alike.
TEST(PstNodeDatabase, RepeatedCommitsReuseFreedSpace) {
  std::string path = testPath("reuse.pst");
  auto database = std::make_unique<PstNodeDatabase>();
  ASSERT_TRUE(database->create(path));
  for (uint32_t i = 0; i < 300; ++i)
    ASSERT_TRUE(database->putNode(pst::makeNodeId(pst::kNodeNormalMessage, 100 + i), 0, contentOf(1, 500, 1, 0, 1)));
  ASSERT_TRUE(database->commit());
  std::vector<uintmax_t> sizes;
  for (int round = 0; round < 20; ++round) {
    // Odd rounds start from a reopened file, even ones go on with the database already open, so
    // reuse is tested both ways.
    if (round % 2 == 1) {
      database.reset();
      database = std::make_unique<PstNodeDatabase>();
      ASSERT_TRUE(database->open(path)) << database->error();
    }
    uint32_t id = pst::makeNodeId(pst::kNodeNormalMessage, 100);
    ASSERT_TRUE(database->putNode(id, 0, contentOf(2, 6000, 2, 1, static_cast<uint8_t>(round))));
    ASSERT_TRUE(database->commit()) << database->error();
    sizes.push_back(std::filesystem::file_size(path));
  }
  // Space that the header on disk still points to can't be taken yet, so the first rounds may
  // enlarge the file. After the third, contents of the same size must fit into what earlier rounds
  // gave up.
  EXPECT_EQ(sizes.back(), sizes[2]) << "the file grew from " << sizes[2] << " to " << sizes.back();
  database.reset();

  PstNodeDatabase reopened;
  ASSERT_TRUE(reopened.open(path)) << reopened.error();
  for (uint32_t i = 0; i < 300; ++i) {
    PstNodeContent read;
    ASSERT_TRUE(reopened.readNode(pst::makeNodeId(pst::kNodeNormalMessage, 100 + i), read)) << reopened.error();
    // Seed 19 is that of the last round. The other 299 nodes were written once and must have
    // survived the reuse of space around them.
    expectSameContent(i == 0 ? contentOf(2, 6000, 2, 1, 19) : contentOf(1, 500, 1, 0, 1), read);
  }
}

struct GrownNode {
  const char* name;
  size_t chunks;
  // The chunk changed, and how many blocks the rewrite may add when told what changed.
  size_t changedChunk;
  size_t maxNewBlocks;
};

// A node of one data tree level, and one of two whose earlier branches are kept whole.
const GrownNode kGrownNodes[] = {
    {"one tree level", 300, 150, 20},
    {"two tree levels", 2100, 2050, 3},
};

// Rewriting a large node that grew at its end writes the changed and added blocks,
// not the whole node again, and reads back as the new content; alike when the caller
// says which chunks changed and when the old blocks are read to compare. A subnode
// the caller does not name is kept as it was.
TEST(PstNodeDatabase, RewrittenNodeKeepsItsUnchangedBlocks) {
  for (const GrownNode& grown : kGrownNodes) {
    for (int round = 0; round < 4; ++round) {
      // The four rounds pair both encryption settings with both ways of rewriting: odd rounds
      // permute, and from round 2 on the list of changes is passed along.
      uint8_t encryption = round % 2 ? pst::kEncryptionPermute : pst::kEncryptionNone;
      bool held = round >= 2;
      SCOPED_TRACE(std::string(grown.name) + ", round " + std::to_string(round));
      std::string path = testPath("grown.pst");
      uint32_t id = pst::makeNodeId(pst::kNodeContentsTable, 7);
      PstNodeContent content = contentOf(grown.chunks, pst::kMaxBlockData, 0, 0, 1);
      content.subnodes.push_back({0x3F, contentOf(300, pst::kMaxBlockData, 0, 0, 2)});
      content.subnodes.push_back({0x5F, contentOf(2, pst::kMaxBlockData, 0, 0, 3)});
      {
        PstNodeDatabase database;
        ASSERT_TRUE(database.create(path, encryption));
        ASSERT_TRUE(database.putNode(id, 0, content));
        ASSERT_TRUE(database.commit()) << database.error();
      }
      uintmax_t before = std::filesystem::file_size(path);
      // One bit flips in an old chunk, a 40-byte chunk is added, and the last chunk of subnode
      // 0x3F changes. The list below must name just these: in the first case chunks 150 and 300,
      // and 299 in the subnode.
      content.chunks[grown.changedChunk][9] ^= 1;
      content.chunks.push_back(PstBytes(40, 3));
      content.subnodes[0].content.chunks.back()[0] ^= 1;
      PstNodeChanges changes{{grown.changedChunk, grown.chunks}, {{0x3F, {299}}}};
      {
        PstNodeDatabase database;
        ASSERT_TRUE(database.open(path)) << database.error();
        ASSERT_TRUE(database.putNode(id, 0, content, held ? &changes : nullptr));
        // Read before the commit: the open database must already give the new content.
        PstNodeContent read;
        ASSERT_TRUE(database.readNode(id, read)) << database.error();
        expectSameContent(content, read);
        ASSERT_TRUE(database.commit()) << database.error();
      }
      // Writing the node whole would add over 300 blocks, or over 2100 in the larger case, far
      // above these bounds. Without the list the bound is 20 blocks in both cases.
      EXPECT_LT(std::filesystem::file_size(path) - before, (held ? grown.maxNewBlocks : 20) * pst::kMaxBlockData);

      PstNodeDatabase reopened;
      ASSERT_TRUE(reopened.open(path)) << reopened.error();
      PstNodeContent read;
      ASSERT_TRUE(reopened.readNode(id, read)) << reopened.error();
      expectSameContent(content, read);
      EXPECT_EQ(auditStoreFile(path), "");
    }
  }
}

PstBytes readFile(const std::string& path);

// A new store made over an old one replaces it only when it is first committed.
TEST(PstNodeDatabase, NewStoreReplacesOldOnlyAtCommit) {
  std::string path = testPath("replaced.pst");
  {
    PstNodeDatabase old;
    ASSERT_TRUE(old.create(path));
    ASSERT_TRUE(old.putNode(0x8024, 0, contentOf(1, 77, 0, 0, 7)));
    ASSERT_TRUE(old.commit());
  }
  const PstBytes before = readFile(path);
  {
    // Goes out of scope without a commit. The bytes compared afterwards show that neither create
    // nor putNode changed the old file.
    PstNodeDatabase abandoned;
    ASSERT_TRUE(abandoned.create(path));
    ASSERT_TRUE(abandoned.putNode(0x8044, 0, contentOf(1, 88, 0, 0, 8)));
  }
  EXPECT_EQ(readFile(path), before);

  {
    PstNodeDatabase replacing;
    ASSERT_TRUE(replacing.create(path));
    ASSERT_TRUE(replacing.putNode(0x8044, 0, contentOf(1, 88, 0, 0, 8)));
    ASSERT_TRUE(replacing.commit()) << replacing.error();
    // A second commit in the same session has to reach the file that the first one put in place.
    ASSERT_TRUE(replacing.putNode(0x8064, 0, contentOf(1, 99, 0, 0, 9)));
    ASSERT_TRUE(replacing.commit()) << replacing.error();
  }

  PstNodeDatabase reopened;
  ASSERT_TRUE(reopened.open(path)) << reopened.error();
  PstNodeContent content;
  EXPECT_FALSE(reopened.readNode(0x8024, content));
  ASSERT_TRUE(reopened.readNode(0x8064, content)) << reopened.error();
  expectSameContent(contentOf(1, 99, 0, 0, 9), content);
}

PstBytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return PstBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const PstBytes& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Recomputes the header checksums, so that only the change under test is wrong.
void resealHeader(PstBytes& bytes) {
  // The first sum covers bytes 8 to 478, the second 8 to 523, ending just before its own field at
  // 0x20C. Neither covers the first sum's field at 4, so their order is free.
  setLittle(bytes.data() + 4, pstCrc(bytes.data() + 8, 471), 4);
  setLittle(bytes.data() + 0x20C, pstCrc(bytes.data() + 8, 516), 4);
}

// Points every entry of a branch page at the first entry's child, as a tree that
// revisits pages (and so may take forever to walk) would.
void shareFirstChild(PstBytes& bytes, uint64_t offset) {
  // Byte 488 holds the entry count, and entries take 24 bytes. An entry keeps its first eight
  // bytes and gets the 16 after them from entry 0: for entry 1, bytes 8 to 23 go to 32 to 47. The
  // page checksum is renewed so that it can't be what gives the damage away.
  uint8_t* page = bytes.data() + offset;
  for (int i = 1; i < page[488]; ++i) std::copy(page + 8, page + 24, page + 24 * i + 8);
  setLittle(page + 500, pstCrc(page, 496), 4);
}

struct DamageCase {
  const char* name;
  std::function<void(PstBytes&)> damage;
  const char* error;
};

TEST(PstNodeDatabase, OpenRefusesDamagedFiles) {
  std::string good = testPath("good.pst");
  PstNodeDatabase database;
  ASSERT_TRUE(database.create(good));
  // Forty nodes are meant to give the tree a second level. The level byte checked below must be 1,
  // as one case rewrites the entries of a branch page.
  for (uint32_t i = 0; i < 40; ++i)
    ASSERT_TRUE(database.putNode(pst::makeNodeId(pst::kNodeNormalMessage, 100 + i), 0, contentOf(1, 100, 0, 0, 1)));
  ASSERT_TRUE(database.commit());
  const PstBytes original = readFile(good);
  ASSERT_EQ(original[getLittle(original.data() + 0xB4 + 44, 8) + 491], 1) << "the node tree needs a branch level";
  uint64_t nodeTreeOffset = getLittle(original.data() + 0xB4 + 44, 8);

  const DamageCase cases[] = {
      {"not a store", [](PstBytes& b) { b.assign(4096, 'x'); }, "not a personal store file"},
      {"cut inside the header", [](PstBytes& b) { b.resize(100); }, "not a personal store file"},
      {"header checksum", [](PstBytes& b) { b[0x30] ^= 1; }, "header is damaged"},
      {"ANSI store",
       [](PstBytes& b) {
         // Resealed, since a wrong checksum would be reported as a damaged header and not as the
         // wrong kind of store.
         b[10] = 14;
         resealHeader(b);
       },
       "not a Unicode store"},
      {"cyclic cipher",
       [](PstBytes& b) {
         // Offset 0x201 lies beyond the first checksum's range but within the second's.
         b[0x201] = 2;
         resealHeader(b);
       },
       "cipher"},
      {"node tree page", [&](PstBytes& b) { b[nodeTreeOffset + 3] ^= 0x40; }, "index trees is damaged"},
      {"cut before the trees", [&](PstBytes& b) { b.resize(nodeTreeOffset); }, "index trees is damaged"},
      {"index pages visited twice", [&](PstBytes& b) { shareFirstChild(b, nodeTreeOffset); }, "index trees is damaged"},
      {"allocation map", [](PstBytes& b) { b[0x4400 + 496] = 0; }, "allocation map"},
  };
  for (const DamageCase& c : cases) {
    PstBytes bytes = original;
    c.damage(bytes);
    std::string path = testPath("damaged.pst");
    writeFile(path, bytes);
    PstNodeDatabase damaged;
    EXPECT_FALSE(damaged.open(path)) << c.name;
    EXPECT_NE(damaged.error().find(c.error), std::string::npos) << c.name << ": " << damaged.error();
  }
}

TEST(PstNodeDatabase, DamagedBlockIsReportedNotReturned) {
  std::string path = testPath("block.pst");
  {
    PstNodeDatabase database;
    ASSERT_TRUE(database.create(path));
    ASSERT_TRUE(database.putNode(0x8024, 0, contentOf(1, 3000, 0, 0, 5)));
    ASSERT_TRUE(database.commit());
  }
  PstBytes bytes = readFile(path);
  // The one data block is the first thing after the first map pages.
  bytes[0x4800 + 10] ^= 0xFF;
  writeFile(path, bytes);

  PstNodeDatabase damaged;
  // Opening succeeds, for the damage is in a node's data and shows when that node is read.
  ASSERT_TRUE(damaged.open(path)) << damaged.error();
  PstNodeContent content;
  EXPECT_FALSE(damaged.readNode(0x8024, content));
  EXPECT_NE(damaged.error().find("damaged"), std::string::npos) << damaged.error();
}

}  // namespace
