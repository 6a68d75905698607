#ifndef CRYPTOTHREADSTATE_H
#define CRYPTOTHREADSTATE_H

// OpenSSL keeps state per thread (a random generator, an error queue) and
// frees it only when the thread itself has gone. Qt's wait() on a thread, and
// so the pool's waitForDone() when the application object goes, returns a
// little before that: a pool thread still ending as the process exits leaves
// its state behind, and a leak check at exit calls it a leak. Every entry into
// OpenSSL off the main thread calls releaseAtThreadEnd(), which frees the
// state as the thread finishes, before anyone waiting on it is woken.
class CryptoThreadState
{
public:
    static void releaseAtThreadEnd();
    // Threads whose state has been released so far (tests).
    static int releasedCount();

private:
    CryptoThreadState() = delete;
};

#endif // CRYPTOTHREADSTATE_H
