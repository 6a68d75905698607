/*
 * Drives HttpHelper against local servers started per test and checks its three outcome fields,
 * errorCode, errorText and responseText, once a request has ended. Each test follows the same
 * order. First it sets up a LocalHttpServer with setReply, setRoute, setSilent or setDelay. Then
 * it sets up the helper's time-out or proxy and starts the request with doRequest, doPostRequest
 * or doRequestAuth. It waits in pollUntilDone until isRunning clears, and finally compares the
 * fields with what the server recorded through requests(). The application-wide proxy is switched
 * off once in initTestCase so requests go straight to these servers unless a test gives the helper
 * its own proxy.
 */
#include "httphelper.h"
#include "localhttpserver.h"
#include "testcertificate.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslSocket>
#include <QThread>
#include <QtTest>

namespace {

// Polls the way the program does: a pass of the event loop, a short sleep.
bool pollUntilDone(HttpHelper &http, int limitMs = 10000)
{
    // Returns false once more than limitMs has passed with the helper still running, so a hung
    // request fails the QVERIFY instead of blocking the run; with the default that is after about
    // ten seconds.
    QElapsedTimer clock;
    clock.start();
    while (http.isRunning()) {
        if (clock.elapsed() > limitMs)
            return false;
        // This is the only place in the wait where queued network and timer events are delivered,
        // so without it isRunning would never change; the 1 ms sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Form-encoded text as a server decodes it: "+" is a blank.
QString formDecode(QByteArray text)
{
    // Replaces '+' before percent-decoding, so a blank sent as '+' becomes ' ' while a plus sent
    // as %2B comes back as '+'; doing it after decoding would turn real plus signs into blanks.
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

// A gzip member of `plain`, as a server sends one with Content-Encoding: gzip.
QByteArray gzip(const QByteArray &plain)
{
    const QByteArray zlib = qCompress(plain, 9); // 4-byte length, zlib header, deflate, Adler-32
    // crc is built one bit at a time from each input byte. The mask 0u - (crc & 1u) is all ones
    // when the low bit is set and zero otherwise, so the constant is XORed in only for set bits.
    quint32 crc = 0xffffffffu;
    for (const char c : plain) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    // A fixed header followed by the bare deflate stream. mid(6, size - 10) drops 6 leading and 4
    // trailing bytes, so 100 bytes of qCompress output leave bytes 6 through 95, 90 bytes.
    QByteArray out = QByteArray::fromHex("1f8b08000000000002ff") + zlib.mid(6, zlib.size() - 10);
    // The trailer is the checksum and then the input size, each as four bytes with the lowest
    // first; only the low 32 bits of the size are kept.
    for (const quint32 value : {crc, quint32(plain.size())})
        for (int i = 0; i < 4; ++i)
            out += char((value >> (8 * i)) & 0xff);
    return out;
}

// The exact errorText expected on a time-out, compared through fromLatin1 in silentServerTimesOut.
const char kTimedOut[] = "The connection to the remote server is timed out";

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestHttpHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void newHelperIsIdle();
    void replyBodyBecomesResponseText_data();
    void replyBodyBecomesResponseText();
    void failedRequestKeepsErrorAndNoBody_data();
    void failedRequestKeepsErrorAndNoBody();
    void answerPastTheCapIsRefused_data();
    void answerPastTheCapIsRefused();
    void compressedAnswerIsNotInflated();
    void silentServerTimesOut();
    void answerInTimeIsNotTouchedByTimer();
    void abortEndsRunningRequest();
    void reuseClearsPreviousOutcome();
    void earlierTimerDoesNotCutLaterRequest();
    void postSendsFormFieldIntact();
    void authSendsBasicHeader_data();
    void authSendsBasicHeader();
    void proxyCarriesRequest();
    void untrustedCertificateIsRefused();
    void trustedCertificateIsAccepted();
    void destroyedWhileRunning();
};

void TestHttpHelper::initTestCase()
{
    // Only the servers these tests start are ever asked.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    // Together with the line above, this leaves no proxy for requests that set none, so local
    // connections go direct.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// A fresh helper is expected to report nothing running, a zero code and both texts empty.
void TestHttpHelper::newHelperIsIdle()
{
    HttpHelper http;
    QVERIFY(!http.isRunning());
    QCOMPARE(http.errorCode, 0);
    QVERIFY(http.responseText.isEmpty());
    QVERIFY(http.errorText.isEmpty());
}

void TestHttpHelper::replyBodyBecomesResponseText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << QByteArray("<update version=\"6.0.5\"/>") << "<update version=\"6.0.5\"/>";
    QTest::newRow("empty") << QByteArray() << "";
    // The bytes after an embedded zero are expected to be dropped: the 12-byte body
    // "before\0after" yields only "before".
    QTest::newRow("up to zero byte") << QByteArray("before\0after", 12) << "before";
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
    // Bytes that are not valid UTF-8 are still decoded as UTF-8, not as Latin-1; the expected
    // string is what that decoding gives.
    QTest::newRow("latin-1 read as utf-8") << QByteArray("caf\xe9!") << QString::fromUtf8("caf\xef\xbf\xbd!");
}

void TestHttpHelper::replyBodyBecomesResponseText()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setReply(200, body);

    HttpHelper http;
    QUrl url = server.url(QStringLiteral("/software/checkforupdates.php"));
    // The query has to reach the server unchanged, which the target comparison below checks.
    url.setQuery(QStringLiteral("ver=6.0.4&os=Linux"));
    http.doRequest(url);
    // doRequest returns before any answer; the request only progresses while pollUntilDone
    // delivers events.
    QVERIFY(http.isRunning());
    QVERIFY(pollUntilDone(http));

    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.responseText, expected);
    QVERIFY(http.errorText.isEmpty());
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().at(0).method, QByteArray("GET"));
    QCOMPARE(server.requests().at(0).target, QByteArray("/software/checkforupdates.php?ver=6.0.4&os=Linux"));
}

