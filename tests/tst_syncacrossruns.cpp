// From one synchronisation to the next: what the last run left (the peer
// folder, its state, the times) is checked before it orders anything. State
// in, state out: each case lays out both sides, runs, changes what the user
// or the world would change, runs again and compares both sides.

#include "filecipher.h"
#include "fileutils.h"
#include "logcapture.h"
#include "peersync.h"
#include "pendingbodies.h"
#include "scratchfiles.h"
#include "sealedsyncstate.h"
#include "syncfixture.h"
#include "syncpeermarker.h"
#include "tavfile.h"
#include "tavsync.h"
#include "tavvault.h"
#include "unprivilegedrun.h"
#include "utils.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList none;

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

bool hasLine(const QStringList &lines, const QString &start)
{
    for (const QString &l : lines) {
        if (l.startsWith(start))
            return true;
    }
    return false;
}

QString linesOf(const SyncFixture &f)
{
    return f.lines().join(QLatin1Char('\n'));
}

QStringList numbered(const QString &prefix, int count, const QString &content)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1%2=%3").arg(prefix).arg(i, 3, 10, QLatin1Char('0')).arg(content);
    return out;
}

void setTime(const QString &path, qint64 secs)
{
    FileUtils::setModificationTime(path, QDateTime::fromSecsSinceEpoch(secs, Qt::UTC));
}

// The lines of a helper run as another user, "@ " stripped.
QStringList helperLines(const QString &mode, QString *failure)
{
    QTemporaryDir work;
    if (!UnprivilegedRun::handOver(work.path())) {
        *failure = "could not hand the folder over";
        return {};
    }
    QProcess child;
    if (!UnprivilegedRun::run(child, "sync_unreadable", {work.path(), mode}, work.path())) {
        *failure = child.errorString();
        return {};
    }
    QStringList out;
    for (const QByteArray &l : child.readAllStandardOutput().split('\n')) {
        if (l.startsWith("@ "))
            out << QString::fromUtf8(l.mid(2));
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        *failure = QString::fromUtf8(child.readAllStandardError());
    return out;
}

struct BeforeWrite
{
    explicit BeforeWrite(const std::function<void(const QString &)> &hook) { PeerSync::setBeforeDiskWrite(hook); }
    ~BeforeWrite() { PeerSync::setBeforeDiskWrite({}); }
};

} // namespace

class TestSyncAcrossRuns : public QObject
{
    Q_OBJECT

private slots:
    void replacedPeerFolder_data();
    void replacedPeerFolder();
    void formattedDriveWithAnUnreadableFolder();
    void skippedPathsKeepWhatTheStateKnew_data();
    void skippedPathsKeepWhatTheStateKnew();
    void skippedBelowAnUnreadableFolder();
    void editAfterTheListingThenADeletion();
    void stateTimeAndOrigin_data();
    void stateTimeAndOrigin();
    void stoppedRunThenAnIdleRunThenAReload();
    void subFolderSwappedForALink_data();
    void subFolderSwappedForALink();
    void killAfterTheIndexSave();
    void nestedVaultFoldersOnOneDiskFolder();
    void removedPeerTakesItsMarker();
    void names();
    void linesComeInPairs();
};

// A full run, then the peer folder is another folder at the next run.
void TestSyncAcrossRuns::replacedPeerFolder_data()
{
    QTest::addColumn<QString>("content"); // of the new folder
    QTest::newRow("one stray file") << "stray";
    QTest::newRow("empty") << "";
    QTest::newRow("only a link") << "link";
}

