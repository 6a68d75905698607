/*
 * Tests synchronisation between a vault and disk folders called peers. It starts with the pure
 * comparison that turns vault, disk and last-state listings into a plan, then runs whole
 * synchronisations through SyncFixture. That fixture lays out both sides, adds peers, writes
 * states and reports each side, the run's lines and its results. Further tests pin the byte forms
 * of the state and peer-list files and the refusal of unsafe peers and damaged files. The rest
 * cover links, cancelling, unloading, edits made during a run, index repair and the pending-bodies
 * list an interrupted run leaves. Listings use entries like "name=content@seconds" and "folder/",
 * sorted before comparing.
 */
#include "atomicfilewriter.h"
#include "filefixture.h"
#include "fileutils.h"
#include "logcapture.h"
#include "pendingbodies.h"
#include "syncfixture.h"
#include "synccomparison.h"
#include "sealedsyncstate.h"
#include "syncpeermarker.h"
#include "syncstatefile.h"
#include "tavcryptofile.h"
#include "tavfile.h"
#include "tavindexrepair.h"
#include "tavsync.h"
#include "tavvault.h"
#include "unprivilegedrun.h"
#include "utils.h"

#include <QtConcurrent>
#include <QtTest>

#include <thread>

namespace {

// The empty list, used in rows where nothing is expected.
const QStringList none;

// Sorts a copy, so the caller's list stays unchanged.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Qt's data-stream form of a string, written out by hand.
QByteArray streamString(const QString &text)
{
    // A null string is the all-ones length alone. Otherwise the length is four big-endian bytes of
    // two per UTF-16 unit, so "h" gives 00 00 00 02 00 68.
    if (text.isNull())
        return QByteArray::fromHex("ffffffff");
    QByteArray bytes;
    const quint32 length = quint32(text.size() * 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((length >> shift) & 0xff));
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile in(path);
    // A marker text in place of empty bytes keeps a missing file from matching an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// Matches by prefix, so rows can give only the start of a line.
bool hasLine(const QStringList &lines, const QString &start)
{
    for (const QString &l : lines) {
        if (l.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

// Each test builds its own SyncFixture, so files don't carry over. The mount-info path and the
// protected folders are static switches, and each test that sets them resets them itself.
class TestTavSync : public QObject
{
    Q_OBJECT

private slots:
    void comparison_data();
    void comparison();
    void scenarios_data();
    void scenarios();
    void fatTimes();
    void linksAreNeverFollowedByDeletions();
    void decryptionFailureKeepsTargetAndState();
    void cancelStopsBeforeTheNextChange();
    void unloadStopsTheRunAndKeepsTheIndex();
    void notLoadedVaultIsNotSynchronised();
    void guiCallerNeverWaitsForTheLock();
    void savesDoNotGrowWithChanges();
    void peersOfThisHostAndOthers();
    void missingDiskFolderEndsTheRun();
    void stateFileGoldenBytes();
    void syncListGoldenBytes();
    void peerList_data();
    void peerList();
    void damagedReadersRefuse_data();
    void damagedReadersRefuse();
    void refusedDiskFolders();
    void refusedPeersInTheListAreNotRun();
    void peerFolderGoneOrReplacedDuringARun_data();
    void peerFolderGoneOrReplacedDuringARun();
    void unreadableFoldersAreUnknown_data();
    void unreadableFoldersAreUnknown();
    void linksInThePeerAreSkipped();
    void stateNamesOnlyWhatTheRunRecorded_data();
    void stateNamesOnlyWhatTheRunRecorded();
    void fileSavedDuringTheRunIsKept();
    void repairedIndexStartsAFirstSynchronization();
    void repairThatChangedNothingKeepsTheStates();
    void killedRunLeavesNoBodies();
    void concurrentListChangesAllLand();
    void uuidToSyncFileName();
};

// The comparison alone, row by row: vault, disk (path:d or path@t), state.
void TestTavSync::comparison_data()
{
    QTest::addColumn<QStringList>("vault");
    QTest::addColumn<QStringList>("disk");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<bool>("coarse");
    QTest::addColumn<QStringList>("expected"); // "set key"

    QTest::newRow("vault older") << QStringList{"a@1"} << QStringList{"a@2"} << QStringList{"a"} << false
                                 << QStringList{"toVault a"};
    QTest::newRow("disk older") << QStringList{"a@3"} << QStringList{"a@2"} << none << false
                                << QStringList{"toDisk a"};
    // Same second on both sides: nothing to do, whatever the contents.
    QTest::newRow("equal seconds") << QStringList{"a@2"} << QStringList{"a@2"} << none << false << none;
    // A folder and a file under one name are not copied over each other.
    QTest::newRow("folder against file") << QStringList{"a:d"} << QStringList{"a@2"} << none << false << none;
    // "a" is known to the state and is gone from the disk, so it is deleted from the vault. "k"
    // keeps the disk side non-empty, so the empty-side guard does not trip.
    QTest::newRow("vault only, known") << QStringList{"a@1", "k@1"} << QStringList{"k@1"} << QStringList{"a", "k"}
                                       << false << QStringList{"delFromVault a"};
    QTest::newRow("vault only, new") << QStringList{"a@1"} << none << none << false << QStringList{"toDisk a"};
    QTest::newRow("disk only, known") << QStringList{"k@1"} << QStringList{"a@1", "k@1"} << QStringList{"a", "k"}
                                      << false << QStringList{"delFromDisk a"};
    QTest::newRow("disk only, new") << none << QStringList{"a@1"} << none << false << QStringList{"toVault a"};
    // All three spellings fold to one key, so this is one item with equal times.
    QTest::newRow("case folded") << QStringList{"Report@1"} << QStringList{"report@1"} << QStringList{"REPORT"}
                                 << false << none;
    // With coarse times, 2 s apart counts as equal and 3 s as newer.
    QTest::newRow("coarse 2 s equal") << QStringList{"a@10"} << QStringList{"a@12"} << QStringList{"a"} << true
                                      << none;
    QTest::newRow("coarse 3 s newer") << QStringList{"a@10"} << QStringList{"a@13"} << QStringList{"a"} << true
                                      << QStringList{"toVault a"};
    QTest::newRow("fine 1 s newer") << QStringList{"a@10"} << QStringList{"a@11"} << QStringList{"a"} << false
                                    << QStringList{"toVault a"};
    // A side that is empty while the state names files holds back the whole plan, so no deletion
    // is planned from it.
    QTest::newRow("disk empty, state not") << QStringList{"a@1"} << none << QStringList{"a"} << false
                                           << QStringList{"guard disk"};
    QTest::newRow("vault empty, state not") << none << QStringList{"a@1"} << QStringList{"a"} << false
                                            << QStringList{"guard vault"};
    // The known item d/x is deleted, but d/new is new, so folder d is copied back to carry it.
    QTest::newRow("folder gone on disk, new item in it")
        << QStringList{"d:d", "d/x@1", "d/new@1", "k@1"} << QStringList{"k@1"} << QStringList{"d", "d/x", "k"}
        << false << QStringList{"delFromVault d/x", "toDisk d", "toDisk d/new"};
    QTest::newRow("folder gone in vault, new file in it")
        << QStringList{"k@1"} << QStringList{"d:d", "d/x@1", "d/new@1", "k@1"} << QStringList{"d", "d/x", "k"}
        << false << QStringList{"delFromDisk d/x", "toVault d", "toVault d/new"};
}

void TestTavSync::comparison()
{
    QFETCH(QStringList, vault);
    QFETCH(QStringList, disk);
    QFETCH(QStringList, state);
    QFETCH(bool, coarse);
    QFETCH(QStringList, expected);

    // "path:d" is a folder, "path@t" a file modified at 1000 + t seconds UTC, and folders get
    // 1000. Entries are keyed by keyOf(), so names that fold together land on one key.
    const auto mapOf = [](const QStringList &entries) {
        TAVFolderMap map;
        for (const QString &text : entries) {
            TAVFolderEntry e;
            e.isDir = text.endsWith(QLatin1String(":d"));
            e.path = e.isDir ? text.chopped(2) : text.section('@', 0, 0);
            e.modified = QDateTime::fromSecsSinceEpoch(1000 + (e.isDir ? 0 : text.section('@', 1).toInt()), Qt::UTC);
            map.insert(SyncComparison::keyOf(e.path), e);
        }
        return map;
    };
    const SyncPlan plan =
        SyncComparison::compare(mapOf(vault), mapOf(disk), SyncLastState::ofPaths(state), {}, coarse);
    QStringList got;
    // Lists each action as its set name and key, for example "toDisk a".
    const auto add = [&got](const char *name, const SyncActions &set) {
        for (auto it = set.cbegin(); it != set.cend(); ++it)
            got << QString::fromLatin1(name) + QLatin1Char(' ') + it.key();
    };
    add("toDisk", plan.toDisk);
    add("toVault", plan.toVault);
    add("delFromVault", plan.delFromVault);
    add("delFromDisk", plan.delFromDisk);
    if (plan.guard == SyncPlan::DiskSideEmpty)
        got << "guard disk";
    if (plan.guard == SyncPlan::VaultSideEmpty)
        got << "guard vault";
    QCOMPARE(sorted(got), sorted(expected));
    // total() counts every action but is 0 under a guard. In the "disk empty, state not" row the
    // expected list has one line, "guard disk", yet the total must be 0.
    QCOMPARE(plan.total(), uint(plan.guard ? 0 : expected.size()));
}

// Whole runs: lay out the vault, the disk and the state, scan, synchronise,
// and compare both sides, the state and a second scan.
void TestTavSync::scenarios_data()
{
    QTest::addColumn<QStringList>("vault");
    QTest::addColumn<QStringList>("disk");
    QTest::addColumn<QStringList>("state"); // "<none>": no state file
    QTest::addColumn<uint>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("vaultAfter");
    QTest::addColumn<QStringList>("diskAfter");
    QTest::addColumn<QStringList>("stateAfter");
    QTest::addColumn<QString>("line"); // a line the run must show, or empty

    const QStringList noState{"<none>"};
    QTest::newRow("first run both ways")
        << QStringList{"a.txt=A@10"} << QStringList{"b.txt=B@20"} << noState << 2u << 0
        << QStringList{"a.txt=A@10", "b.txt=B@20"} << QStringList{"a.txt=A@10", "b.txt=B@20"}
        << QStringList{"a.txt", "b.txt"} << "Copy /a.txt from vault to disk";
    QTest::newRow("newer on disk wins")
        << QStringList{"a=OLD@10"} << QStringList{"a=NEW@20"} << QStringList{"a"} << 1u << 0
        << QStringList{"a=NEW@20"} << QStringList{"a=NEW@20"} << QStringList{"a"} << "Copy";
    QTest::newRow("newer in vault wins")
        << QStringList{"a=NEW@30"} << QStringList{"a=OLD@20"} << QStringList{"a"} << 1u << 0
        << QStringList{"a=NEW@30"} << QStringList{"a=NEW@30"} << QStringList{"a"} << "Copy";
    // Same second, other content: nothing is copied, and each side keeps its own version.
    QTest::newRow("equal seconds, other content")
        << QStringList{"a=X@10"} << QStringList{"a=YY@10"} << QStringList{"a"} << 0u << 0 << QStringList{"a=X@10"}
        << QStringList{"a=YY@10"} << QStringList{"a"} << "Done";
    QTest::newRow("deleted on disk")
        << QStringList{"a=A", "b=B"} << QStringList{"b=B"} << QStringList{"a", "b"} << 1u << 0
        << QStringList{"b=B"} << QStringList{"b=B"} << QStringList{"b"} << "Delete from vault /a";
    QTest::newRow("deleted in vault")
        << QStringList{"b=B"} << QStringList{"a=A", "b=B"} << QStringList{"a", "b"} << 1u << 0
        << QStringList{"b=B"} << QStringList{"b=B"} << QStringList{"b"} << "Delete from disk";
    QTest::newRow("folder deleted on disk")
        << QStringList{"d/", "d/x=X", "k=K"} << QStringList{"k=K"} << QStringList{"d", "d/x", "k"} << 2u << 0
        << QStringList{"k=K"} << QStringList{"k=K"} << QStringList{"k"} << "Delete from vault /d";
    QTest::newRow("folder deleted in vault")
        << QStringList{"k=K"} << QStringList{"d/", "d/x=X", "k=K"} << QStringList{"d", "d/x", "k"} << 2u << 0
        << QStringList{"k=K"} << QStringList{"k=K"} << QStringList{"k"} << "Delete from disk";
    QTest::newRow("folder deleted in vault keeps a new disk file")
        << QStringList{"k=K"} << QStringList{"d/", "d/x=X", "d/new=N", "k=K"} << QStringList{"d", "d/x", "k"} << 3u
        << 0 << QStringList{"d/", "d/new=N", "k=K"} << QStringList{"d/", "d/new=N", "k=K"}
        << QStringList{"d", "d/new", "k"} << "Delete from disk";
    QTest::newRow("folder deleted on disk keeps a new vault file")
        << QStringList{"d/", "d/x=X", "d/new=N", "k=K"} << QStringList{"k=K"} << QStringList{"d", "d/x", "k"} << 3u
        << 0 << QStringList{"d/", "d/new=N", "k=K"} << QStringList{"d/", "d/new=N", "k=K"}
        << QStringList{"d", "d/new", "k"} << "Delete from vault /d/x";
    // Neither is copied over the other, and the run says so; the state
    // learns nothing of the path, so the one left when the other goes is
    // copied, never deleted.
    QTest::newRow("folder against file")
        << QStringList{"p/"} << QStringList{"p=P"} << noState << 0u << 1 << QStringList{"p/"} << QStringList{"p=P"}
        << none << "Skipped: p (a folder in the vault, a file on the disk)";
    QTest::newRow("file against folder, known")
        << QStringList{"report=R", "k=K"} << QStringList{"report/", "report/x=X", "k=K"}
        << QStringList{"report", "k"} << 0u << 1 << QStringList{"report=R", "k=K"}
        << QStringList{"report/", "report/x=X", "k=K"} << QStringList{"k", "report"}
        << "Skipped: report (a file in the vault, a folder on the disk)";
    QTest::newRow("hidden entries take no part")
        << QStringList{"k=K"} << QStringList{".h=H", ".dir/x=X", "k=K"} << noState << 0u << 0 << QStringList{"k=K"}
        << QStringList{".dir/", ".dir/x=X", ".h=H", "k=K"} << QStringList{"k"} << "Done";
    // A time after the last run listed the disk, before now.
    const QString edited = QStringLiteral("@100000000");
    QTest::newRow("hidden vault items stay in the vault only")
        << QStringList{".d.txt=H", ".h/", ".h/x=X", "k=K"} << QStringList{"k=K"} << QStringList{"k"} << 0u << 0
        << QStringList{".d.txt=H", ".h/", ".h/x=X", "k=K"} << QStringList{"k=K"} << QStringList{"k"} << "Done";
    QTest::newRow("edited on disk, deleted in vault")
        << QStringList{"k=K"} << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"a", "k"} << 1u << 0
        << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"a", "k"}
        << "Copy";
    QTest::newRow("edited in vault, deleted on disk")
        << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"k=K"} << QStringList{"a", "k"} << 1u << 0
        << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"a=EDIT" + edited, "k=K"} << QStringList{"a", "k"}
        << "Copy /a from vault to disk";
    // With the disk folder empty but the state naming both files, nothing is deleted from the
    // vault, and the run ends with errors.
    QTest::newRow("empty disk folder, state not")
        << QStringList{"a=A", "b=B"} << none << QStringList{"a", "b"} << 0u << 1 << QStringList{"a=A", "b=B"} << none
        << QStringList{"a", "b"} << "The disk folder";
    QTest::newRow("empty vault folder, state not")
        << none << QStringList{"a=A"} << QStringList{"a"} << 0u << 1 << none << QStringList{"a=A"}
        << QStringList{"a"} << "The vault folder";
    // A name differing only in case is the same key with equal times, so nothing moves and each
    // side keeps its spelling.
    QTest::newRow("case-only rename on disk")
        << QStringList{"Report.txt=R@10"} << QStringList{"report.txt=R@10"} << QStringList{"Report.txt"} << 0u << 0
        << QStringList{"Report.txt=R@10"} << QStringList{"report.txt=R@10"} << QStringList{"Report.txt"} << "Done";
    // The folder keeps its vault spelling, and the new disk file b is copied into "Docs".
    QTest::newRow("case-only rename of a folder")
        << QStringList{"Docs/", "Docs/a=A"} << QStringList{"docs/", "docs/a=A", "docs/b=B"}
        << QStringList{"Docs", "Docs/a"} << 1u << 0 << QStringList{"Docs/", "Docs/a=A", "Docs/b=B"}
        << QStringList{"docs/", "docs/a=A", "docs/b=B"} << QStringList{"Docs", "Docs/a", "Docs/b"} << "Copy";
    // Two disk names fold to the vault's one key; both are skipped and the vault file is left
    // alone.
    QTest::newRow("names folding to one key are skipped")
        << QStringList{"a.txt=V@5", "k=K"} << QStringList{"A.txt=1", "a.txt=2", "k=K"} << QStringList{"a.txt", "k"}
        << 0u << 1 << QStringList{"a.txt=V@5", "k=K"} << QStringList{"A.txt=1", "a.txt=2", "k=K"}
        << QStringList{"a.txt", "k"} << "Skipped: A.txt, a.txt";
    // One name rule for Add, Extract and synchronisation, both ways.
    QTest::newRow("a name the vault refuses is skipped alone")
        << QStringList{"k=K"} << QStringList{"bad|name=X", "ok=Y", "k=K"} << QStringList{"k"} << 1u << 1
        << QStringList{"k=K", "ok=Y"} << QStringList{"bad|name=X", "k=K", "ok=Y"} << QStringList{"k", "ok"}
        << "Skipped: bad|name (a name with characters that are not allowed on all platforms)";
    QTest::newRow("a backslash does not come in")
        << QStringList{"k=K"} << QStringList{"back\\slash=X", "k=K"} << QStringList{"k"} << 0u << 1
        << QStringList{"k=K"} << QStringList{"back\\slash=X", "k=K"} << QStringList{"k"}
        << "Skipped: back\\slash (a name with";
    QTest::newRow("nor goes out")
        << QStringList{"v\\w=V", "k=K"} << QStringList{"k=K"} << QStringList{"k"} << 1u << 1
        << QStringList{"k=K", "v\\w=V"} << QStringList{"k=K"} << QStringList{"k"}
        << "The name holds characters that are not allowed on all platforms.";
}

void TestTavSync::scenarios()
{
    QFETCH(QStringList, vault);
    QFETCH(QStringList, disk);
    QFETCH(QStringList, state);
    QFETCH(uint, count);
    QFETCH(int, result);
    QFETCH(QStringList, vaultAfter);
    QFETCH(QStringList, diskAfter);
    QFETCH(QStringList, stateAfter);
    QFETCH(QString, line);

    SyncFixture f;
    f.layVault(vault);
    f.layDisk(disk);
    const QUuid peer = f.addPeer();
    // Only rows with a state get one written; the others start as a first run.
    if (state != QStringList{"<none>"})
        f.setState(peer, state);
    // Kept to check, after the run, that a held-back run left the state file untouched.
    const QByteArray stateBefore = fileBytes(TAVSync::stateFilePath(f.vault(), peer));

    // scan() gives one count of pending actions per peer.
    QCOMPARE(f.scan(), QList<uint>{count});
    QCOMPARE(f.sync(), result);
    QCOMPARE(f.vaultSide(), sorted(vaultAfter));
    QCOMPARE(f.diskSide(), sorted(diskAfter));
    QCOMPARE(f.state(peer), sorted(stateAfter));
    if (!line.isEmpty())
        QVERIFY2(hasLine(f.lines(), line), qPrintable(f.lines().join('\n')));
    // One result, once.
    QCOMPARE(f.syncDone() + f.syncFailed(), 1);
    QCOMPARE(f.syncDone(), result == 0 ? 1 : 0);
    // A clean run leaves a second scan with nothing pending.
    if (result == 0) {
        QCOMPARE(f.lines().last(), QStringLiteral("Done"));
        // Converged: nothing waits any more.
        QCOMPARE(f.scan(), QList<uint>{0});
    } else {
        QCOMPARE(f.lines().last(), QStringLiteral("Synchronization finished with errors: see the lines above."));
    }
    // When an empty side held back the run, the state file stays the same byte for byte.
    if (f.lines().join('\n').contains("is empty, but held"))
        QCOMPARE(fileBytes(TAVSync::stateFilePath(f.vault(), peer)), stateBefore);

    // The index on the disk holds what the tree holds.
    const QStringList inMemory = f.vaultSide();
    // Unloading and loading again proves the index file was saved with the tree that is in memory.
    f.vault()->unload();
    QCOMPARE(f.vault()->load(), 0);
    QCOMPARE(f.vaultSide(), inMemory);
}

void TestTavSync::fatTimes()
{
    // Times one second apart: equal on FAT, newer elsewhere.
    for (const bool fat : {true, false}) {
        SyncFixture f;
        f.layVault({"a=X@10"});
        f.layDisk({"a=Y@11"});
        const QUuid peer = f.addPeer();
        f.setState(peer, {"a"});
        // A mount table with the root on ext4 and the disk folder mounted as the chosen type.
        // Through setMountInfoPath(), hasCoarseTimes() reads this table.
        const QString table = f.path("mountinfo");
        QFile out(table);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("20 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
        out.write(QStringLiteral("36 20 8:17 / %1 rw - %2 /dev/sdb1 rw\n")
                      .arg(f.diskFolder(), fat ? "exfat" : "ext4")
                      .toUtf8());
        out.close();
        TAVSync::setMountInfoPath(table);
        QCOMPARE(TAVSync::hasCoarseTimes(f.diskFolder()), fat);
        // The 1 s difference gives no action on exFAT and one copy to the vault elsewhere.
        QCOMPARE(f.scan(), QList<uint>{fat ? 0u : 1u});
        QCOMPARE(f.sync(), 0);
        // Reset here, so later tests read the real mount table again.
        TAVSync::setMountInfoPath(QString());
        QCOMPARE(f.diskSide(), QStringList{fat ? "a=Y@11" : "a=Y@11"});
        QCOMPARE(f.vaultSide(), QStringList{fat ? "a=X@10" : "a=Y@11"});
    }
}

void TestTavSync::linksAreNeverFollowedByDeletions()
{
    SyncFixture f;
    const QString outside = f.path("outside");
    QDir().mkpath(outside);
    QFile x(outside + "/x");
    QVERIFY(x.open(QIODevice::WriteOnly));
    x.write("keep me");
    x.close();
    // A link to a folder outside the peer, holding a file that must survive.
    QVERIFY(QFile::link(outside, f.diskFolder() + "/link"));
    // A link back up the tree is walked once, not forever.
    QVERIFY(QFile::link(f.diskFolder(), f.diskFolder() + "/loop"));
    f.layVault({"k=K"});
    f.layDisk({"k=K"});
    const QUuid peer = f.addPeer();
    // The state names the link and a file below it, so following the link as a folder would plan
    // deleting outside/x.
    f.setState(peer, {"k", "link", "link/x"});

    // Links are neither files nor folders: skipped and told, the run ends with errors.
    QCOMPARE(f.sync(), 1);
    // The outside file is unchanged, so no deletion went through the link.
    QCOMPARE(fileBytes(outside + "/x"), QByteArray("keep me"));
    QVERIFY(QFileInfo(f.diskFolder() + "/link").isSymLink());
    QVERIFY(hasLine(f.lines(), "Skipped: link (a symbolic link)"));
    QVERIFY(hasLine(f.lines(), "Skipped: loop (a symbolic link)"));
}

void TestTavSync::decryptionFailureKeepsTargetAndState()
{
    SyncFixture f;
    f.layVault({"a=NEW@20", "b=B@20"});
    f.layDisk({"a=OLD@10"});
    const QUuid peer = f.addPeer();
    f.setState(peer, {"a"});
    for (const char *name : {"a", "b"}) {
        auto *file = static_cast<TAVFile *>(getItem(f.vault(), QStringLiteral("/%1").arg(name)));
        QFile body(file->getFullPhysicalFileName());
        QVERIFY(body.open(QIODevice::ReadWrite));
        // Cut to 100 bytes, so neither body can be decrypted.
        body.resize(100); // shorter than a header
    }
    QCOMPARE(f.sync(), 1);
    // The old disk copy of a stays, since a failed copy must not leave the target half written.
    QCOMPARE(f.diskSide(), QStringList{"a=OLD@10"});
    QVERIFY(!QFileInfo::exists(f.diskFolder() + "/b"));
    // b never reached the disk: kept out of the state, so the next run does
    // not read it as deleted on the disk.
    QCOMPARE(f.state(peer), QStringList{"a"});
    QVERIFY(hasLine(f.lines(), "Failed: /b"));
    // No temporary file is left beside them: only the files and the marker.
    const QStringList leftovers = QDir(f.diskFolder()).entryList(QDir::Files | QDir::Hidden);
    // Only the marker and a remain in the disk folder.
    QCOMPARE(leftovers, (QStringList{SyncPeerMarker::fileName(peer), "a"}));
}

void TestTavSync::cancelStopsBeforeTheNextChange()
{
    SyncFixture f;
    f.layVault({"v=V"});
    QStringList disk{"v=V"};
    for (int i = 0; i < 10; ++i)
        disk << QStringLiteral("n%1=N").arg(i);
    f.layDisk(disk);
    const QUuid peer = f.addPeer();
    f.setState(peer, {"v"});
    const QByteArray index = f.indexBytes();
    const QByteArray state = fileBytes(TAVSync::stateFilePath(f.vault(), peer));
    const QStringList tree = f.vaultSide();

    // A direct connection runs the cancel inside the run, at its first copy line.
    const auto c = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [](const QString &line) {
        if (line.startsWith("Copy "))
            TAVSync::cancelRuns();
    }, Qt::DirectConnection);
    QCOMPARE(f.sync(true), 1);
    QObject::disconnect(c);
    QVERIFY(hasLine(f.lines(), "Synchronization cancelled."));
    QCOMPARE(f.syncFailed(), 1);
    // Index, state, save count and tree are all as before the run.
    QCOMPARE(f.indexBytes(), index);
    QCOMPARE(fileBytes(TAVSync::stateFilePath(f.vault(), peer)), state);
    QCOMPARE(f.saves(), 0);
    QCOMPARE(f.vaultSide(), tree);
    // The bodies encrypted for the cancelled chunk are gone again.
    int files = 0;
    QDirIterator it(f.vault()->getFullPhysicalVaultPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().dir().dirName().size() == 2)
            ++files;
    }
    QCOMPARE(files, 1);
}