void TestHttpHelper::answerPastTheCapIsRefused_data()
{
    QTest::addColumn<bool>("announced"); // only the length says so; the body never ends
    QTest::newRow("arriving") << false;
    QTest::newRow("announced") << true;
}

// A server (or whoever answers in its place) that sends more than an
// answer's worth is cut off, never read whole into memory.
void TestHttpHelper::answerPastTheCapIsRefused()
{
    QFETCH(bool, announced);
    LocalHttpServer server;
    QVERIFY(server.start());
    LocalHttpServer::Route route;
    // The body runs 4096 bytes past maxResponseBytes, so in the arriving case real data crosses
    // the cap.
    route.body = QByteArray(int(HttpHelper::maxResponseBytes) + 4096, 'x');
    // In the announced case the declared length is 2^40 bytes, but only 100 bytes are sent and the
    // connection is held open, so only the header can cause the refusal.
    if (announced) {
        route.noLength = true;
        route.headers << qMakePair(QByteArray("Content-Length"), QByteArray::number(qint64(1) << 40));
        route.sendBytes = 100;
        route.hold = true;
    }
    server.setRoute("/software/checkforupdates.php", route);

    HttpHelper http;
    // A 20 s time-out keeps a time-out error from ending the request before the size check does.
    http.setTimeOut(20000);
    http.doRequest(server.url(QStringLiteral("/software/checkforupdates.php")));
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, int(QNetworkReply::UnknownContentError));
    QCOMPARE(http.errorText, QString("The answer of the server is larger than 256 KiB"));
    QVERIFY(http.responseText.isEmpty());
}

