/*
 * Tests LocalFileSystemModel against a fresh temporary folder and a fresh model per test, both
 * made in init and destroyed model-first in cleanup. Each test fills the folder through write,
 * FileFixture or setModified, then points the model at it with setRootPath. Rows are read back
 * through names and indexOf, which match on column 0's display text. The checks cover the
 * item-model contract, the value each column and role gives, headers, the size unit, which entries
 * are left out, the order of each sort column, root path handling, following changes on disk,
 * fileInfo on good and stale indexes, and QObject ownership.
 */
#include "filefixture.h"
#include "localfilesystemmodel.h"
#include "translation.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <QStandardItemModel>
#include <QtTest>

#include <memory>

#include <sys/time.h>

namespace {
// Also for folders, which QFile does not open.
bool setModified(const QString &path, const QDateTime &when)
{
    // Sets both the access time and the modification time to the same whole second, with zero
    // microseconds; utimes takes a path, so folders work here too, unlike QFile::setFileTime,
    // which needs an open file.
    const timeval times[2] = {{time_t(when.toSecsSinceEpoch()), 0}, {time_t(when.toSecsSinceEpoch()), 0}};
    // utimes returns 0 on success, so a false result means the times were not set.
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}
} // namespace

// The local folder model: one folder's entries, their values, QDir's filters
// and order, and the listing that follows the disk.
class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts with an empty temporary folder and a model that has no root path yet.
    void init();
    void cleanup();

    void passesModelTester();
    void values_data();
    void values();
    void headers();
    void sizesInTheUsersLanguage();
    void hiddenLinksAndDotsNotListed();
    void sortOrders_data();
    void sortOrders();
    void rootPathRules();
    void followsTheDisk();
    void fileInfoOfRows();
    void ownedByItsParent();

private:
    QStringList names() const;
    // Joins the temporary folder and a name with a slash; the name may hold sub-folders, as in
    // "one/a".
    QString path(const QString &name) const { return dir->path() + QLatin1Char('/') + name; }
    // Writes size bytes of 'x'; the modification time is changed only when modified is valid.
    void write(const QString &name, int size, const QDateTime &modified = QDateTime());
    QModelIndex indexOf(const QString &name, int column) const;

    // Declared before model, so when the fixture itself is destroyed the model goes before the
    // folder it may be watching, the same order cleanup keeps.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LocalFileSystemModel> model;
};

void TestLocalFileSystemModel::init()
{
    dir.reset(new QTemporaryDir);
    model.reset(new LocalFileSystemModel);
}

void TestLocalFileSystemModel::cleanup()
{
    model.reset();
    dir.reset();
}

