#include "cryptothreadstate.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadStorage>

#include <openssl/crypto.h>

#include <atomic>

namespace {

std::atomic<int> released{0};

// Destroyed by Qt in the ending thread itself, before the thread reports
// that it has finished.
struct Release
{
    ~Release()
    {
        OPENSSL_thread_stop();
        released.fetch_add(1);
    }
};

QThreadStorage<Release *> &armed()
{
    static QThreadStorage<Release *> storage;
    return storage;
}

} // namespace

void CryptoThreadState::releaseAtThreadEnd()
{
    // The main thread's state goes with OpenSSL's own clean-up at exit.
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread())
        return;
    QThreadStorage<Release *> &storage = armed();
    if (!storage.hasLocalData())
        storage.setLocalData(new Release);
}

int CryptoThreadState::releasedCount()
{
    return released.load();
}