void TestSyncAcrossRuns::replacedPeerFolder()
{
    QFETCH(QString, content);
    SyncFixture f;
    const QStringList vault = numbered("f", 20, "F");
    f.layVault(vault);
    const QUuid peer = f.addPeer();
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.diskSide(), sorted(vault));
    QVERIFY(f.marked(peer));

    QVERIFY(QDir().rename(f.diskFolder(), f.path("away")));
    QVERIFY(QDir().mkdir(f.diskFolder()));
    if (content == "stray")
        f.layDisk({"stray=S"});
    if (content == "link")
        QVERIFY(QFile::link(f.path("away"), f.diskFolder() + "/lost+found"));

    QCOMPARE(f.scan(), QList<uint>{content == "stray" ? 21u : 0u});
    QCOMPARE(f.sync(), 1);
    QCOMPARE(f.lines().last(), QStringLiteral("Synchronization finished with errors: see the lines above."));
    if (content == "stray") {
        // Read as never synchronised: copies both ways, deletes nothing.
        QVERIFY2(hasLine(f.lines(), "The folder " + f.diskFolder() + " is not the folder synchronized last time"),
                 qPrintable(linesOf(f)));
        QCOMPARE(f.vaultSide(), sorted(vault + QStringList{"stray=S"}));
        QCOMPARE(f.diskSide(), sorted(vault + QStringList{"stray=S"}));
        // Marked now: the next run is a plain one.
        QCOMPARE(f.sync(), 0);
    } else {
        // Nothing is poured into what may be an empty mount point.
        QVERIFY2(hasLine(f.lines(), "The disk folder " + f.diskFolder() + " is empty, but held 20 items"),
                 qPrintable(linesOf(f)));
        QCOMPARE(f.vaultSide(), sorted(vault));
        QCOMPARE(f.diskSide(), content == "link" ? QStringList{"lost+found->"} : none);
        QVERIFY(!f.marked(peer));
    }
}

void TestSyncAcrossRuns::formattedDriveWithAnUnreadableFolder()
{
    QString failure;
    const QStringList out = helperLines("formatted", &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure + out.join('\n')));
    QVERIFY2(out.contains("first result 0"), qPrintable(out.join('\n')));
    QVERIFY2(out.contains("result 1"), qPrintable(out.join('\n')));
    QVERIFY2(hasLine(out, "The disk folder ") && out.join('\n').contains("is empty, but held 30 items"),
             qPrintable(out.join('\n')));
    // All 30 files stay in the vault; nothing was written onto the new drive.
    const QString vault = out.filter(QRegularExpression("^vault ")).value(0);
    QCOMPARE(vault.count("=F"), 30);
    QCOMPARE(out.filter(QRegularExpression("^disk ")).value(0), QStringLiteral("disk lost+found/"));
}

// A path the run did not look at enters the state only as the last state
// knew it: once the obstacle is gone, the vault's file is copied, not deleted.
void TestSyncAcrossRuns::skippedPathsKeepWhatTheStateKnew_data()
{
    QTest::addColumn<QStringList>("vault");
    QTest::addColumn<QStringList>("disk");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("obstacle"); // removed from the disk before the second run
    QTest::addColumn<QStringList>("diskAfter");
    QTest::newRow("a file in the vault, a folder on the disk")
        << QStringList{"report=R", "k=K"} << QStringList{"report/", "k=K"}
        << "Skipped: report (a file in the vault, a folder on the disk)" << "report"
        << QStringList{"k=K", "report=R"};
    QTest::newRow("below a case-only twin")
        << QStringList{"d/", "d/x=X", "k=K"} << QStringList{"D/", "d/", "k=K"}
        << "Skipped: D, d (names that differ only in case)" << "D" << QStringList{"d/", "d/x=X", "k=K"};
}

void TestSyncAcrossRuns::skippedPathsKeepWhatTheStateKnew()
{
    QFETCH(QStringList, vault);
    QFETCH(QStringList, disk);
    QFETCH(QString, line);
    QFETCH(QString, obstacle);
    QFETCH(QStringList, diskAfter);
    SyncFixture f;
    f.layVault(vault);
    f.layDisk(disk);
    const QUuid peer = f.addPeer();
    QCOMPARE(f.sync(), 1);
    QVERIFY2(f.lines().contains(line), qPrintable(linesOf(f)));
    QCOMPARE(f.vaultSide(), sorted(vault));
    QCOMPARE(f.state(peer), QStringList{"k"});

    QVERIFY(QDir(f.diskFolder() + "/" + obstacle).removeRecursively());
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.vaultSide(), sorted(vault));
    QCOMPARE(f.diskSide(), sorted(diskAfter));
}