void TestLocalFileSystemModel::write(const QString &name, int size, const QDateTime &modified)
{
    // A size of 0 gives an empty QByteArray, so the file exists but holds nothing, as "empty.txt"
    // needs.
    QVERIFY(FileFixture::write(path(name), QByteArray(size, 'x')));
    if (modified.isValid()) {
        QFile file(path(name));
        // setFileTime works only on an open file, so the file is opened again after writing just
        // to change its time.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

QStringList TestLocalFileSystemModel::names() const
{
    // Display text of column 0 for each row, in the model's current order; sortOrders and
    // followsTheDisk compare these lists directly.
    QStringList list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->index(row, 0).data().toString();
    return list;
}

QModelIndex TestLocalFileSystemModel::indexOf(const QString &name, int column) const
{
    // Finds the row by its name in column 0, then returns the requested column of that row;
    // returns an invalid index when no row has the name.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, column);
    }
    return QModelIndex();
}

void TestLocalFileSystemModel::passesModelTester()
{
    // The tester is attached while the model is still empty, so every later reset and sort is
    // checked against the item-model rules as it happens.
    QCOMPARE(model->objectName(), QStringLiteral("LocalFileSystemModel"));
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 0);
    write("b.txt", 3);
    write("A.txt", 2000);
    QVERIFY(QDir().mkpath(path("Sub/inner")));
    model->setRootPath(dir->path());
    // Three rows: b.txt, A.txt and Sub; Sub/inner is not counted because only the root folder's
    // own entries are listed.
    QCOMPARE(model->rowCount(), 3);
    for (int column = 0; column < 5; ++column)
        model->sort(column, column % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    model->setRootPath(path("Sub"));
    // An empty root path ends the run, so the tester also sees the model emptied.
    model->setRootPath(QString());
}

void TestLocalFileSystemModel::values_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const int display = Qt::DisplayRole;
    // Column 4 is the size; the expected texts fit size / 1024 + 1 for a non-empty file and 0 for
    // an empty one: 1 and 1023 bytes give 1 KB, 1024 bytes give 2 KB.
    QTest::newRow("0 bytes") << "empty.txt" << 4 << display << QVariant("0 KB");
    QTest::newRow("1 byte") << "one.bin" << 4 << display << QVariant("1 KB");
    QTest::newRow("1,023 bytes") << "k1023" << 4 << display << QVariant("1 KB");
    QTest::newRow("1,024 bytes") << "k1024" << 4 << display << QVariant("2 KB");
    // A folder's size cell is an empty string, not an invalid QVariant.
    QTest::newRow("folder size") << "Sub" << 4 << display << QVariant(QString());
    QTest::newRow("file type") << "one.bin" << 1 << display << QVariant("File");
    QTest::newRow("folder type") << "Sub" << 1 << display << QVariant("Folder");
    QTest::newRow("name") << "k1024" << 0 << display << QVariant("k1024");
    // The display role of the modified column is a QDateTime equal to the time write set, not a
    // formatted string.
    QTest::newRow("modified") << "k1024" << 3 << display
                              << QVariant(QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9)));
    QTest::newRow("tooltip name") << "k1024" << 0 << int(Qt::ToolTipRole) << QVariant("k1024");
    // The tooltip is the entry's name in every column, here column 4 of the folder Sub.
    QTest::newRow("tooltip every column") << "Sub" << 4 << int(Qt::ToolTipRole) << QVariant("Sub");
    // Only column 0 carries an icon; the three rows after it expect an invalid QVariant for roles
    // the model does not answer.
    QTest::newRow("no decoration past name") << "Sub" << 1 << int(Qt::DecorationRole) << QVariant();
    QTest::newRow("no alignment") << "k1024" << 4 << int(Qt::TextAlignmentRole) << QVariant();
    QTest::newRow("no edit") << "k1024" << 0 << int(Qt::EditRole) << QVariant();
}

void TestLocalFileSystemModel::values()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    write("empty.txt", 0);
    write("one.bin", 1);
    write("k1023", 1023);
    // Only k1024 gets an old modification time, so the created column can be told apart from it
    // below.
    write("k1024", 1024, QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9)));
    QVERIFY(QDir().mkpath(path("Sub")));
    model->setRootPath(dir->path());

    const QModelIndex index = indexOf(name, column);
    QVERIFY(index.isValid());
    QCOMPARE(model->data(index, role), expected);

    // Created: when the file was made, whatever its modification time says.
    const QDateTime created = model->data(indexOf("k1024", 2)).toDateTime();
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 600);
    // Checked for whichever row is under test, so every listed entry, file or folder, must have a
    // non-null icon in column 0.
    QVERIFY(!model->data(indexOf(name, 0), Qt::DecorationRole).value<QIcon>().isNull());
}

void TestLocalFileSystemModel::headers()
{
    // Five columns in this order: Name, Type, Date Created, Date, Size.
    const QStringList texts({"Name", "Type", "Date Created", "Date", "Size"});
    for (int section = 0; section < texts.size(); ++section)
        QCOMPARE(model->headerData(section, Qt::Horizontal, Qt::DisplayRole), QVariant(texts.at(section)));
    // Section 5 lies past the last column, and vertical headers and other roles give an invalid
    // QVariant.
    QVERIFY(!model->headerData(5, Qt::Horizontal, Qt::DisplayRole).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model->columnCount(), 5);
}

// The size column's unit is the one every other size shows: "Ko" in French.
void TestLocalFileSystemModel::sizesInTheUsersLanguage()
{
    write("empty.txt", 0);
    write("k1024", 1024);
    model->setRootPath(dir->path());
    Translation french;
    // The French translation is installed only while the two cells are read; removing it
    // afterwards must bring back "KB", which shows the unit follows the language current at each
    // read.
    french.setLanguage("fr_FR", QString());
    const QString empty = indexOf("empty.txt", 4).data().toString();
    const QString two = indexOf("k1024", 4).data().toString();
    french.removeCurrent();
    QCOMPARE(empty, QStringLiteral("0 Ko"));
    QCOMPARE(two, QStringLiteral("2 Ko"));
    QCOMPARE(indexOf("k1024", 4).data().toString(), QStringLiteral("2 KB"));
}

