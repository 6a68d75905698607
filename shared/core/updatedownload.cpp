/*
 * Downloads one update package over HTTPS, or over plain HTTP only to a loopback host, into a
 * newly made private temporary folder, and follows redirects by hand. start() checks the address
 * and file name, makes the folder and an exclusive file, and then request() sends the GET. Each
 * readyRead goes to writeAvailable(), which appends only 2xx body bytes and enforces
 * maxPackageBytes; a single-shot idle timer, restarted on every sign of life, ends a stalled
 * transfer. onReplyFinished() follows a redirect with a fresh request, fails, or flushes and
 * closes the file and emits finished(). Every failure goes through fail(), which acts once per
 * download, drops the reply, removes the file and the empty folder, and emits finished().
 */
#include "updatedownload.h"

#include "tavlogging.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

namespace {
// Milliseconds, shared by every instance; setIdleTimeOut() affects each timer start after it, and
// a value below 1 is used as 1.
int idleMs = 60000;
// 1 MiB, the cap on Qt's read buffer for a reply.
constexpr qint64 kReadBufferBytes = qint64(1) << 20;

// Any 3xx is a redirect; a reply with no status yet reads as 0, which is not.
bool isRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

// 0 when the reply carries no HTTP status, since toInt() of an invalid variant gives 0.
int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

UpdateDownload::UpdateDownload(QObject *parent) : QObject(parent)
{
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this,
            [this] { fail(TimedOut, tr("The server did not answer in time")); });
    // Every reply of the manager arrives here, including dropped ones; onReplyFinished() tells
    // them apart by comparing with m_reply.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &UpdateDownload::onReplyFinished);
}

UpdateDownload::~UpdateDownload()
{
    // Disconnected first, so a reply that finishes during teardown cannot call back into this
    // object.
    disconnect(&m_manager, nullptr, this, nullptr);
    m_idle.stop();
    dropReply();
    // A completed download's file is left for the caller; an unfinished one's file and empty
    // folder are removed.
    if (!m_complete && !m_folder.isEmpty())
        discard();
}

bool UpdateDownload::isAllowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString UpdateDownload::fileNameOf(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool UpdateDownload::isSafeFileName(const QString &name)
{
    // Refuses anything that would not name one file inside the folder: empty, ".", "..", any
    // slash, or a control character.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool UpdateDownload::isAcceptableLink(const QUrl &url)
{
    return isAllowedAddress(url) && isSafeFileName(fileNameOf(url));
}

int UpdateDownload::idleTimeOut()
{
    return idleMs;
}

void UpdateDownload::setIdleTimeOut(int ms)
{
    idleMs = ms;
}

bool UpdateDownload::start(const QUrl &url)
{
    // A folder left from an earlier download on this object, finished or not, refuses a new start,
    // as does a running download.
    if (m_running || !m_folder.isEmpty()) {
        m_error = CannotSave;
        m_errorText = tr("A download is already under way");
        return false;
    }
    // Set even for a refused address, so the caller can see what was tried.
    m_url = url;
    if (!isAllowedAddress(url)) {
        m_error = RefusedAddress;
        m_errorText = tr("The address %1 is not a secure one").arg(url.toString());
        return false;
    }
    const QString name = fileNameOf(url);
    if (!isSafeFileName(name)) {
        m_error = RefusedFileName;
        m_errorText = tr("The address %1 names no file").arg(url.toString());
        return false;
    }

    // A folder of our own, made new, so no one else's file can be in the way
    // or be replaced.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kolvane-update-XXXXXX"));
    if (!dir.isValid()) {
        m_error = CannotSave;
        m_errorText = dir.errorString();
        return false;
    }
    // The folder must outlive this QTemporaryDir; discard() removes it when the download is
    // abandoned.
    dir.setAutoRemove(false);
    m_folder = dir.path();
    m_file.setFileName(m_folder + QLatin1Char('/') + name);
    // NewOnly refuses an existing file, so the path is created here and by nothing else.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_error = CannotSave;
        m_errorText = m_file.errorString();
        QDir().rmdir(m_folder);
        m_folder.clear();
        return false;
    }
    LOG_INFO << "Download file name set to" << m_file.fileName();
    m_error = NoError;
    m_errorText.clear();
    m_running = true;
    // From here on, every outcome is reported through finished().
    request(url);
    return true;
}

void UpdateDownload::request(const QUrl &url)
{
    // Each hop updates m_url; onReplyFinished() resolves relative redirect targets against it and
    // checks it for a downgrade from https.
    m_url = url;
    QNetworkRequest request(url);
    // Manual, so that each hop passes the address check and the redirect limit before it is
    // followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Peer verification on: what arrives here gets installed.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    // Not inflated on the way: the cap counts the bytes that arrive.
    request.setRawHeader("Accept-Encoding", "identity");

    m_reply = m_manager.get(request);
    // Qt's own buffer stays small: what arrives waits in the socket until
    // it has been written to the file, however fast the server sends.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::writeAvailable);
    // The announced size decides before any byte of the body is taken.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        // A missing Content-Length reads as 0 and passes here; writeAvailable() then counts the
        // bytes as they arrive.
        if (m_reply && !isRedirectStatus(statusOf(m_reply))
            && m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxPackageBytes)
            failTooLarge();
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) {
                // Any progress counts as life, a redirect's included, so the limit measures
                // silence and not total time.
                m_idle.start(qMax(idleMs, 1));
                if (m_reply && !isRedirectStatus(statusOf(m_reply)) && received > maxPackageBytes) {
                    failTooLarge();
                    return;
                }
                if (m_reply && !isRedirectStatus(statusOf(m_reply)))
                    emit progress(received, total);
            });
    // The timer also covers the wait for the first byte.
    m_idle.start(qMax(idleMs, 1));
}