void TestSyncAcrossRuns::skippedBelowAnUnreadableFolder()
{
    QString failure;
    const QStringList out = helperLines("below", &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure + out.join('\n')));
    QVERIFY2(out.contains("first Failed: d (can't be read: Permission denied)"), qPrintable(out.join('\n')));
    QVERIFY2(out.contains("first result 1"), qPrintable(out.join('\n')));
    // Readable again: the vault's d/x is copied out, never deleted.
    QVERIFY2(out.contains("result 0"), qPrintable(out.join('\n')));
    QVERIFY2(out.contains("vault d/,d/x=X,k=K"), qPrintable(out.join('\n')));
    QVERIFY2(out.contains("disk d/,d/x=X,k=K"), qPrintable(out.join('\n')));
}

void TestSyncAcrossRuns::editAfterTheListingThenADeletion()
{
    // In the same run: "a" was deleted in the vault, and the user saves it
    // on the disk after the listing, before the run's deletions.
    {
        SyncFixture f;
        f.layVault({"k=K", "z=Z"});
        f.layDisk({"a=OLD", "k=K"});
        const QUuid peer = f.addPeer();
        f.setState(peer, {"a", "k"});
        BeforeWrite hook([&](const QString &) { QVERIFY(writeBytes(f.diskFolder() + "/a", "SAVED BY THE USER")); });
        QCOMPARE(f.sync(), 1);
        QVERIFY2(f.lines().contains("Kept " + f.diskFolder() + "/a: it changed on the disk during the synchronization."),
                 qPrintable(linesOf(f)));
        QCOMPARE(fileBytes(f.diskFolder() + "/a"), QByteArray("SAVED BY THE USER"));
        PeerSync::setBeforeDiskWrite({});
        // The next run takes the user's file into the vault.
        QCOMPARE(f.sync(), 0);
        QCOMPARE(f.vaultSide().filter("a=").value(0).section('@', 0, 0), QStringLiteral("a=SAVED BY THE USER"));
    }
    // In the next run: the user saves "a" while a run copies another file;
    // then "a" is deleted in the vault. The save is newer than the listing
    // the state keeps, so the deletion yields.
    {
        SyncFixture f;
        f.layVault({"a=A", "k=K", "z=Z"});
        f.layDisk({"a=A", "k=K"});
        const QUuid peer = f.addPeer();
        f.setState(peer, {"a", "k"});
        {
            BeforeWrite hook([&](const QString &) { QVERIFY(writeBytes(f.diskFolder() + "/a", "SAVED DURING THE RUN")); });
            QCOMPARE(f.sync(), 0);
        }
        QCOMPARE(f.state(peer), (QStringList{"a", "k", "z"}));
        QCOMPARE(deleteVaultItem(f.vault(), "/a"), 0);
        QCOMPARE(f.vault()->save(), 0);
        QCOMPARE(f.sync(), 0);
        QCOMPARE(fileBytes(f.diskFolder() + "/a"), QByteArray("SAVED DURING THE RUN"));
        QVERIFY(f.vaultSide().filter("a=").value(0).startsWith("a=SAVED DURING THE RUN"));
    }
}

// The state's own time and origin are not taken from the stick.
void TestSyncAcrossRuns::stateTimeAndOrigin_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("state file moved forward") << "forward";
    QTest::newRow("an older state put back") << "put back";
    QTest::newRow("another peer's state copied over") << "copied";
    QTest::newRow("a future-dated file") << "future";
}