void TestLocalFileSystemModel::hiddenLinksAndDotsNotListed()
{
    write("seen.txt", 1);
    write(".hidden", 1);
    QVERIFY(QDir().mkpath(path(".hiddendir")));
    QVERIFY(QDir().mkpath(path("folder")));
    // Links to a file and to a folder, and a dangling link, are all made so their absence can be
    // checked together.
    QVERIFY(FileFixture::symlink(path("seen.txt"), path("link to file")));
    QVERIFY(FileFixture::symlink(path("folder"), path("link to folder")));
    QVERIFY(FileFixture::symlink(path("nowhere"), path("dangling")));
    model->setRootPath(dir->path());
    // Only the plain folder and the plain file remain, with the folder first; hidden entries and
    // every kind of link are left out.
    QCOMPARE(names(), QStringList({"folder", "seen.txt"}));
}

void TestLocalFileSystemModel::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    const int up = Qt::AscendingOrder;
    const int down = Qt::DescendingOrder;
    // Files: apple.txt 300 bytes, oldest; Banana.md 10 bytes, newest; cherry.txt 2,000 bytes.
    // Folders: Zoo (newest folder), bin (oldest folder).
    QTest::newRow("name up") << 0 << up << QStringList({"bin", "Zoo", "apple.txt", "Banana.md", "cherry.txt"});
    QTest::newRow("name down") << 0 << down << QStringList({"cherry.txt", "Banana.md", "apple.txt", "Zoo", "bin"});
    // The size and date rows expect, for the ascending order, cherry.txt (2,000 bytes) before
    // apple.txt (300) and Banana.md (10), and the newest entry first within folders and within
    // files.
    QTest::newRow("size up") << 4 << up << QStringList({"bin", "Zoo", "cherry.txt", "apple.txt", "Banana.md"});
    QTest::newRow("modified up") << 3 << up << QStringList({"Zoo", "bin", "Banana.md", "cherry.txt", "apple.txt"});
    QTest::newRow("created sorts by modified") << 2 << up
                                               << QStringList({"Zoo", "bin", "Banana.md", "cherry.txt", "apple.txt"});
    QTest::newRow("modified down") << 3 << down
                                   << QStringList({"apple.txt", "cherry.txt", "Banana.md", "bin", "Zoo"});
    // Every file's type text is "File", so the expected order fits sorting files by suffix (md
    // before txt) and then by name.
    QTest::newRow("type up") << 1 << up << QStringList({"bin", "Zoo", "Banana.md", "apple.txt", "cherry.txt"});
}

void TestLocalFileSystemModel::sortOrders()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    // Files are a day apart and folders five days on either side of base, so no two entries share
    // a time and each date order has one right answer.
    const QDateTime base(QDate(2020, 2, 2), QTime(10, 0));
    write("apple.txt", 300, base);
    write("Banana.md", 10, base.addDays(2));
    write("cherry.txt", 2000, base.addDays(1));
    QVERIFY(QDir().mkpath(path("Zoo")));
    QVERIFY(QDir().mkpath(path("bin")));
    QVERIFY(setModified(path("Zoo"), base.addDays(5)));
    QVERIFY(setModified(path("bin"), base.addDays(-5)));
    model->setRootPath(dir->path());
    // The spy starts after setRootPath, so its one expected reset is the sort's own.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    model->sort(column, Qt::SortOrder(order));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(names(), expected);
}

void TestLocalFileSystemModel::rootPathRules()
{
    QVERIFY(QDir().mkpath(path("one")));
    QVERIFY(QDir().mkpath(path("two")));
    write("one/a", 1);

    // Each setRootPath resets the model once, so two calls below give a count of 2.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    model->setRootPath(path("one"));
    // A trailing slash is appended to the root path that is kept.
    QCOMPARE(model->rootPath(), path("one/"));
    QCOMPARE(names(), QStringList({"a"}));
    // The same path again re-reads the folder.
    write("one/b", 1);
    // Passing the same folder again, even spelled with its slash, reads it again, so "b" now
    // appears.
    model->setRootPath(path("one/"));
    QCOMPARE(names(), QStringList({"a", "b"}));
    QCOMPARE(reset.count(), 2);

    // The watch moves with the listing: the old folder is no longer followed.
    model->setRootPath(path("two"));
    // Folder two is empty when first listed.
    QCOMPARE(model->rowCount(), 0);
    write("one/c", 1);
    write("two/d", 1);
    QTRY_COMPARE(names(), QStringList({"d"}));
    // After "d" shows up, the extra wait gives any late notice about folder one time to arrive
    // before the list is checked again.
    QTest::qWait(200);
    QCOMPARE(names(), QStringList({"d"}));

    model->setRootPath(QString());
    // An empty path stays empty, with no slash added, and lists nothing.
    QCOMPARE(model->rootPath(), QString());
    QCOMPARE(model->rowCount(), 0);

    // A folder that cannot be read lists nothing; no error.
    model->setRootPath(path("missing"));
    // A folder that does not exist is still kept with its slash.
    QCOMPARE(model->rootPath(), path("missing/"));
    QCOMPARE(model->rowCount(), 0);
}