void TestTavSync::unloadStopsTheRunAndKeepsTheIndex()
{
    SyncFixture f;
    f.layVault({"v=V"});
    QStringList disk{"v=V"};
    for (int i = 0; i < 100; ++i)
        disk << QStringLiteral("n%1=N").arg(i);
    f.layDisk(disk);
    const QUuid peer = f.addPeer();
    f.setState(peer, {"v"});
    const QByteArray index = f.indexBytes();
    const QStringList tree = f.vaultSide();

    // Queued to this thread, as a lock would come: the unload lands before
    // the run's first change, which is queued behind it.
    TAVVault *vault = f.vault();
    const auto c = QObject::connect(vault, &TAVVault::itemSyncProgress, vault, [vault](const QString &line) {
        // isLoaded() makes only the first copy line unload the vault.
        if (line.startsWith("Copy ") && vault->isLoaded())
            vault->unload();
    }, Qt::QueuedConnection);
    QCOMPARE(f.sync(), 1);
    QObject::disconnect(c);
    QVERIFY(hasLine(f.lines(), "Vault is not loaded"));
    QCOMPARE(f.indexBytes(), index);
    QCOMPARE(f.state(peer), QStringList{"v"});
    QCOMPARE(f.saves(), 0);
    // Loading again shows the index on disk was not changed by the stopped run.
    QCOMPARE(vault->load(), 0);
    QCOMPARE(f.vaultSide(), tree);
}

