// Peak memory of the two network clients against a server on 127.0.0.1 that
// sends far more than they keep: an update check answered with a gzip body
// that inflates to 256 MiB, and an update package streamed without a length
// past the 512 MiB cap. Each runs in a child process of its own, beside a
// reference of the same client fetching a small plain answer or a 16 MiB
// package; the figures are the children's peak resident memory and the ratio
// to the reference.
// Usage: bench_network            (runs the children itself)
#include "httphelper.h"
#include "tavlogging.h"
#include "testcertificate.h"
#include "updatedownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <future>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// What the server sends: its headers, then `total` bytes made on the way.
struct Answer
{
    QByteArray headers;
    QByteArray body; // sent once, when set
    qint64 total = 0;  // else this many zero bytes, in pieces
};

// A gzip member inflating to `plainBytes` zero bytes, made piece by piece.
QByteArray gzipOfZeros(qint64 plainBytes)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    for (qint64 done = 0; done < plainBytes;) {
        const qint64 piece = qMin<qint64>(zeros.size(), plainBytes - done);
        done += piece;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(piece);
        const int flush = done == plainBytes ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// Serves one answer to every request, over TLS, streaming its body while
// keeping at most a megabyte queued.
class StreamingServer : public QTcpServer
{
public:
    StreamingServer(const Answer &answer, const QSslCertificate &certificate, const QSslKey &key)
        : m_answer(answer), m_certificate(certificate), m_key(key)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        auto *request = new QByteArray;
        // -2 before the request, -1 once a whole body was written, else
        // the bytes streamed so far.
        auto *sent = new qint64(-2);
        connect(socket, &QSslSocket::readyRead, socket, [socket, request, sent, this] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n") || *sent != -2)
                return;
            *sent = -1;
            socket->write(m_answer.headers);
            if (!m_answer.body.isEmpty()) {
                socket->write(m_answer.body);
                socket->disconnectFromHost();
                return;
            }
            *sent = 0;
            pump(socket, sent);
        });
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket, sent, this](qint64) {
            if (*sent >= 0)
                pump(socket, sent);
        });
        connect(socket, &QSslSocket::disconnected, socket, [socket, request, sent] {
            delete request;
            delete sent;
            socket->deleteLater();
        });
        socket->startServerEncryption();
    }

private:
    void pump(QSslSocket *socket, qint64 *sent)
    {
        static const QByteArray zeros(1 << 18, '\0');
        while (*sent < m_answer.total && socket->encryptedBytesToWrite() + socket->bytesToWrite() < (1 << 20)) {
            const qint64 piece = qMin<qint64>(zeros.size(), m_answer.total - *sent);
            socket->write(zeros.constData(), piece);
            *sent += piece;
        }
        if (*sent >= m_answer.total && socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    Answer m_answer;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

class ServerThread : public QThread
{
public:
    ServerThread(const Answer &answer, const QSslCertificate &certificate, const QSslKey &key)
        : m_answer(answer), m_certificate(certificate), m_key(key)
    {
    }
    std::promise<quint16> port;

protected:
    void run() override
    {
        StreamingServer server(m_answer, m_certificate, m_key);
        port.set_value(server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0);
        exec();
    }

private:
    Answer m_answer;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

QByteArray headersOf(qint64 length, const QByteArray &extra = QByteArray())
{
    QByteArray headers = "HTTP/1.1 200 OK\r\nConnection: close\r\n" + extra;
    if (length >= 0)
        headers += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return headers + "\r\n";
}

// One client run against one answer; prints what the client ended with.
int child(const QString &scenario)
{
    TestCertificate certificate;
    if (!certificate.make()) {
        std::fprintf(stderr, "no certificate: %s\n", qPrintable(certificate.errorText));
        return 2;
    }
    TrustedCertificate trust(certificate.certificate);
    Answer answer;
    if (scenario == "answer") {
        answer.body = QByteArray(200 * 1024, 'a');
        answer.headers = headersOf(answer.body.size());
    } else if (scenario == "gzip-answer") {
        answer.body = gzipOfZeros(qint64(256) << 20);
        answer.headers = headersOf(answer.body.size(), "Content-Encoding: gzip\r\n");
    } else if (scenario == "package") {
        answer.total = qint64(16) << 20;
        answer.headers = headersOf(answer.total);
    } else {
        answer.total = qint64(600) << 20;
        answer.headers = headersOf(-1);
    }

    // The server has a thread of its own: it sends as fast as the socket
    // takes it, not as fast as the client reads.
    ServerThread serverThread(answer, certificate.certificate, certificate.key);
    serverThread.start();
    const quint16 port = serverThread.port.get_future().get();
    if (port == 0)
        return 3;
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(port);

    QString outcome;
    if (scenario.endsWith("answer")) {
        HttpHelper http;
        http.setTimeOut(120000);
        http.doRequest(QUrl(base + "/software/checkforupdates.php"));
        while (http.isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        outcome = QStringLiteral("error %1, %2 characters kept").arg(http.errorCode).arg(http.responseText.size());
    } else {
        UpdateDownload download;
        QEventLoop loop;
        QObject::connect(&download, &UpdateDownload::finished, &loop, &QEventLoop::quit);
        if (download.start(QUrl(base + "/dl/pkg.kvu")))
            loop.exec();
        outcome = QStringLiteral("error %1, %2 bytes kept").arg(int(download.error())).arg(QFileInfo(download.filePath()).size());
        download.discard();
    }
    serverThread.quit();
    serverThread.wait();
    std::printf("%s\n", qPrintable(outcome));
    return 0;
}

struct Run
{
    double peakMiB = 0;
    QByteArray output;
};

Run runChild(const char *self, const char *scenario)
{
    int pipeFds[2];
    Run run;
    if (::pipe(pipeFds) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::execl(self, self, "--child", scenario, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buffer[512];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, int(got));
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage;
    std::memset(&usage, 0, sizeof usage);
    if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid)
        run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.output = run.output.trimmed();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        TAVLogger::setLogLevel(TAVLogger::Fatal);
        return child(QString::fromLatin1(argv[2]));
    }
    const struct
    {
        const char *scenario;
        const char *reference;
        const char *what;
    } cases[] = {
        {"gzip-answer", "answer", "update check, a gzip answer inflating to 256 MiB"},
        {"unbounded-package", "package", "update package, 600 MiB without a length"},
    };
    std::printf("peak resident memory of each client run, in a process of its own\n");
    for (const auto &c : cases) {
        const Run reference = runChild(argv[0], c.reference);
        const Run run = runChild(argv[0], c.scenario);
        std::printf("%-50s %7.1f MiB (%s)\n", c.what, run.peakMiB, run.output.constData());
        std::printf("%-50s %7.1f MiB (%s)\n", "  reference in the same run", reference.peakMiB,
                    reference.output.constData());
        std::printf("%-50s %7.2f\n", "  ratio", reference.peakMiB > 0 ? run.peakMiB / reference.peakMiB : 0.0);
    }
    return 0;
}
