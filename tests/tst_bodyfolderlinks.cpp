// A vault's body folders lie on the drive: one planted as a link to a folder
// of the user's must never take a body, new or rewritten, outside the vault.
#include "fileutils.h"
#include "replacingfile.h"
#include "scratchfiles.h"
#include "tavexception.h"
#include "tavfile.h"
#include "tavvault.h"
#include "vaultfixture.h"

#include <QtTest>

// Each row turns the folder that holds a newly added file's body into a link to a folder outside
// the vault, then writes a body there in one of four ways: encrypting through the file, opening a
// replacing file beside the body as an existing or a new vault body, or making the folder itself.
// Every way must fail, either by throwing, by returning false with an error text, or by returning
// false. The folder outside must still be empty afterwards.
class TestBodyFolderLinks : public QObject
{
    Q_OBJECT
private slots:
    void aLinkIsNoBodyFolder_data();
    void aLinkIsNoBodyFolder();
};

void TestBodyFolderLinks::aLinkIsNoBodyFolder_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("a file added to the vault") << 0;
    QTest::newRow("a body written beside and renamed") << 1;
    QTest::newRow("a new body written beside and renamed") << 2;
    QTest::newRow("the folder made") << 3;
}

void TestBodyFolderLinks::aLinkIsNoBodyFolder()
{
    QFETCH(int, way);
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Photos");
    const QString outside = fixture.path("outside");
    QVERIFY(QDir().mkpath(outside));
    const QString plain = fixture.writePlain("a.txt", QByteArray(5000, 'a'));
    TAVFile *file = vault->addFile(QFileInfo(plain));
    QVERIFY(file);
    const QString body = file->getFullPhysicalFileName();
    // The link has to take the body folder's own path, so that any write into it would land in the
    // outside folder.
    QVERIFY(QFile::link(outside, QFileInfo(body).path()));

    switch (way) {
    case 0:
        QVERIFY_EXCEPTION_THROWN(file->encrypt(plain), TAVException);
        break;
    case 1:
    case 2: {
        ReplacingFile out(body);
        QString error;
        // Row 1 opens the replacing file as an existing vault body and row 2 as a new one; both
        // must be refused and give a reason.
        QVERIFY(!out.openBeside(way == 1 ? ReplacingFile::VaultBody : ReplacingFile::NewVaultBody, &error));
        QVERIFY(!error.isEmpty());
        break;
    }
    case 3:
        QVERIFY(!FileUtils::makeFolder(QFileInfo(body).path()));
        break;
    }
    // This check runs after every row, so a refusal that still left bytes behind in the linked
    // folder fails here.
    QCOMPARE(entries(outside), QStringList());
}

QTEST_MAIN(TestBodyFolderLinks)
#include "tst_bodyfolderlinks.moc"