void TestTavSync::notLoadedVaultIsNotSynchronised()
{
    SyncFixture f;
    f.layDisk({"a=A"});
    f.addPeer();
    // Turned back on at the end, so the fixture's cleanup sees a loaded vault.
    f.vault()->setLoaded(false);
    QCOMPARE(f.sync(), 1);
    // The run stops before scanning, so these three lines are all there is.
    QCOMPARE(f.lines(), (QStringList{"Starting...", "Vault is not loaded",
                                     "Synchronization finished with errors: see the lines above."}));
    QCOMPARE(f.syncFailed(), 1);
    QCOMPARE(f.diskSide(), QStringList{"a=A"});
    f.vault()->setLoaded(true);
}

void TestTavSync::guiCallerNeverWaitsForTheLock()
{
    SyncFixture f;
    f.layDisk({"a=A"});
    f.addPeer();
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    // Another thread holds the run lock until the test lets it go.
    std::thread holder([&] {
        sync_running.lock();
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sync_running.unlock();
    });
    // Waits until the lock is surely taken before starting a run.
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The run returns at once with result 1 instead of waiting for the lock.
    QCOMPARE(f.sync(true), 1);
    QVERIFY(hasLine(f.lines(), "Another synchronization is running."));
    QCOMPARE(f.vaultSide(), QStringList());
    release = true;
    holder.join();
    // Once the lock is free, the same call runs and copies a.
    QCOMPARE(f.sync(true), 0);
    QCOMPARE(f.vaultSide(), QStringList{"a=A"});
}