void UpdateDownload::writeAvailable()
{
    if (!m_reply || !m_file.isOpen())
        return;
    m_idle.start(qMax(idleMs, 1));
    // Read even when it will be dropped, so a redirect's or error page's body cannot fill the 1
    // MiB buffer and stall the reply.
    const QByteArray chunk = m_reply->readAll();
    // Only the body of the package itself: a redirect's or an error page's
    // bytes are read and dropped.
    const int status = statusOf(m_reply);
    if (status < 200 || status >= 300 || chunk.isEmpty())
        return;
    // Checked before writing. With a limit of 100 and 90 bytes already written, a 20-byte chunk
    // fails the download and none of it reaches the file.
    if (m_file.size() + chunk.size() > maxPackageBytes) {
        failTooLarge();
        return;
    }
    if (m_file.write(chunk) != chunk.size())
        fail(WriteFailed, m_file.errorString());
}

void UpdateDownload::onReplyFinished(QNetworkReply *reply)
{
    // A reply dropped by dropReply() may still report that it finished; it is only deleted.
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    m_idle.stop();
    // Picks up final bytes that had no readyRead of their own before the file is closed.
    writeAvailable();
    // fail() clears m_running, so this also covers an oversize chunk found by the last write.
    if (!m_running)
        return; // the write failed and said so

    if (reply->error() != QNetworkReply::NoError) {
        fail(NetworkFailure, reply->errorString());
        return;
    }
    const int status = statusOf(reply);
    if (isRedirectStatus(status)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!target.isValid() || target.isEmpty()) {
            fail(NetworkFailure, tr("Redirected without a new address"));
            return;
        }
        const QUrl next = m_url.resolved(target);
        if (++m_redirects > maxRedirects) {
            fail(TooManyRedirects, tr("Too many redirections"));
            return;
        }
        // Refuses a downgrade even to loopback http, which isAllowedAddress() alone would accept.
        if (m_url.scheme().toLower() == QLatin1String("https")
            && next.scheme().toLower() != QLatin1String("https")) {
            fail(InsecureRedirect, tr("Redirected from a secure address to %1").arg(next.toString()));
            return;
        }
        if (!isAllowedAddress(next)) {
            fail(RefusedAddress, tr("The address %1 is not a secure one").arg(next.toString()));
            return;
        }
        LOG_INFO << "update download redirected to" << next.toString();
        // The old reply is detached before request() replaces m_reply.
        dropReply();
        request(next);
        return;
    }
    if (status < 200 || status >= 300) {
        fail(NetworkFailure, tr("The server answered %1").arg(status));
        return;
    }

    // Detached before the file is closed, so no late bytes are written.
    dropReply();
    const bool flushed = m_file.flush();
    m_file.close();
    // flush() can succeed and close() still fail, so the file's error is checked after both.
    if (!flushed || m_file.error() != QFileDevice::NoError) {
        fail(WriteFailed, m_file.errorString());
        return;
    }
    // m_complete keeps the destructor from removing the finished file.
    m_running = false;
    m_complete = true;
    emit finished();
}

void UpdateDownload::cancel()
{
    if (m_running)
        fail(Cancelled, tr("Cancelled"));
}

void UpdateDownload::failTooLarge()
{
    // Shifting by 20 gives whole MiB; for example, 209715200 bytes gives 200.
    fail(TooLarge, tr("The package is larger than %1 MiB").arg(maxPackageBytes >> 20));
}

void UpdateDownload::fail(Error error, const QString &text)
{
    // Only the first failure counts; a later call, such as the idle timer firing after a cancel,
    // does nothing.
    if (!m_running)
        return;
    LOG_ERROR << "update download failed:" << text;
    m_error = error;
    m_errorText = text;
    m_running = false;
    m_idle.stop();
    dropReply();
    discard();
    // The same signal as success; callers tell the two apart by the error set above.
    emit finished();
}

void UpdateDownload::dropReply()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    // Disconnected before abort(), so the reply's own signals no longer reach this object; the
    // manager's finished signal for it no longer matches m_reply.
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    // Deleted later, because this may run inside one of the reply's own signals.
    reply->deleteLater();
}

void UpdateDownload::discard()
{
    if (m_file.isOpen())
        m_file.close();
    // A failed removal is only logged; the rmdir below then fails and leaves the folder.
    if (!m_file.fileName().isEmpty() && QFile::exists(m_file.fileName())
        && !QFile::remove(m_file.fileName()))
        LOG_ERROR << "could not remove" << m_file.fileName();
    // Never more than the empty folder: whatever else is in it stays.
    if (!m_folder.isEmpty())
        QDir().rmdir(m_folder);
    // So the destructor treats the download as unfinished.
    m_complete = false;
}