void TestSyncAcrossRuns::stateTimeAndOrigin()
{
    QFETCH(QString, change);
    SyncFixture f;
    if (change == "forward") {
        // Edited on the disk after the last run, deleted in the vault; the
        // state file's time then moved past the edit by a copy.
        f.layVault({"k=K"});
        f.layDisk({"a=EDIT@100000000", "k=K"});
        const QUuid peer = f.addPeer();
        f.setState(peer, {"a", "k"});
        setTime(TAVSync::stateFilePath(f.vault(), peer), QDateTime::currentSecsSinceEpoch() + 86400);
        QCOMPARE(f.sync(), 0);
        QCOMPARE(f.diskSide(), (QStringList{"a=EDIT@100000000", "k=K"}));
        QCOMPARE(f.vaultSide(), f.diskSide());
    } else if (change == "put back") {
        // X was synchronised, then deleted on both sides; the user makes a
        // new X (with an old time, as a copy keeps it); the first state is
        // put back and touched.
        f.layVault({"X=OLD", "k=K"});
        f.layDisk({"X=OLD", "k=K"});
        const QUuid peer = f.addPeer();
        QCOMPARE(f.sync(), 0);
        const QByteArray first = fileBytes(TAVSync::stateFilePath(f.vault(), peer));
        QCOMPARE(deleteVaultItem(f.vault(), "/X"), 0);
        QCOMPARE(f.vault()->save(), 0);
        QCOMPARE(f.sync(), 0);
        QCOMPARE(f.diskSide(), QStringList{"k=K"});
        f.layDisk({"X=THE USER'S NEW FILE@5"});
        QVERIFY(writeBytes(TAVSync::stateFilePath(f.vault(), peer), first));
        QCOMPARE(f.sync(), 1);
        QVERIFY2(hasLine(f.lines(), "The synchronization state of " + f.diskFolder() + " is older than"),
                 qPrintable(linesOf(f)));
        QCOMPARE(f.diskSide(), (QStringList{"X=THE USER'S NEW FILE@5", "k=K"}));
        QCOMPARE(f.vaultSide(), f.diskSide());
    } else if (change == "copied") {
        // Two peers; the first one's state (which knows report.txt) is
        // copied over the second's, whose folder holds the user's own.
        f.layVault({"A/", "A/report.txt=A", "B/", "B/k=K"});
        const QString second = f.path("second");
        QDir().mkpath(second);
        QVERIFY(writeBytes(second + "/report.txt", "the user's own"));
        const QUuid a = f.addPeer("/A");
        const QUuid b = f.addPeer("/B", second);
        f.setState(a, {"report.txt"});
        f.setState(b, {"k"});
        QVERIFY(writeBytes(TAVSync::stateFilePath(f.vault(), b), fileBytes(TAVSync::stateFilePath(f.vault(), a))));
        QCOMPARE(f.sync(), 1);
        QCOMPARE(fileBytes(second + "/report.txt"), QByteArray("the user's own"));
        QVERIFY(!f.vaultSide().filter(QRegularExpression("^B/report.txt=the user's own")).isEmpty());
    } else {
        // Deleted in the vault, dated in the future on the disk: deleted,
        // not copied back at every run.
        const qint64 future = QDateTime::currentSecsSinceEpoch() + 30 * 86400 - SyncFixture::kBaseTime;
        f.layVault({"k=K"});
        f.layDisk({QStringLiteral("f=F@%1").arg(future), "k=K"});
        const QUuid peer = f.addPeer();
        f.setState(peer, {"f", "k"});
        QCOMPARE(f.scan(), QList<uint>{1});
        QCOMPARE(f.sync(), 0);
        QCOMPARE(f.diskSide(), QStringList{"k=K"});
        QCOMPARE(f.vaultSide(), QStringList{"k=K"});
        QCOMPARE(f.scan(), QList<uint>{0});
    }
}