void TestTavSync::savesDoNotGrowWithChanges()
{
    SyncFixture f;
    QStringList disk;
    // i % 7 spreads the 150 files over folders f0 to f6, so the vault ends with 150 + 7 = 157
    // items.
    for (int i = 0; i < 150; ++i)
        disk << QStringLiteral("f%1/n%2=N").arg(i % 7).arg(i);
    f.layDisk(disk);
    f.addPeer();
    QCOMPARE(f.sync(), 0);
    // The whole run saves the index once, not once per change.
    QCOMPARE(f.saves(), 1);
    QCOMPARE(f.vaultSide().size(), 157);
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.saves(), 1); // nothing changed: no save
}

void TestTavSync::peersOfThisHostAndOthers()
{
    SyncFixture f;
    f.layVault({"A/", "B/", "C/"});
    const QString second = f.path("second");
    QDir().mkpath(second);
    f.layDisk({"a=1"});
    // Both peers belong to this host: /A with the default disk folder and /B with an empty second
    // one.
    f.addPeer("/A");
    f.addPeer("/B", second);
    // Peers of another host stay in the list but don't run here.
    QVERIFY(TAVSync::addSyncPeer(f.vault(), "otherhost", f.path("other"), "/C") == 0);
    QVERIFY(TAVSync::addSyncPeer(f.vault(), "otherhost", f.path("other"), "/Gone") == 0);
    QCOMPARE(f.sync(), 0);
    // Only the two peers of this host run, each ending its part with "Done".
    QCOMPARE(f.lines().count("Done"), 2);
    QCOMPARE(f.syncDone(), 1);
    // Only /A receives a=1; /B's disk folder was empty.
    QCOMPARE(f.vaultSide(), (QStringList{"A/", "A/a=1", "B/", "C/"}));
    QList<TAVSyncEntry> list;
    QCOMPARE(TAVSync::readSyncList(&list, f.vault()), 0);
    QCOMPARE(list.size(), 3); // the peer of a vault folder that is gone went
    QCOMPARE(list.last().vaultFolder, QStringLiteral("/C"));
}

void TestTavSync::missingDiskFolderEndsTheRun()
{
    SyncFixture f;
    f.layVault({"A/", "B/"});
    f.layDisk({"a=1"});
    f.addPeer("/A", f.path("missing"));
    f.addPeer("/B");
    // The scan gives no counts at all once a peer's disk folder is missing.
    QCOMPARE(f.scan(), QList<uint>{});
    QCOMPARE(f.sync(), 1);
    QVERIFY(hasLine(f.lines(), "Failed: " + f.path("missing")));
    // The run stops at the missing folder. /B, whose disk folder holds a=1, gets nothing either.
    QCOMPARE(f.vaultSide(), (QStringList{"A/", "B/"}));
    QCOMPARE(f.syncFailed(), 1);
}