void TestLocalFileSystemModel::followsTheDisk()
{
    write("first", 1);
    model->setRootPath(dir->path());
    QCOMPARE(model->rowCount(), 1);
    write("second", 10);
    // QTRY_COMPARE polls, since the model learns of disk changes through later events, not at
    // once.
    QTRY_COMPARE(names(), QStringList({"first", "second"}));
    QVERIFY(QDir().mkpath(path("sub")));
    // The new folder is listed ahead of the files, as in the name order.
    QTRY_COMPARE(names(), QStringList({"sub", "first", "second"}));
    QVERIFY(QFile::remove(path("first")));
    QTRY_COMPARE(names(), QStringList({"sub", "second"}));
    // Changes inside a sub-folder are not followed: no re-read.
    QTest::qWait(200); // the removal's notices have all come in
    // The spy is made only after the wait, so leftover resets from the removal do not count.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    write("sub/deep", 1);
    QVERIFY(QDir().mkpath(path("sub/deeper")));
    QTest::qWait(300);
    // Neither a new file nor a new folder inside sub causes a reset.
    QCOMPARE(reset.count(), 0);
    // Removing sub itself is a change in the listed folder, so it drops out of the list.
    QVERIFY(QDir(path("sub")).removeRecursively());
    QTRY_COMPARE(names(), QStringList({"second"}));
}

void TestLocalFileSystemModel::fileInfoOfRows()
{
    write("x.txt", 5);
    model->setRootPath(dir->path());
    // fileInfo gives the same entry from any column of the row, here column 3.
    QCOMPARE(model->fileInfo(model->index(0, 3)).absoluteFilePath(), path("x.txt"));
    QCOMPARE(model->fileInfo(model->index(0, 3)).size(), qint64(5));
    // Row 1 does not exist when only one file is listed, and gives an empty QFileInfo, as does the
    // invalid index.
    QVERIFY(model->fileInfo(model->index(1, 0)).filePath().isEmpty());
    QVERIFY(model->fileInfo(QModelIndex()).filePath().isEmpty());
    // An index from another model gives an empty QFileInfo and no data, even though its row and
    // column are in range.
    QStandardItemModel other(3, 3);
    QVERIFY(model->fileInfo(other.index(0, 0)).filePath().isEmpty());
    QVERIFY(!model->data(other.index(0, 0)).isValid());
    // Column 5 is out of range, and no row has children, so the model is flat.
    QVERIFY(!model->index(0, 5).isValid());
    QVERIFY(!model->index(0, 0, model->index(0, 0)).isValid());

    // An index kept past a re-read that emptied the folder gives nothing.
    const QModelIndex old = model->index(0, 0);
    QVERIFY(QFile::remove(path("x.txt")));
    model->setRootPath(dir->path());
    QVERIFY(!model->data(old).isValid());
    QVERIFY(model->fileInfo(old).filePath().isEmpty());
}

void TestLocalFileSystemModel::ownedByItsParent()
{
    // The watcher belongs to the model alone: whichever goes first, each is
    // destroyed once.
    auto *parent = new QObject;
    // The model is given a QObject parent, so deleting the parent must delete the model as well.
    auto *child = new LocalFileSystemModel(parent);
    child->setRootPath(dir->path());
    delete parent;

    QObject keeper;
    auto *alone = new LocalFileSystemModel(&keeper);
    alone->setRootPath(dir->path());
    // Deleting the model first must take it off keeper's list of children, leaving that list
    // empty.
    delete alone;
    QVERIFY(keeper.children().isEmpty());
}

QTEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