// An answer compressed far below the cap that would inflate far above it
// (16 MiB from about 16 KiB) is never inflated: it is asked for as it is,
// and what arrives is what is counted and kept.
void TestHttpHelper::compressedAnswerIsNotInflated()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    LocalHttpServer::Route route;
    // 16 << 20 is 16 MiB of 'x', which deflates to a small fraction of the cap.
    route.body = gzip(QByteArray(16 << 20, 'x'));
    // Checks the premise: the compressed body is under a quarter of the cap, so only inflating it
    // could cross the cap.
    QVERIFY(route.body.size() < HttpHelper::maxResponseBytes / 4);
    route.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
    server.setRoute("/software/checkforupdates.php", route);

    HttpHelper http;
    http.setTimeOut(20000);
    http.doRequest(server.url(QStringLiteral("/software/checkforupdates.php")));
    QVERIFY(pollUntilDone(http));
    QCOMPARE(server.requests().size(), 1);
    // The helper is expected to ask for identity encoding, so the gzip body is kept as raw bytes
    // rather than inflated.
    QCOMPARE(server.requests().first().header("Accept-Encoding"), QByteArray("identity"));
    QCOMPARE(http.errorCode, 0);
    // Prints the actual size if the kept text is not under the cap.
    QVERIFY2(http.responseText.size() < HttpHelper::maxResponseBytes, qPrintable(QString::number(http.responseText.size())));
}

void TestHttpHelper::failedRequestKeepsErrorAndNoBody_data()
{
    QTest::addColumn<int>("status"); // 0: nothing listens
    QTest::addColumn<int>("code");
    QTest::newRow("404") << 404 << int(QNetworkReply::ContentNotFoundError);
    QTest::newRow("500") << 500 << int(QNetworkReply::InternalServerError);
    // Nothing listens on the port chosen below, so the connection is refused.
    QTest::newRow("refused") << 0 << int(QNetworkReply::ConnectionRefusedError);
}

void TestHttpHelper::failedRequestKeepsErrorAndNoBody()
{
    QFETCH(int, status);
    QFETCH(int, code);
    LocalHttpServer server;
    QUrl url;
    if (status != 0) {
        QVERIFY(server.start());
        // This error-page body must never reach responseText.
        server.setReply(status, "an error page that must not pass for a reply");
        url = server.url(QStringLiteral("/missing"));
    } else {
        const quint16 port = closedLocalPort();
        // A port of 0 fails the test before any request is made.
        QVERIFY(port != 0);
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    }

    HttpHelper http;
    http.doRequest(url);
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, code);
    QVERIFY(!http.errorText.isEmpty());
    QVERIFY(http.responseText.isEmpty());
}

void TestHttpHelper::silentServerTimesOut()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    // The silent server takes the request but never answers, so only the helper's own time-out can
    // end it.
    server.setSilent(true);

    HttpHelper http;
    http.setTimeOut(300);
    QElapsedTimer clock;
    clock.start();
    http.doRequest(server.url());
    QVERIFY(pollUntilDone(http));
    // 290 against a 300 ms time-out checks that the time-out did not fire early, with 10 ms of
    // slack.
    QVERIFY2(clock.elapsed() >= 290, "ended before its time-out");
    // Exactly one request arrived: the time-out ended it without a retry.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(http.errorCode, int(QNetworkReply::TimeoutError));
    QCOMPARE(http.errorText, QString::fromLatin1(kTimedOut));
    QVERIFY(http.responseText.isEmpty());
}

void TestHttpHelper::answerInTimeIsNotTouchedByTimer()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setReply(200, "in time");

    HttpHelper http;
    http.setTimeOut(200);
    http.doRequest(server.url());
    QVERIFY(pollUntilDone(http));
    // A timer still armed after the answer would fire within this wait and overwrite the fields
    // checked next.
    QTest::qWait(400); // well past the time-out
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.responseText, QStringLiteral("in time"));
    QVERIFY(http.errorText.isEmpty());
}