void TestTavSync::stateFileGoldenBytes()
{
    // A count of 1, the string, then four zero bytes.
    const QByteArray expected = QByteArray::fromHex("00000001") + streamString("a.txt") + QByteArray::fromHex("00000000");
    QCOMPARE(SyncStateFile::serialize({"a.txt"}), expected);

    // What a run writes: a sealed state naming no file, and the marker.
    SyncFixture f;
    f.layDisk({"a.txt=A"});
    const QUuid id = f.addPeer();
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.state(id), QStringList{"a.txt"});
    QVERIFY(f.marked(id));
    // The name's bytes, without their length prefix, do not appear in the sealed state on the
    // disk.
    QVERIFY(!fileBytes(TAVSync::stateFilePath(f.vault(), id)).contains(streamString("a.txt").mid(4)));
    QStringList empty;
    // A zero count parses as an empty set.
    QCOMPARE(SyncStateFile::parse(QByteArray::fromHex("00000000"), &empty), true);
    QVERIFY(empty.isEmpty());
}

void TestTavSync::syncListGoldenBytes()
{
    SyncFixture f;
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), "host", f.diskFolder(), "/"), 0);
    QList<TAVSyncEntry> list;
    QCOMPARE(TAVSync::readSyncList(&list, f.vault()), 0);
    QCOMPARE(list.size(), 1);
    TAVCryptoFile file(f.vault()->getVaultSyncFileName());
    TAVCipher cipher = TAV_CIPHER_NONE;
    unsigned int version = 0;
    // The list is a data file under the vault's key: version 1 and the vault's cipher.
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, f.vault()->getKey(), &version), 0);
    QCOMPARE(version, 1u);
    QCOMPARE(cipher, f.vault()->getCipher());
    // The payload is a count, then per peer its 16-byte id and three strings: host, disk folder
    // and vault folder.
    const QByteArray expected = QByteArray::fromHex("00000001") + list.first().id.toRfc4122() + streamString("host")
        + streamString(f.diskFolder()) + streamString("/");
    QCOMPARE(file.readAll(), expected);

    // Null strings stay null through a write and a read.
    TAVSyncEntry blank;
    blank.id = QUuid::createUuid();
    QCOMPARE(TAVSync::saveSyncList({blank, list.first()}, f.vault()), 0);
    QCOMPARE(TAVSync::readSyncList(&list, f.vault()), 0);
    QCOMPARE(list.size(), 2);
    // The entry saved first reads back first, with both strings still null.
    QVERIFY(list.first().host.isNull() && list.first().diskFolder.isNull());
    QCOMPARE(list.first().id, blank.id);
}

void TestTavSync::peerList_data()
{
    QTest::addColumn<QString>("setup"); // none, one, garbage, otherkey
    QTest::addColumn<QString>("op");    // add, adddup, addslash, del, delmissing
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("peersAfter"); // -1: file unchanged and unreadable
    QTest::newRow("first peer creates the list") << "none" << "add" << 0 << 1;
    // The same host, disk folder and vault folder again is refused with 2, and the list keeps one
    // peer.
    QTest::newRow("same three strings") << "one" << "adddup" << 2 << 1;
    QTest::newRow("trailing slash is another peer") << "one" << "addslash" << 0 << 2;
    QTest::newRow("unreadable list is kept") << "garbage" << "add" << 1 << -1;
    QTest::newRow("list under another key is kept") << "otherkey" << "add" << 1 << -1;
    QTest::newRow("delete") << "one" << "del" << 0 << 0;
    QTest::newRow("delete unknown") << "one" << "delmissing" << 2 << 1;
    // With no list there is nothing to delete, and no list file is made.
    QTest::newRow("delete without list") << "none" << "del" << 1 << -2;
}

void TestTavSync::peerList()
{
    QFETCH(QString, setup);
    QFETCH(QString, op);
    QFETCH(int, result);
    QFETCH(int, peersAfter);
    SyncFixture f;
    TAVVault *v = f.vault();
    const QString list = v->getVaultSyncFileName();
    const QString host = Utils::getHostName();
    QUuid first;
    if (setup == "one")
        first = f.addPeer();
    if (setup == "garbage")
        QVERIFY(AtomicFileWriter::writePlainFile(list, "not a data file"));
    if (setup == "otherkey")
        QCOMPARE(AtomicFileWriter::writeDataFile(list, TAV_AES256, TAVKey(QStringLiteral("other")), 1,
                                                 serializeSyncList({TAVSyncEntry()})),
                 0);
    // A state for the first peer, so deleting that peer can be seen to remove its state file.
    if (!first.isNull())
        f.setState(first, {"x"});
    const QByteArray before = fileBytes(list);

    int got = -9;
    if (op == "add")
        got = TAVSync::addSyncPeer(v, host, f.diskFolder(), "/");
    else if (op == "adddup")
        got = TAVSync::addSyncPeer(v, host, f.diskFolder(), "/");
    else if (op == "addslash")
        got = TAVSync::addSyncPeer(v, host, f.diskFolder() + "/", "/");
    else if (op == "del")
        got = TAVSync::delSyncPeer(v, host, f.diskFolder(), "/");
    else if (op == "delmissing")
        got = TAVSync::delSyncPeer(v, host, f.diskFolder(), "/Other");
    QCOMPARE(got, result);
    if (peersAfter == -1) {
        QCOMPARE(fileBytes(list), before);
        return;
    }
    if (peersAfter == -2) {
        QVERIFY(!QFileInfo::exists(list));
        return;
    }
    QList<TAVSyncEntry> peers;
    QCOMPARE(TAVSync::readSyncList(&peers, v), 0);
    QCOMPARE(peers.size(), peersAfter);
    // A refused change leaves the list file the same byte for byte.
    if (result != 0)
        QCOMPARE(fileBytes(list), before);
    if (op == "del")
        QTRY_VERIFY(!QFileInfo::exists(TAVSync::stateFilePath(v, first)));
    if (op == "addslash")
        QCOMPARE(peers.first().id, first);
}

void TestTavSync::damagedReadersRefuse_data()
{
    QTest::addColumn<QByteArray>("payload");
    // One valid record, cut or padded below.
    const QByteArray one = serializeSyncList({TAVSyncEntry{QUuid::createUuid(), "h", "/d", "/"}});
    QTest::newRow("truncated record") << one.left(one.size() - 1);
    // The count claims two records, but one follows.
    QTest::newRow("count too large") << QByteArray::fromHex("00000002") + one.mid(4);
    QTest::newRow("trailing bytes") << one + QByteArray("x");
    // A huge count with no records behind it.
    QTest::newRow("huge count") << QByteArray::fromHex("7fffffff");
    QTest::newRow("empty") << QByteArray();
}

void TestTavSync::damagedReadersRefuse()
{
    QFETCH(QByteArray, payload);
    QList<TAVSyncEntry> list{TAVSyncEntry{QUuid::createUuid(), "keep", "", ""}};
    // The parse fails and the list given keeps its entry: nothing half read replaces it.
    QVERIFY(!parseSyncList(payload, &list));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().host, QStringLiteral("keep"));
    // The same damage in a state file reads as nothing, not as half a set.
    QStringList paths{"keep"};
    QByteArray state = SyncStateFile::serialize({"a", "b"});
    state.chop(1);
    // A failed state parse clears the set, so a damaged state reads as knowing nothing.
    QVERIFY(!SyncStateFile::parse(state, &paths));
    QVERIFY(paths.isEmpty());
}