// A run stopped while it takes disk files in leaves a tree the index on the
// disk lacks; the next run saves it before its state names it.
void TestSyncAcrossRuns::stoppedRunThenAnIdleRunThenAReload()
{
    SyncFixture f;
    const QStringList disk = numbered("in/f", 150, "D");
    f.layVault({"k=K"});
    f.layDisk(disk + QStringList{"k=K", "old=O"});
    const QUuid peer = f.addPeer();
    f.setState(peer, {"k", "old"});
    // Stopped at its last phase: every file is in the tree, none in the
    // index on the disk.
    const auto c = QObject::connect(f.vault(), &TAVVault::itemSyncProgress, f.vault(), [&](const QString &line) {
        if (line.startsWith("Delete from disk "))
            TAVSync::cancelRuns();
    }, Qt::DirectConnection);
    QCOMPARE(f.sync(), 1);
    QObject::disconnect(c);
    QVERIFY2(hasLine(f.lines(), "Synchronization cancelled."), qPrintable(linesOf(f)));
    QCOMPARE(f.vaultSide().size(), 152);
    QVERIFY(f.vault()->hasUnsavedChanges());

    // A run with nothing left to do saves the tree before its state names it.
    QCOMPARE(f.sync(), 0);
    QVERIFY(!f.vault()->hasUnsavedChanges());
    QCOMPARE(f.state(peer).size(), 152);

    f.vault()->unload();
    QCOMPARE(f.vault()->load(), 0);
    QCOMPARE(f.vaultSide().size(), 152);
    QCOMPARE(f.sync(), 0);
    QCOMPARE(f.diskSide().size(), 152);
    QCOMPARE(f.vaultSide(), f.diskSide());
}

// A sub-folder of the peer becomes a link to an outside folder at the K-th
// write below it: nothing is written there, nothing is taken from there.
void TestSyncAcrossRuns::subFolderSwappedForALink_data()
{
    QTest::addColumn<bool>("toDisk");
    QTest::newRow("files going out") << true;
    QTest::newRow("files coming in") << false;
}