void TestHttpHelper::abortEndsRunningRequest()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setSilent(true);

    HttpHelper http; // no time-out: only abort() can end this request
    http.abort();    // nothing running: nothing happens
    QCOMPARE(http.errorCode, 0);

    http.doRequest(server.url());
    // Waits until the server has received the request, so abort() cuts a request in flight rather
    // than one not yet sent.
    QTRY_COMPARE(server.requests().size(), 1);
    QTest::qWait(200);
    QVERIFY(http.isRunning());

    http.abort();
    // abort() is expected to settle everything at once: isRunning is false and the fields are set
    // before any event runs.
    QVERIFY(!http.isRunning());
    QCOMPARE(http.errorCode, int(QNetworkReply::OperationCanceledError));
    QVERIFY(!http.errorText.isEmpty());
    QVERIFY(http.responseText.isEmpty());
    QTest::qWait(50); // the cancelled reply's late events change nothing
    QCOMPARE(http.errorCode, int(QNetworkReply::OperationCanceledError));
}

void TestHttpHelper::reuseClearsPreviousOutcome()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    HttpHelper http;

    server.setReply(404, "gone");
    http.doRequest(server.url(QStringLiteral("/first")));
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, int(QNetworkReply::ContentNotFoundError));

    server.setReply(200, "second");
    http.doRequest(server.url(QStringLiteral("/second")));
    QCOMPARE(http.errorCode, 0);            // cleared at the start,
    QVERIFY(http.errorText.isEmpty());      // before the request runs
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.responseText, QStringLiteral("second"));

    server.setReply(404, "gone again");
    http.doRequest(server.url(QStringLiteral("/third")));
    // The previous responseText is cleared at the start too, not only errorCode and errorText.
    QVERIFY(http.responseText.isEmpty());
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, int(QNetworkReply::ContentNotFoundError));
    QVERIFY(http.responseText.isEmpty());

    // All three requests reached the server in order, the last one being /third.
    QCOMPARE(server.requests().size(), 3);
    QCOMPARE(server.requests().at(2).target, QByteArray("/third"));
}

void TestHttpHelper::earlierTimerDoesNotCutLaterRequest()
{
    // The first request's time-out would fall in the middle of the second
    // request, which is well inside its own time-out.
    LocalHttpServer fast;
    QVERIFY(fast.start());
    fast.setReply(200, "fast");
    LocalHttpServer slow;
    QVERIFY(slow.start());
    slow.setReply(200, "slow");
    // With a 700 ms delay and a 1000 ms time-out, the first request starts near 0 and the second
    // near 500. The slow answer comes near 1200, after a stale first timer would fire near 1000
    // but before the second's own at 1500.
    slow.setDelay(700);

    HttpHelper http;
    http.setTimeOut(1000);
    http.doRequest(fast.url());
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.responseText, QStringLiteral("fast"));
    QTest::qWait(500);

    http.doRequest(slow.url());
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.responseText, QStringLiteral("slow"));
}

void TestHttpHelper::postSendsFormFieldIntact()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setReply(200, "ok");
    // The value holds every character with meaning in form encoding: '&', '=', a blank, '+', '#',
    // a literal "%20" and a non-ASCII letter, so any missing escape shows up in the decoded
    // comparison.
    const QString data = QString::fromUtf8("a&b=c d+e#f%20 caf\xc3\xa9");

    HttpHelper http;
    http.doPostRequest(server.url(QStringLiteral("/post")), data);
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.responseText, QStringLiteral("ok"));

    const LocalHttpServer::Request request = server.requests().value(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The helper is expected to send the whole text as a single field named p.
    QVERIFY2(request.body.startsWith("p="), request.body.constData());
    // A raw '&' or '=' after the field name would make a server split the value into further
    // fields.
    QVERIFY2(!request.body.mid(2).contains('&') && !request.body.mid(2).contains('='),
             request.body.constData());
    // Decoding as a server would must give back the original string exactly.
    QCOMPARE(formDecode(request.body.mid(2)), data);
}

