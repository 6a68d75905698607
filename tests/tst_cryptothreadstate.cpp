#include "aes128.h"
#include "cryptothreadstate.h"
#include "randomsource.h"

#include <QtTest>

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <functional>

// OpenSSL's per-thread state must be gone by the time a waiter on the thread
// is woken: a process that exits right after would otherwise leave it behind.
class TestCryptoThreadState : public QObject
{
    Q_OBJECT

private slots:
    void releasedBeforeTheWaiterWakes_data();
    void releasedBeforeTheWaiterWakes();
    void poolThreadsReleaseWhenThePoolEnds();
    void mainThreadIsLeftToOpenSsl();
};

void TestCryptoThreadState::releasedBeforeTheWaiterWakes_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("random bytes") << 0;
    QTest::newRow("cipher context") << 1;
    QTest::newRow("both, twice") << 2;
}

void TestCryptoThreadState::releasedBeforeTheWaiterWakes()
{
    QFETCH(int, entry);
    const int before = CryptoThreadState::releasedCount();
    bool ok = false;
    QThread *thread = QThread::create([&ok, entry] {
        unsigned char bytes[16] = {};
        const unsigned char key[16] = {1, 2, 3};
        if (entry == 0)
            ok = RandomSource::bytes(bytes, sizeof bytes);
        else if (entry == 1)
            ok = Aes128(key).encryptBlocks(bytes, bytes, 1);
        else
            ok = RandomSource::bytes(bytes, sizeof bytes) && Aes128(key).encryptBlocks(bytes, bytes, 1)
                && RandomSource::bytes(bytes, sizeof bytes);
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(ok);
    // Once per thread, whatever it called and how often.
    QCOMPARE(CryptoThreadState::releasedCount(), before + 1);
    delete thread;
}

void TestCryptoThreadState::poolThreadsReleaseWhenThePoolEnds()
{
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    const int before = CryptoThreadState::releasedCount();
    QList<QFuture<bool>> runs;
    for (int i = 0; i < 3; ++i)
        runs << QtConcurrent::run(&pool, [] {
            unsigned char bytes[8];
            QThread::msleep(50); // all three threads busy at once
            return RandomSource::bytes(bytes, sizeof bytes);
        });
    for (QFuture<bool> &run : runs)
        QVERIFY(run.result());
    // The threads are still there, idle: nothing released yet.
    QCOMPARE(CryptoThreadState::releasedCount(), before);
    QVERIFY(pool.waitForDone(10000));
    QCOMPARE(CryptoThreadState::releasedCount(), before + 3);
}

void TestCryptoThreadState::mainThreadIsLeftToOpenSsl()
{
    unsigned char bytes[8];
    const int before = CryptoThreadState::releasedCount();
    QVERIFY(RandomSource::bytes(bytes, sizeof bytes));
    CryptoThreadState::releaseAtThreadEnd();
    QCOMPARE(CryptoThreadState::releasedCount(), before);
}

QTEST_GUILESS_MAIN(TestCryptoThreadState)
#include "tst_cryptothreadstate.moc"