void TestSyncAcrossRuns::subFolderSwappedForALink()
{
    QFETCH(bool, toDisk);
    SyncFixture f;
    const QString outside = f.path("outside");
    QDir().mkpath(outside);
    const QStringList sub = numbered("Sub/f", 120, "IN");
    if (toDisk) {
        f.layVault(QStringList{"Sub/"} + sub);
    } else {
        // The same names outside, with other contents.
        f.layDisk(sub);
        for (int i = 0; i < 120; ++i)
            QVERIFY(writeBytes(outside + QStringLiteral("/f%1").arg(i, 3, 10, QLatin1Char('0')), "OUTSIDE"));
        f.layVault({"trigger=T"});
    }
    const QUuid peer = f.addPeer();
    int writes = 0;
    BeforeWrite hook([&](const QString &relative) {
        if ((!toDisk || relative.startsWith("Sub/")) && ++writes == (toDisk ? 60 : 1)) {
            QVERIFY(QDir().rename(f.diskFolder() + "/Sub", f.path("moved")));
            QVERIFY(QFile::link(outside, f.diskFolder() + "/Sub"));
        }
    });
    QCOMPARE(f.sync(), 1);
    QVERIFY2(hasLine(f.lines(), "It is reached through a symbolic link"), qPrintable(linesOf(f)));
    if (toDisk) {
        QVERIFY(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        const int written = QDir(f.path("moved")).entryList(QDir::Files).size();
        QVERIFY2(written == 59, qPrintable(QString::number(written)));
    } else {
        // Nothing of the outside folder entered the vault.
        for (const QString &entry : f.vaultSide())
            QVERIFY2(!entry.contains("OUTSIDE"), qPrintable(entry));
        QCOMPARE(f.vaultSide(), (QStringList{"Sub/", "trigger=T"}));
    }
    // What did not happen is not in the state.
    QVERIFY(f.state(peer).filter(QRegularExpression("^Sub/f")).size() <= (toDisk ? 59 : 0));
}

// The bodies a save makes unowned are listed before the index is written: a
// kill between the two leaves them to the next load, not to a repair.
void TestSyncAcrossRuns::killAfterTheIndexSave()
{
    struct Killed
    {
    };
    SyncFixture f;
    f.layVault({"keep=K", "old=OLD", "gone=G"});
    f.layDisk({"keep=K", "old=NEW@100", "gone=G"});
    const QUuid peer = f.addPeer();
    f.setState(peer, {"keep", "old", "gone"});
    QVERIFY(QFile::remove(f.diskFolder() + "/gone"));
    const QStringList dropped{static_cast<TAVFile *>(getItem(f.vault(), "/old"))->getFullPhysicalFileName(),
                              static_cast<TAVFile *>(getItem(f.vault(), "/gone"))->getFullPhysicalFileName()};
    // The run replaces old's body and deletes gone, then is killed right
    // after its index save.
    TAVVault::setAfterIndexWritten([] { throw Killed(); });
    bool killed = false;
    try {
        f.sync(true);
    } catch (const Killed &) {
        killed = true;
    }
    TAVVault::setAfterIndexWritten({});
    QVERIFY(killed);
    for (const QString &body : dropped)
        QVERIFY(QFileInfo::exists(body));

    f.vault()->unload();
    QCOMPARE(f.vault()->load(), 0);
    // The bodies are the items': the dropped ones are gone, so a repair has
    // nothing to bring back.
    for (const QString &body : dropped)
        QVERIFY2(!QFileInfo::exists(body), qPrintable(body));
    QCOMPARE(f.vaultSide(), (QStringList{"keep=K", "old=NEW@100"}));
    QStringList bodies;
    QDirIterator it(f.vault()->getFullPhysicalVaultPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().size() == 32)
            bodies << it.fileName();
    }
    QCOMPARE(bodies.size(), 2);
}

void TestSyncAcrossRuns::nestedVaultFoldersOnOneDiskFolder()
{
    SyncFixture f;
    f.layVault({"Sub/", "Sub/a=A", "k=K"});
    const QString host = Utils::getHostName();
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, f.diskFolder(), "/"), int(TAVSync::PeerOk));
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, f.diskFolder(), "/Sub"), int(TAVSync::NestedPeer));
    QCOMPARE(TAVSync::addSyncPeer(f.vault(), host, f.diskFolder(), "/sub/"), int(TAVSync::NestedPeer));
    // One written into the list by another version: refused by the run.
    QList<TAVSyncEntry> list;
    QCOMPARE(TAVSync::readSyncList(&list, f.vault()), 0);
    TAVSyncEntry nested;
    nested.id = QUuid::createUuid();
    nested.host = host;
    nested.diskFolder = f.diskFolder();
    nested.vaultFolder = "/Sub";
    list << nested;
    QCOMPARE(TAVSync::saveSyncList(list, f.vault()), 0);
    QCOMPARE(f.sync(), 1);
    QCOMPARE(f.sync(), 1);
    // The vault is not copied one level deeper at each run.
    QCOMPARE(f.diskSide(), (QStringList{"Sub/", "Sub/a=A", "k=K"}));
    QCOMPARE(f.vaultSide(), (QStringList{"Sub/", "Sub/a=A", "k=K"}));
}

