// Encrypts a file large enough for the crypto worker's own thread while no
// thread can be made (no process left to the user), and prints what the user
// would be told. Run as a user other than root: root is never refused a
// process. Everything is made below <work folder>.
// Usage: thread_refused <work folder>
#include "tavcryptothread.h"
#include "tavexception.h"
#include "tavfile.h"
#include "tavvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <sys/resource.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication app(argc, argv);
    const QString work = QString::fromLocal8Bit(argv[1]);
    const QString plain = work + "/plain.bin";
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4 << 20, 'p')) != (4 << 20))
        return 3;
    file.close();
    if (!QDir().mkpath(work + "/Photos"))
        return 3;
    TAVVault vault(nullptr, "Photos", work + "/Photos", TAV_AES256, TAVKey());
    vault.setLoaded(true);
    TAVFile *item = vault.addFile(QFileInfo(plain));
    TAVCryptoThread worker;
    rlimit before{};
    if (::getrlimit(RLIMIT_NPROC, &before) != 0)
        return 4;
    const rlimit none{0, before.rlim_max};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0)
        return 4;
    QString told = "nothing";
    try {
        item->encrypt(plain, &worker);
    } catch (const TAVException &e) {
        told = QString::fromUtf8(e.what());
    }
    // The leak check at exit needs a thread of its own.
    ::setrlimit(RLIMIT_NPROC, &before);
    std::printf("@ %s\n", told.toUtf8().constData());
    std::printf("@ body %s\n", QFile::exists(item->getFullPhysicalFileName()) ? "written" : "absent");
    std::fflush(stdout);
    vault.removeAll();
    return 0;
}