void TestHttpHelper::authSendsBasicHeader_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("header");
    // Expected values computed outside this code (RFC 7617 and Python's base64).
    QTest::newRow("rfc example") << "Aladdin" << "open sesame"
                                 << QByteArray("Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    QTest::newRow("latin-1") << "user" << QString::fromUtf8("p\xc3\xa4ssword")
                             << QByteArray("Basic dXNlcjpw5HNzd29yZA==");
}

void TestHttpHelper::authSendsBasicHeader()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, header);
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setReply(200, "welcome");

    HttpHelper http;
    // Unlike doRequest, doRequestAuth takes the URL as a string.
    http.doRequestAuth(server.url(QStringLiteral("/private")).toString(), user, password);
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.responseText, QStringLiteral("welcome"));
    QCOMPARE(server.requests().value(0).method, QByteArray("GET"));
    // The whole Authorization header is compared byte for byte, including the "Basic " prefix.
    QCOMPARE(server.requests().value(0).header("Authorization"), header);
}

void TestHttpHelper::proxyCarriesRequest()
{
    LocalHttpServer proxy;
    QVERIFY(proxy.start());
    proxy.setReply(200, "through the proxy");

    HttpHelper http;
    // The local server plays the proxy: it receives the request and answers it itself.
    http.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
    // The host is never resolved: the proxy receives the whole URL.
    http.doRequest(QUrl(QStringLiteral("http://updates.invalid/software/checkforupdates.php?ver=1")));
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.responseText, QStringLiteral("through the proxy"));
    // An HTTP proxy receives the absolute URL as the request target, not just the path.
    QCOMPARE(proxy.requests().value(0).target,
             QByteArray("http://updates.invalid/software/checkforupdates.php?ver=1"));
}

void TestHttpHelper::untrustedCertificateIsRefused()
{
    // A build without TLS support fails these tests rather than skipping them.
    QVERIFY(QSslSocket::supportsSsl());
    TestCertificate certificate;
    // On failure, the reason from make() is printed.
    QVERIFY2(certificate.make(), qPrintable(certificate.errorText));
    LocalHttpServer server;
    QVERIFY(server.startTls(certificate.certificate, certificate.key));
    server.setReply(200, "an update package nobody vouched for");

    HttpHelper http;
    http.doRequest(server.url(QStringLiteral("/package")));
    QVERIFY(pollUntilDone(http));
    QCOMPARE(http.errorCode, int(QNetworkReply::SslHandshakeFailedError));
    QVERIFY(!http.errorText.isEmpty());
    QVERIFY(http.responseText.isEmpty());
    // The handshake fails before any HTTP request is read, so the server records none.
    QVERIFY(server.requests().isEmpty());
}

void TestHttpHelper::trustedCertificateIsAccepted()
{
    QVERIFY(QSslSocket::supportsSsl());
    TestCertificate certificate;
    QVERIFY2(certificate.make(), qPrintable(certificate.errorText));
    LocalHttpServer server;
    QVERIFY(server.startTls(certificate.certificate, certificate.key));
    server.setReply(200, "signed and trusted");

    // The only difference from untrustedCertificateIsRefused is this TrustedCertificate object,
    // which stays in scope until the request has ended.
    TrustedCertificate trust(certificate.certificate);
    HttpHelper http;
    http.doRequest(server.url(QStringLiteral("/package")));
    QVERIFY(pollUntilDone(http));
    QVERIFY2(http.errorCode == 0, qPrintable(http.errorText));
    QCOMPARE(http.responseText, QStringLiteral("signed and trusted"));
    QCOMPARE(server.requests().value(0).target, QByteArray("/package"));
}

void TestHttpHelper::destroyedWhileRunning()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setSilent(true);
    {
        // The helper is destroyed at the closing brace while the silent server holds the request
        // open and the 100 ms timer is still armed.
        HttpHelper http;
        http.setTimeOut(100);
        http.doRequest(server.url());
        QTRY_COMPARE(server.requests().size(), 1);
    }
    QTest::qWait(200); // neither the timer nor the reply may reach the freed object
}

QTEST_MAIN(TestHttpHelper)
#include "tst_httphelper.moc"