void TestTavSync::refusedDiskFolders()
{
    SyncFixture f;
    TAVVault *v = f.vault();
    const QString vaultFolder = v->getFullPhysicalVaultPath();
    const QString host = Utils::getHostName();
    // The vault folder itself, a folder inside it, a folder that holds it and the root are each
    // refused.
    QCOMPARE(TAVSync::addSyncPeer(v, host, vaultFolder, "/"), int(TAVSync::VaultFolderPeer));
    QCOMPARE(TAVSync::addSyncPeer(v, host, vaultFolder + "/ab", "/"), int(TAVSync::VaultFolderPeer));
    QCOMPARE(TAVSync::addSyncPeer(v, host, f.path(""), "/"), int(TAVSync::VaultFolderPeer));
    QCOMPARE(TAVSync::addSyncPeer(v, host, "/", "/"), int(TAVSync::VaultFolderPeer));
    TAVSync::setProtectedFolders({f.path("settings")});
    // A folder below a protected one is refused with its own code.
    QCOMPARE(TAVSync::addSyncPeer(v, host, f.path("settings/sub"), "/"), int(TAVSync::ProtectedFolder));
    TAVSync::setProtectedFolders({});
    // No refusal wrote a list file.
    QVERIFY(!QFileInfo::exists(v->getVaultSyncFileName()));
    QVERIFY(!TAVSync::addSyncPeerMessage(TAVSync::VaultFolderPeer).isEmpty());
    // A folder beside the vault whose name only starts the same is fine.
    QCOMPARE(TAVSync::addSyncPeer(v, host, vaultFolder + "2", "/"), 0);
}

void TestTavSync::refusedPeersInTheListAreNotRun()
{
    // Peers that an older list (or a crafted one) holds: the run refuses
    // each itself, whatever adding it would have said.
    SyncFixture f;
    f.layVault({"k=K"});
    const QString host = Utils::getHostName();
    const QString inner = f.diskFolder() + "/inner";
    const QString settings = f.path("settings");
    QDir().mkpath(inner);
    QDir().mkpath(settings);
    // Peers that adding refuses: a folder nested in an existing peer and a parent of the vault.
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, f.diskFolder(), "/"), 0);
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, inner, "/"), int(TAVSync::NestedPeer));
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, f.path(""), "/"), int(TAVSync::VaultFolderPeer));
    QList<TAVSyncEntry> list;
    QCOMPARE(TAVSync::readSyncList(&list, f.vault()), 0);
    // Appended with saveSyncList(), which puts them in the list without the checks of
    // addSyncPeer().
    for (const QString &folder : {inner, f.vault()->getFullPhysicalVaultPath(), settings}) {
        TAVSyncEntry entry;
        entry.id = QUuid::createUuid();
        entry.host = host;
        entry.diskFolder = folder;
        entry.vaultFolder = "/";
        list << entry;
    }
    QCOMPARE(TAVSync::saveSyncList(list, f.vault()), 0);
    TAVSync::setProtectedFolders({settings});

    // Two runs show the refusals come again each time and are not remembered.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(f.sync(), 1);
        // One count per peer in the list, all four with nothing pending.
        QCOMPARE(f.scan(), (QList<uint>{0, 0, 0, 0}));
    }
    TAVSync::setProtectedFolders({});
    const QStringList lines = f.lines();
    QVERIFY(hasLine(lines, "Failed: " + inner));
    QVERIFY(lines.contains(TAVSync::addSyncPeerMessage(TAVSync::NestedPeer)));
    QVERIFY(lines.contains(TAVSync::addSyncPeerMessage(TAVSync::VaultFolderPeer)));
    QVERIFY(lines.contains(TAVSync::addSyncPeerMessage(TAVSync::ProtectedFolder)));
    // Only the first peer ran: no copy of the vault inside itself, in its
    // folder or in the settings.
    QCOMPARE(f.vaultSide(), (QStringList{"inner/", "k=K"}));
    QCOMPARE(f.diskSide(), (QStringList{"inner/", "k=K"}));
    QVERIFY(!QFileInfo::exists(f.vault()->getFullPhysicalVaultPath() + "/k"));
    QVERIFY(QDir(settings).isEmpty());
}

void TestTavSync::peerFolderGoneOrReplacedDuringARun_data()
{
    QTest::addColumn<bool>("replaced"); // another folder put in its place
    QTest::newRow("moved away") << false;
    QTest::newRow("replaced") << true;
}

