/*
 * Opens files in other programs without waiting for them to finish. open passes a checked absolute
 * path to xdg-open, and openWith passes it to a given executable. Both launch detached through the
 * overridable start, and record the failure reason or NoFailure in m_failure. instance returns the
 * opener installed with setInstance, or a built-in one when none is installed.
 */
#include "fileopener.h"

#include "tavlogging.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
FileOpener *installed = nullptr;
} // namespace

FileOpener::~FileOpener() = default;

FileOpener *FileOpener::instance()
{
    // A function-local static, built on first use. Calling setInstance(nullptr) falls back to it.
    static FileOpener real;
    return installed ? installed : &real;
}

void FileOpener::setInstance(FileOpener *opener)
{
    // The caller keeps ownership and must reset this to nullptr before destroying the opener.
    installed = opener;
}

bool FileOpener::open(const QString &filePath)
{
    // A full path also keeps a name starting with "-" from being read as an
    // option of the opener.
    const QFileInfo file(filePath);
    if (filePath.isEmpty() || !file.isAbsolute() || !file.isFile()) {
        LOG_ERROR << "not a file to open:" << filePath;
        m_failure = NotAFile;
        return false;
    }
    // Without it nothing can open a document, whatever the desktop knows.
    if (!openerInstalled()) {
        LOG_ERROR << "xdg-open is not installed";
        m_failure = OpenerMissing;
        return false;
    }
    // cleanPath removes "." and ".." segments and doubled separators from the absolute path.
    const QString path = QDir::cleanPath(file.absoluteFilePath());
    if (!start(QStringLiteral("xdg-open"), {path})) {
        LOG_ERROR << "xdg-open could not be started for" << path;
        m_failure = NotStarted;
        return false;
    }
    LOG_DEBUG << "opened" << path;
    m_failure = NoFailure;
    return true;
}

bool FileOpener::openWith(const QString &program, const QString &filePath)
{
    const QFileInfo app(program);
    const QFileInfo file(filePath);
    // The program must be an absolute path to an executable file; it is never looked up on PATH.
    if (program.isEmpty() || !app.isAbsolute() || !app.isFile() || !app.isExecutable()) {
        LOG_ERROR << "not a program to open with:" << program;
        m_failure = NotStarted;
        return false;
    }
    if (filePath.isEmpty() || !file.isAbsolute() || !file.isFile()) {
        LOG_ERROR << "not a file to open:" << filePath;
        m_failure = NotAFile;
        return false;
    }
    const QString path = QDir::cleanPath(file.absoluteFilePath());
    if (!start(app.absoluteFilePath(), {path})) {
        LOG_ERROR << program << "could not be started for" << path;
        m_failure = NotStarted;
        return false;
    }
    LOG_DEBUG << "opened" << path << "with" << program;
    m_failure = NoFailure;
    return true;
}

bool FileOpener::openerInstalled() const
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

bool FileOpener::start(const QString &program, const QStringList &arguments)
{
    // Returns true once the process is launched; its exit status is never observed.
    return QProcess::startDetached(program, arguments);
}
