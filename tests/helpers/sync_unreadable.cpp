// Synchronises a peer one of whose folders (or the peer folder itself) can't
// be read, and prints the run's lines, result and both sides after it, each
// line starting with "@ ". Run as a user other than root: root reads any
// folder. Everything is made below <work folder>.
// Usage: sync_unreadable <work folder> <folder to make unreadable, relative; empty for the peer folder>
//        sync_unreadable <work folder> formatted
//            after a full run, the peer folder is replaced by one that holds
//            only an unreadable "lost+found", as a freshly formatted drive
//        sync_unreadable <work folder> below
//            a vault file lies below a disk folder that can't be read (no
//            state), then the folder is readable again (and empty)
#include "syncfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <sys/stat.h>

namespace {

void print(const QString &line)
{
    std::printf("@ %s\n", line.toUtf8().constData());
}

void report(SyncFixture &f, int result, const QString &tag = QString())
{
    for (const QString &line : f.lines())
        print(tag + line);
    print(tag + QStringLiteral("result %1").arg(result));
    print(tag + QStringLiteral("vault ") + f.vaultSide().join(QLatin1Char(',')));
    print(tag + QStringLiteral("disk ") + f.diskSide().join(QLatin1Char(',')));
}

bool lock(const QString &path)
{
    return ::chmod(QFile::encodeName(path).constData(), 0) == 0;
}

void unlock(const QString &path)
{
    ::chmod(QFile::encodeName(path).constData(), 0700);
}

int formatted()
{
    SyncFixture f;
    QStringList vault;
    for (int i = 0; i < 30; ++i)
        vault << QStringLiteral("f%1=F").arg(i, 2, 10, QLatin1Char('0'));
    f.layVault(vault);
    f.addPeer();
    report(f, f.sync(), QStringLiteral("first "));
    if (!QDir().rename(f.diskFolder(), f.path(QStringLiteral("away"))) || !QDir().mkpath(f.diskFolder() + "/lost+found")
        || !lock(f.diskFolder() + "/lost+found"))
        return 3;
    const int result = f.sync();
    unlock(f.diskFolder() + "/lost+found");
    report(f, result);
    return 0;
}

int below()
{
    SyncFixture f;
    f.layVault({"k=K", "d/", "d/x=X"});
    f.layDisk({"k=K", "d/"});
    f.addPeer();
    if (!lock(f.diskFolder() + "/d"))
        return 3;
    const int first = f.sync();
    unlock(f.diskFolder() + "/d");
    report(f, first, QStringLiteral("first "));
    report(f, f.sync());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    qputenv("TMPDIR", argv[1]);
    QCoreApplication app(argc, argv);
    const QString unreadable = QString::fromLocal8Bit(argv[2]);
    int status = 0;
    if (unreadable == QLatin1String("formatted")) {
        status = formatted();
    } else if (unreadable == QLatin1String("below")) {
        status = below();
    } else {
        SyncFixture f;
        const QStringList both{"k=K", "d/", "d/x=X", "d/sub/", "d/sub/y=Y"};
        f.layVault(both + QStringList{"d/vaultonly=V"});
        f.layDisk(both);
        const QUuid peer = f.addPeer();
        f.setState(peer, {"k", "d", "d/x", "d/sub", "d/sub/y", "d/vaultonly"});
        const QString folder = f.diskFolder() + (unreadable.isEmpty() ? QString() : "/" + unreadable);
        if (!lock(folder))
            return 3;
        const int result = f.sync();
        unlock(folder);
        report(f, result);
    }
    std::fflush(stdout);
    return status;
}