void TestTavSync::peerFolderGoneOrReplacedDuringARun()
{
    QFETCH(bool, replaced);
    SyncFixture f;
    QStringList vault{"k=K", "d/"};
    for (int i = 0; i < 150; ++i)
        vault << QStringLiteral("d/f%1=F").arg(i, 3, 10, QLatin1Char('0'));
    f.layVault(vault);
    f.layDisk({"k=K"});
    const QUuid peer = f.addPeer();
    f.setState(peer, {"k"});
    const QByteArray state = fileBytes(TAVSync::stateFilePath(f.vault(), peer));
    const QString moved = f.path("moved");

    // Moved at the 20th copy, as a user or an unmount would.
    int copies = 0;
    const auto c = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [&](const QString &line) {
        // At the 20th copy the disk folder is moved away. In the replaced row an empty folder
        // takes its place.
        if (line.startsWith("Copy ") && ++copies == 20) {
            QVERIFY(QDir().rename(f.diskFolder(), moved));
            if (replaced)
                QVERIFY(QDir().mkdir(f.diskFolder()));
        }
    }, Qt::DirectConnection);
    QCOMPARE(f.sync(), 1);
    QObject::disconnect(c);
    QVERIFY2(hasLine(f.lines(), "The folder " + f.diskFolder() + " was removed or replaced during the synchronization"),
             qPrintable(f.lines().join('\n')));
    QCOMPARE(f.lines().last(), QStringLiteral("Synchronization finished with errors: see the lines above."));
    // Nothing made again where the folder was, nothing written into the
    // new one, and the state is the one from before.
    if (replaced)
        QVERIFY(QDir(f.diskFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    else
        QVERIFY(!QFileInfo::exists(f.diskFolder()));
    // The state is the one from before the run.
    QCOMPARE(fileBytes(TAVSync::stateFilePath(f.vault(), peer)), state);
    const int copied = QDir(moved + "/d").entryList(QDir::Files).size();
    // Some copies landed in the moved folder, but not all 150.
    QVERIFY2(copied > 0 && copied < 150, qPrintable(QString::number(copied)));

    // The next run deletes nothing from the vault.
    QCOMPARE(f.sync(), 1);
    // Whether the folder is now missing or empty, the vault keeps every item.
    QCOMPARE(f.vaultSide(), sorted(vault));
}

void TestTavSync::unreadableFoldersAreUnknown_data()
{
    QTest::addColumn<QString>("unreadable"); // relative to the disk folder
    QTest::addColumn<QString>("line");
    QTest::newRow("a folder inside") << "d" << "Failed: d (can't be read: Permission denied)";
    QTest::newRow("the peer folder") << "" << "The folder can't be read: nothing was deleted or copied for this peer.";
}

void TestTavSync::unreadableFoldersAreUnknown()
{
    // Permission bits count only for another user than root: the run takes
    // place in a helper started as such.
    QFETCH(QString, unreadable);
    QFETCH(QString, line);
    QTemporaryDir work;
    // Gives the work folder to the helper's user so it can lay out the test there.
    QVERIFY(UnprivilegedRun::handOver(work.path()));
    QProcess child;
    // The helper runs the "sync_unreadable" case with the work folder and the unreadable path.
    QVERIFY2(UnprivilegedRun::run(child, "sync_unreadable", {work.path(), unreadable}, work.path()),
             qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QStringList out;
    // Only lines starting with "@ " are the helper's report; the rest is ignored.
    for (const QByteArray &l : child.readAllStandardOutput().split('\n')) {
        if (l.startsWith("@ "))
            out << QString::fromUtf8(l.mid(2));
    }
    // Checked after the output was read, so a failure shows the helper's error output.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    QVERIFY2(out.contains(line), qPrintable(out.join('\n')));
    QVERIFY(out.contains("result 1"));
    QVERIFY(out.contains("Synchronization finished with errors: see the lines above."));
    // Nothing below the folder was deleted on either side; what the vault
    // alone holds there was not copied into it either.
    QVERIFY2(out.contains("vault d/,d/sub/,d/sub/y=Y,d/vaultonly=V,d/x=X,k=K"), qPrintable(out.join('\n')));
    QVERIFY2(out.contains("disk d/,d/sub/,d/sub/y=Y,d/x=X,k=K"), qPrintable(out.join('\n')));
}

void TestTavSync::linksInThePeerAreSkipped()
{
    SyncFixture f;
    const QString outside = f.path("outside");
    QDir().mkpath(outside + "/etc");
    QVERIFY(FileFixture::write(outside + "/target.txt", "outside file"));
    QVERIFY(FileFixture::write(outside + "/etc/passwd", "outside folder"));
    f.layVault({"a.txt=NEW@50", "etc/", "etc/new=N", "k=K"});
    f.layDisk({"k=K"});
    // Links to an outside file, an outside folder and the root, each under a name the vault or
    // state knows.
    QVERIFY(QFile::link(outside + "/target.txt", f.diskFolder() + "/a.txt"));
    QVERIFY(QFile::link(outside + "/etc", f.diskFolder() + "/etc"));
    QVERIFY(QFile::link("/", f.diskFolder() + "/root"));
    const QUuid peer = f.addPeer();
    // The state names the linked names, so following any link would plan deletions or copies
    // through it.
    f.setState(peer, {"k", "etc", "etc/new", "a.txt"});

    // The pending count does not walk them either.
    QCOMPARE(f.scan(), QList<uint>{0});
    QCOMPARE(f.sync(), 1);
    for (const char *name : {"a.txt", "etc", "root"})
        QVERIFY2(hasLine(f.lines(), QStringLiteral("Skipped: %1 (a symbolic link)").arg(name)), qPrintable(f.lines().join('\n')));
    // Nothing written through, nothing taken in, nothing deleted.
    QCOMPARE(fileBytes(outside + "/target.txt"), QByteArray("outside file"));
    QCOMPARE(QDir(outside + "/etc").entryList(QDir::Files), QStringList{"passwd"});
    QVERIFY(QFileInfo(f.diskFolder() + "/a.txt").isSymLink());
    // The vault keeps its items. The linked names are neither copied over nor deleted.
    QCOMPARE(f.vaultSide(), (QStringList{"a.txt=NEW@50", "etc/", "etc/new=N", "k=K"}));
}

void TestTavSync::stateNamesOnlyWhatTheRunRecorded_data()
{
    QTest::addColumn<QString>("change"); // made to the state file on the stick
    QTest::newRow("a name added in the clear") << "forged";
    QTest::newRow("an entry of another key") << "foreign";
    QTest::newRow("a flipped bit") << "flipped";
    QTest::newRow("written before states were sealed") << "plain";
}

void TestTavSync::stateNamesOnlyWhatTheRunRecorded()
{
    QFETCH(QString, change);
    SyncFixture f;
    f.layVault({"k=K", "f9.txt=NEW"});
    f.layDisk({"k=K", "precious.txt=P", "f1.txt=ONE"});
    const QUuid peer = f.addPeer();
    // The run's own state (and marker), then changed on the stick.
    f.setState(peer, {"k", "f9.txt"});
    const QString statePath = TAVSync::stateFilePath(f.vault(), peer);
    QStringList keys;
    // The stored strings of the sealed state, changed below and written back.
    QVERIFY(SyncStateFile::parse(fileBytes(statePath), &keys));
    // The entry key of this peer, which the run's own entries are derived from.
    const QByteArray own = SealedSyncState::entryKey(f.vault()->getKey(), peer);
    if (change == "forged") {
        keys << "precious.txt";
    } else if (change == "foreign") {
        // Another peer's state, sealed under this vault's key.
        SealedSyncState::Contents other;
        other.listed = QDateTime::fromSecsSinceEpoch(SyncFixture::kListedAt, Qt::UTC);
        other.mark = SealedSyncState::newMark();
        const QUuid otherPeer = QUuid::createUuid();
        for (const char *path : {"k", "precious.txt", "f1.txt"})
            other.entries.insert(SealedSyncState::entryOf(SealedSyncState::entryKey(f.vault()->getKey(), otherPeer), path));
        QVERIFY(SyncStateFile::parse(SealedSyncState::encode(f.vault()->getKey(), otherPeer, other), &keys));
    } else if (change == "flipped") {
        // One digit of an entry of the run's changed.
        const QString entry = SealedSyncState::entryOf(own, "f9.txt");
        QString flipped = entry;
        // The first character is flipped between '0' and '1'; any other first character becomes
        // '0'.
        flipped[0] = flipped[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        keys.replaceInStrings(entry, flipped);
    } else {
        // A user deleted f9.txt on the disk since; the state names it in the clear.
        keys = QStringList{"k", "f9.txt", "precious.txt"};
    }
    // Writes the changed entries back in the state file's own form.
    QVERIFY(SyncStateFile::writeBytes(statePath, SyncStateFile::serialize(keys)));

    // Each change is found and reported, and the run ends with errors.
    QCOMPARE(f.sync(), 1);
    QVERIFY2(hasLine(f.lines(), "The synchronization state of " + f.diskFolder() + " is damaged or was not written"),
             qPrintable(f.lines().join('\n')));
    // Nothing is deleted on either side: what either holds is copied.
    const QStringList both{"f1.txt=ONE", "f9.txt=NEW", "k=K", "precious.txt=P"};
    QCOMPARE(f.diskSide(), both);
    QCOMPARE(f.vaultSide(), both);
    // The new state names the four files the run recorded.
    QCOMPARE(f.state(peer), (QStringList{"f1.txt", "f9.txt", "k", "precious.txt"}));
    // Sealed again: the next run is clean.
    QCOMPARE(f.sync(), 0);
    // Nothing on the stick names a synchronised file.
    const QByteArray bytes = fileBytes(statePath);
    // The resealed state names none of the files.
    for (const char *name : {"f1.txt", "f9.txt", "precious.txt"})
        QVERIFY(!bytes.contains(streamString(name).mid(4)));
}

void TestTavSync::fileSavedDuringTheRunIsKept()
{
    SyncFixture f;
    QStringList vault, disk;
    for (int i = 0; i < 10; ++i) {
        vault << QStringLiteral("f%1=VAULT@50").arg(i);
        disk << QStringLiteral("f%1=OLD@10").arg(i);
    }
    vault << "new=VAULT@50";
    f.layVault(vault);
    f.layDisk(disk);
    const QUuid peer = f.addPeer();
    // All ten are known and older on the disk, so each is copied from the vault. "new" is copied
    // as a new file.
    f.setState(peer, {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"});

    // The user saves f3 and makes "new" while the run copies them.
    const auto c = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [&](const QString &line) {
        // The user's save lands during the run, while that file is being copied.
        if (line.startsWith("Copy /f3 "))
            QVERIFY(FileFixture::write(f.diskFolder() + "/f3", "USER"));
        if (line.startsWith("Copy /new "))
            QVERIFY(FileFixture::write(f.diskFolder() + "/new", "USER NEW"));
    }, Qt::DirectConnection);
    QCOMPARE(f.sync(), 1);
    QObject::disconnect(c);
    // The user's saves win over the copies, while the untouched f4 gets the vault's version.
    QCOMPARE(fileBytes(f.diskFolder() + "/f3"), QByteArray("USER"));
    QCOMPARE(fileBytes(f.diskFolder() + "/new"), QByteArray("USER NEW"));
    QCOMPARE(fileBytes(f.diskFolder() + "/f4"), QByteArray("VAULT"));
    QVERIFY(hasLine(f.lines(), "Kept " + f.diskFolder() + "/f3: it changed on the disk during the synchronization."));
    QVERIFY(hasLine(f.lines(), "Kept " + f.diskFolder() + "/new: it changed on the disk during the synchronization."));
    // Left out of the state, so the next run takes them as changed on the disk, not as deleted.
    QVERIFY(!f.state(peer).contains("f3"));
    QVERIFY(!f.state(peer).contains("new"));
    // The next run takes the user's saves into the vault.
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.vaultSide().filter(QRegularExpression("^(f3|new)=USER")).size(), 2);
    QCOMPARE(f.vaultSide(), f.diskSide());
}

void TestTavSync::repairedIndexStartsAFirstSynchronization()
{
    SyncFixture f;
    f.layVault({"gone=G@10", "lost=OLD@5", "reset=OLD@5", "k=K"});
    f.layDisk({"gone=G@10", "lost=EDIT@40", "reset=EDIT@40", "k=K"});
    const QUuid peer = f.addPeer();
    f.setState(peer, {"gone", "lost", "reset", "k"});
    // "gone" loses its body; "lost" and "reset" drop out of the index while
    // their bodies stay: "lost" dated before the disk's edit, "reset" after
    // it, as a copy of the vault folder that does not keep times leaves it.
    auto *gone = static_cast<TAVFile *>(getItem(f.vault(), "/gone"));
    // Only the body of "gone" is deleted; its index entry stays.
    QVERIFY(QFile::remove(gone->getFullPhysicalFileName()));
    for (const char *name : {"lost", "reset"}) {
        auto *item = static_cast<TAVFile *>(getItem(f.vault(), QStringLiteral("/%1").arg(name)));
        // "lost" gets kBaseTime + 5 and "reset" kBaseTime + 300000000, which is before and after
        // the disk's edit.
        FileUtils::setModificationTime(item->getFullPhysicalFileName(),
                                       QDateTime::fromSecsSinceEpoch(SyncFixture::kBaseTime + (name[0] == 'l' ? 5 : 300000000), Qt::UTC));
        // The item is taken out of the index and then deleted here.
        f.vault()->removeItem(item);
        delete item;
    }
    // Saved without "lost" and "reset", so the repair finds their bodies with no index entry.
    QCOMPARE(f.vault()->save(), 0);

    TAVIndexRepair repair(f.vault());
    repair.setMasterKey(TAVKey(QStringLiteral("unused")));
    // Answers every question the repair asks with 0.
    repair.setConfirm([](const QString &, const QString &) { return 0; });
    QCOMPARE(int(repair.run().outcome), int(TAVIndexRepair::Repaired));
    // The state knows nothing now, and names what was rebuilt.
    QCOMPARE(f.state(peer), (QStringList{"lost", "reset"}));

    QCOMPARE(f.sync(), 0);
    // The disk's copy of "gone" is kept (and comes back), and the disk's
    // edits win over both rebuilt copies, whatever their bodies' times.
    QCOMPARE(f.diskSide(), (QStringList{"gone=G@10", "k=K", "lost=EDIT@40", "reset=EDIT@40"}));
    QCOMPARE(f.vaultSide(), (QStringList{"gone=G@10", "k=K", "lost=EDIT@40", "reset=EDIT@40"}));
    QCOMPARE(f.state(peer), (QStringList{"gone", "k", "lost", "reset"}));
}

void TestTavSync::repairThatChangedNothingKeepsTheStates()
{
    SyncFixture f;
    f.layVault({"a=A", "k=K"});
    f.layDisk({"a=A", "k=K"});
    const QUuid peer = f.addPeer();
    QCOMPARE(f.sync(), 0);
    const QByteArray state = fileBytes(TAVSync::stateFilePath(f.vault(), peer));

    TAVIndexRepair repair(f.vault());
    repair.setMasterKey(TAVKey(QStringLiteral("unused")));
    repair.setConfirm([](const QString &, const QString &) { return 0; });
    const TAVIndexRepair::Result result = repair.run();
    // Neither rebuilt nor removed anything.
    QCOMPARE(result.rebuilt + result.removed, 0);
    QCOMPARE(fileBytes(TAVSync::stateFilePath(f.vault(), peer)), state);

    // A deletion on the disk still reaches the vault.
    QVERIFY(QFile::remove(f.diskFolder() + "/a"));
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.vaultSide(), QStringList{"k=K"});
}

void TestTavSync::killedRunLeavesNoBodies()
{
    // The bodies a run wrote before its index save are listed first; a kill
    // before the save leaves the list, and the next load removes them.
    SyncFixture f;
    f.layVault({"k=K"});
    f.layDisk({"k=K", "a=A", "b=B"});
    f.addPeer();
    const QString folder = f.vault()->getFullPhysicalVaultPath();
    // Lists the files in folders with two-character names, taken here as item bodies.
    const auto bodies = [&] {
        QStringList found;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (QFileInfo(it.next()).dir().dirName().size() == 2)
                found << it.fileName();
        return found;
    };
    // As a kill would leave it: the bodies written, the index not saved.
    const auto c = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [&](const QString &line) {
        // Cancels when the line for b appears, after a's and b's bodies are written.
        if (line == f.diskFolder() + "/b")
            TAVSync::cancelRuns();
    }, Qt::DirectConnection);
    const QStringList before = bodies();
    // No pending list exists before the run.
    QVERIFY(QFileInfo::exists(PendingBodies::fileName(folder)) == false);
    QStringList listed;
    const auto d = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [&](const QString &line) {
        // Reads the pending list once, at the first copy line, while it is on disk.
        if (line.startsWith("Copy ") && listed.isEmpty())
            listed = PendingBodies::read(folder, f.vault()->getKey());
    }, Qt::DirectConnection);
    QCOMPARE(f.sync(), 1);
    QObject::disconnect(c);
    QObject::disconnect(d);
    // Both new bodies, for a and b, were listed before any copy.
    QCOMPARE(listed.size(), 2);
    for (const QString &body : bodies())
        QVERIFY(before.contains(body) || listed.contains(body));
    QVERIFY(QFileInfo::exists(PendingBodies::fileName(folder)));

    // The process ends here. Were the index damaged, a repair would take
    // none of them in as items...
    f.vault()->unload();
    // Damaging the index forces the repair below to rebuild from the bodies.
    QVERIFY(AtomicFileWriter::writePlainFile(f.vault()->getVaultIdxFileName(), "damaged"));
    {
        TAVIndexRepair repair(f.vault());
        repair.setMasterKey(TAVKey(QStringLiteral("unused")));
        repair.setConfirm([](const QString &, const QString &) { return 0; });
        const TAVIndexRepair::Result result = repair.run();
        QCOMPARE(int(result.outcome), int(TAVIndexRepair::Repaired));
        QCOMPARE(result.rebuilt, 1); // k alone
    }
    // ...and the next load of the vault removes them.
    f.vault()->unload();
    QCOMPARE(f.vault()->load(), 0);
    // Loading removes the listed bodies, leaving only those from before.
    QCOMPARE(bodies(), before);
    QVERIFY(!QFileInfo::exists(PendingBodies::fileName(folder)));
    QCOMPARE(f.vaultSide().size(), 1);
    QVERIFY(f.vaultSide().first().startsWith("k=K"));

    // A whole run leaves no list behind, and a forged list removes nothing.
    QCOMPARE(f.sync(), 0);
    QVERIFY(!QFileInfo::exists(PendingBodies::fileName(folder)));
    const QStringList now = bodies();
    // After a full run: k, a and b.
    QCOMPARE(now.size(), 3);
    // A pending list that the vault didn't write removes nothing on load.
    QVERIFY(AtomicFileWriter::writeDataFile(PendingBodies::fileName(folder), TAV_AES256, TAVKey(), 1, QByteArray()) == 0);
    f.vault()->unload();
    QCOMPARE(f.vault()->load(), 0);
    QCOMPARE(bodies(), now);
}

