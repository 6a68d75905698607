/*
 * Tracks synchronisation runs against a vault. A run records the cancel epoch and the vault's
 * unload count when made; cancelled and unloaded report once either has moved. onVault runs work
 * on the vault's owner thread and skips it when the run is stopped or the vault not loaded. Hold
 * counts live runs so waitForAll can block until none remain.
 */
#include "syncrun.h"

#include "ownerthreadcall.h"
#include "tavlogging.h"
#include "tavvault.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <atomic>

namespace {

// cancelAll() moves it on; a run begun before stops.
std::atomic<int> cancelEpoch{0};

QMutex runsMutex;
QWaitCondition runsEnded;
int activeRuns = 0; // under runsMutex

} // namespace

// Each Hold counts one live run for waitForAll; its destructor uncounts it and wakes every waiter.
SyncRun::Hold::Hold()
{
    QMutexLocker lock(&runsMutex);
    ++activeRuns;
}

SyncRun::Hold::~Hold()
{
    QMutexLocker lock(&runsMutex);
    --activeRuns;
    runsEnded.wakeAll();
}

SyncRun::SyncRun(TAVVault *vault)
    : m_vault(vault), m_epoch(cancelEpoch.load()), m_unloads(vault->unloadCount())
{
}

SyncRun::~SyncRun() = default;

bool SyncRun::cancelled() const
{
    return cancelEpoch.load() != m_epoch;
}

bool SyncRun::unloaded() const
{
    return m_vault->unloadCount() != m_unloads;
}

bool SyncRun::onVault(const std::function<void()> &fn)
{
    bool ran = false;
    OwnerThreadCall::run(
        m_vault,
        [&] {
            // Checked again on the owner thread: the vault may be unloaded or the run cancelled
            // while the call waits there.
            if (stopped() || !m_vault->isLoaded())
                return;
            ran = true;
            fn();
        },
        [this] { return stopped(); });
    return ran;
}

void SyncRun::line(const QString &text)
{
    m_vault->syncProgress(text);
}

void SyncRun::stopLine()
{
    if (cancelled())
        line(tr("Synchronization cancelled."));
    else
        line(tr("Vault is not loaded"));
}

void SyncRun::failed(const QString &path, const QString &reason)
{
    line(QStringLiteral("Failed: %1").arg(shown(path)));
    if (!reason.isEmpty())
        line(reason);
    LOG_ERROR << "Failed:" << path << reason;
}

QString SyncRun::shown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Escapes C0 and C1 controls, DEL and the line and paragraph separators, e.g. a tab gives
        // "\x09" and U+2028 gives "\x2028", so a name cannot split one progress line into two.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\x%1").arg(u, u > 0xff ? 4 : 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void SyncRun::cancelAll()
{
    cancelEpoch.fetch_add(1);
}

bool SyncRun::waitForAll(int msecs)
{
    QMutexLocker lock(&runsMutex);
    // A negative msecs makes the deadline never expire.
    QDeadlineTimer deadline(msecs);
    while (activeRuns > 0) {
        // When the wait times out, the count is checked once more, since the last run may have
        // ended just then.
        if (!runsEnded.wait(&runsMutex, deadline))
            return activeRuns == 0;
    }
    return true;
}