void TestSyncAcrossRuns::removedPeerTakesItsMarker()
{
    SyncFixture f;
    f.layVault({"k=K"});
    const QUuid peer = f.addPeer();
    QCOMPARE(f.sync(), 0);
    QVERIFY(f.marked(peer));
    // Another vault's peer on the same folder.
    SyncFixture other;
    const QUuid stranger = other.addPeer("/", f.diskFolder());
    QCOMPARE(other.sync(), 0);
    const QString strangerMarker = f.diskFolder() + "/" + SyncPeerMarker::fileName(stranger);
    QVERIFY(QFileInfo::exists(strangerMarker));

    const QString host = Utils::getHostName();
    QCOMPARE(TAVSync::delSyncPeer(f.vault(), host, f.diskFolder(), "/"), 0);
    QVERIFY(!QFileInfo::exists(f.diskFolder() + "/" + SyncPeerMarker::fileName(peer)));
    QVERIFY(QFileInfo::exists(strangerMarker));
    // A file in a marker's place that does not prove to be this vault's stays.
    const QUuid again = f.addPeer();
    const QString planted = f.diskFolder() + "/" + SyncPeerMarker::fileName(again);
    QVERIFY(writeBytes(planted, fileBytes(strangerMarker)));
    QCOMPARE(TAVSync::delSyncPeer(f.vault(), host, f.diskFolder(), "/"), 0);
    QVERIFY(QFileInfo::exists(planted));
    QCOMPARE(f.diskSide(), QStringList{"k=K"});
}

void TestSyncAcrossRuns::names()
{
    SyncFixture f;
    // 250 bytes: the longest names still fit the disk's limit of 255.
    const QString longName = QString(246, QLatin1Char('n')) + ".txt";
    f.layVault({longName + "=LONG", "k=K"});
    f.layDisk({"k=K", "tab\there=T"});
    // Two names that are not UTF-8 and decode alike.
    const QByteArray disk = QFile::encodeName(f.diskFolder());
    for (const char *raw : {"/bad\xff.txt", "/bad\xfe.txt"}) {
        const int fd = ::open((disk + raw).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    f.addPeer();
    QCOMPARE(f.sync(), 1);
    const QStringList lines = f.lines();
    QVERIFY2(lines.contains("Skipped: bad\\xff.txt (not valid UTF-8)"), qPrintable(lines.join('\n')));
    QVERIFY(!hasLine(lines, "Skipped: bad") || !lines.join('\n').contains("differ only in case"));
    QVERIFY(!lines.join('\n').contains("does not exist"));
    // The long name reached the disk.
    QCOMPARE(fileBytes(f.diskFolder() + "/" + longName), QByteArray("LONG"));
    // A control character is shown escaped: one name, one line.
    QVERIFY2(lines.contains(f.diskFolder() + "/tab\\x09here"), qPrintable(lines.join('\n')));
    for (const QString &line : lines)
        QVERIFY(!line.contains('\t'));
    for (const char *raw : {"/bad\xff.txt", "/bad\xfe.txt"})
        ::unlink((disk + raw).constData());
}

// Each "Copy" line is followed by its path, and a vault without a list of
// peers logs no error.
void TestSyncAcrossRuns::linesComeInPairs()
{
    SyncFixture f;
    {
        LogCapture log;
        QCOMPARE(f.sync(), 0);
        QCOMPARE(f.lines().last(), QStringLiteral("No synchronization peers defined."));
        QCOMPARE(f.scan(), QList<uint>{});
        QCOMPARE(TAVSync::delSyncPeer(f.vault(), Utils::getHostName(), f.diskFolder(), "/"), 1);
        for (const QByteArray &line : log.lines())
            QVERIFY2(!line.contains(" E "), line.constData());
    }
    f.layVault({"v1=1", "v2=2"});
    f.layDisk(numbered("d", 70, "D"));
    f.addPeer();
    QCOMPARE(f.sync(), 0);
    const QStringList lines = f.lines();
    int copies = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith("Copy "))
            continue;
        ++copies;
        const bool in = line.contains(" from disk to vault ");
        const QString source = line.mid(5, line.indexOf(in ? " from disk to vault " : " from vault to disk ") - 5);
        QCOMPARE(lines.value(i + 1), source);
    }
    QCOMPARE(copies, 72);
}

QTEST_GUILESS_MAIN(TestSyncAcrossRuns)
#include "tst_syncacrossruns.moc"