void TestTavSync::concurrentListChangesAllLand()
{
    // Each change reads, changes and writes the whole list: two writers at
    // once must not drop each other's peers.
    SyncFixture f;
    TAVVault *v = f.vault();
    const auto adder = [&](const QString &prefix) {
        for (int i = 0; i < 15; ++i)
            QCOMPARE(TAVSync::addSyncPeer(v, "h", f.path(prefix + QString::number(i)), "/"), 0);
    };
    // Two threads add 15 peers each at once.
    QFuture<void> a = QtConcurrent::run([&] { adder("a"); });
    QFuture<void> b = QtConcurrent::run([&] { adder("b"); });
    a.waitForFinished();
    b.waitForFinished();
    QList<TAVSyncEntry> list;
    QCOMPARE(TAVSync::readSyncList(&list, v), 0);
    // 15 + 15 peers, none lost.
    QCOMPARE(list.size(), 30);
}

void TestTavSync::uuidToSyncFileName()
{
    // A null id gives 32 zeros and the ".sync" ending.
    QCOMPARE(UuidToSyncFileName(QUuid()), QStringLiteral("00000000000000000000000000000000.sync"));
    // Braces and dashes are dropped and the hex stays lower case.
    QCOMPARE(UuidToSyncFileName(QUuid("{6a1f0c2e-9b3d-4e57-8c21-d04f7a9b1e63}")),
             QStringLiteral("6a1f0c2e9b3d4e578c21d04f7a9b1e63.sync"));
}

QTEST_MAIN(TestTavSync)
#include "tst_tavsync.moc"
