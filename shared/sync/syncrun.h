#ifndef SYNCRUN_H
#define SYNCRUN_H

#include <QCoreApplication>
#include <QString>

#include <functional>

class TAVVault;

// One synchronisation or scan of a vault: whether it must stop, its lines,
// and its calls on the thread that owns the vault.
//
// A run stops before its next change when cancelAll() is called after it
// began, or when its vault is unloaded (even if loaded again since: the tree
// it read is gone).
class SyncRun
{
    Q_DECLARE_TR_FUNCTIONS(TAVSync)

public:
    explicit SyncRun(TAVVault *vault);
    ~SyncRun();
    SyncRun(const SyncRun &) = delete;
    SyncRun &operator=(const SyncRun &) = delete;

    TAVVault *vault() const { return m_vault; }
    bool cancelled() const;
    bool unloaded() const;
    bool stopped() const { return cancelled() || unloaded(); }

    // Runs fn on the vault's thread while the run may still change the
    // vault: not stopped, the vault loaded. False when fn did not run.
    bool onVault(const std::function<void()> &fn);

    void line(const QString &text);
    // The line that says why the run stopped.
    void stopLine();
    // "Failed: <path>", then the reason when there is one.
    void failed(const QString &path, const QString &reason = QString());

    // A path or name as a line shows it: control characters escaped, so
    // that one name is one line.
    static QString shown(const QString &text);

    // Every run begun before stops before its next change.
    static void cancelAll();
    // Runs (and holds) alive now; waits until none is, false on time-out.
    static bool waitForAll(int msecs);
    // Counts as a run while it lives.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

private:
    TAVVault *m_vault;
    int m_epoch;
    int m_unloads;
    Hold m_hold;
};

#endif // SYNCRUN_H
