/*
 * Loads and saves the main window's preferences in the singleton TAVSettings store, under the
 * group "Settings". Reader and Writer enter that group when constructed and leave it when
 * destroyed, so their keys resolve to "Settings/<key>" only inside their scope. readValues takes
 * every default from a freshly constructed MainSettings. Each store method ends its Writer's scope
 * before calling write(), which saves the whole store.
 */
#include "mainsettings.h"

#include "clock.h"
#include "tavlogging.h"
#include "tavsettings.h"
#include "updateschedule.h"

namespace {

const QString kGroup = QStringLiteral("Settings");

// Reads the keys of the group "Settings" and says which stored values were
// not taken.
class Reader
{
public:
    // Copying is deleted because a copy would leave the group a second time when it is destroyed.
    Reader()
        : m_settings(TAVSettings::getInstance())
    {
        m_settings->beginGroup(kGroup);
    }
    ~Reader() { m_settings->endGroup(); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // The stored value when it is of the expected type; else the default,
    // with a warning unless the key is simply missing.
    QVariant typed(const QString &key, int type, const QVariant &defaultValue) const
    {
        // A key missing from the store's map gives an invalid QVariant, which is told apart here
        // from a present value of the wrong type.
        const QVariant value = m_settings->value(key);
        if (!value.isValid())
            return defaultValue;
        // The type must match exactly, with no conversion: "10" stored as a QString for an Int key
        // gives the default.
        if (value.userType() != type) {
            LOG_WARNING << "Setting" << key << "holds a" << value.typeName() << "instead of a"
                        << QMetaType::typeName(type) << "; the default" << defaultValue << "is used";
            return defaultValue;
        }
        return value;
    }

    // A number the options dialog could have stored: min to max. Anything
    // else is damage and gives the default, never a number of its own.
    int ranged(const QString &key, int defaultValue, int min, int max) const
    {
        // A wrong type has already turned into the in-range default, so only stored ints reach the
        // bounds check; MinuteOfTimeOut 500 is above 120 and gives 10.
        const int value = typed(key, QMetaType::Int, defaultValue).toInt();
        if (value < min || value > max) {
            LOG_WARNING << "Setting" << key << "is" << value << ", outside" << min << "to" << max
                        << "; the default" << defaultValue << "is used";
            return defaultValue;
        }
        return value;
    }

private:
    TAVSettings *m_settings;
};

// Sets keys of the group "Settings" and saves the store.
class Writer
{
public:
    Writer()
        : m_settings(TAVSettings::getInstance())
    {
        m_settings->beginGroup(kGroup);
    }
    ~Writer() { m_settings->endGroup(); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // The arrow yields the store itself, so out->setValue writes into the group the constructor
    // entered.
    TAVSettings *operator->() const { return m_settings; }

private:
    TAVSettings *m_settings;
};

// The time comes from the Clock singleton rather than straight from QDateTime.
QDateTime now()
{
    return Clock::getInstance()->currentDateTime();
}

} // namespace

// "en_US" is the default that readValues uses for language when no "Language" string is stored.
MainSettings::MainSettings()
    : size(kDefaultWidth, kDefaultHeight)
    , pos(0, 0)
    , encryptionMethod(kDefaultCipher)
    , language(QStringLiteral("en_US"))
    , languageChosen(false)
    , doNotShowHowTo(false)
    , minuteOfTimeOut(kDefaultTimeOutMinutes)
    , lastChangedPasswordDate(now())
    , dayOfChangePasswordRemind(kDefaultRemindDays)
    , backupLocation(0)
    , numberOfBackups(kDefaultNumberOfBackups)
    , retentionBackup(false)
    , mountType(0)
{
}

int MainSettings::read(const QString &settingsFile)
{
    TAVSettings *settings = TAVSettings::getInstance();
    // The file name must be set before read(). readValues runs even when the read fails, because
    // the store clears its map first, which leaves every value at its default.
    settings->setFileName(settingsFile);
    const int result = settings->read();
    readValues();
    return result;
}

void MainSettings::readValues()
{
    // Constructing the defaults reads the clock, so the fallback for the password date is the time
    // of this call.
    const MainSettings defaults;
    const Reader in;

    size = in.typed(QStringLiteral("size"), QMetaType::QSize, defaults.size).toSize();
    // An empty QSize has a width or height of 0 or less; a stored (0, 580) becomes 1024×580.
    if (size.isEmpty()) {
        LOG_WARNING << "Setting size is" << size << "; the default" << defaults.size << "is used";
        size = defaults.size;
    }
    pos = in.typed(QStringLiteral("pos"), QMetaType::QPoint, defaults.pos).toPoint();
    geometry = in.typed(QStringLiteral("MainWindow/geometry"), QMetaType::QByteArray, QByteArray()).toByteArray();
    windowState =
        in.typed(QStringLiteral("MainWindow/windowState"), QMetaType::QByteArray, QByteArray()).toByteArray();
    splitterSizes = in.typed(QStringLiteral("splitterSizes"), QMetaType::QByteArray, QByteArray()).toByteArray();
    compSplitterSizes =
        in.typed(QStringLiteral("comp_splitterSizes"), QMetaType::QByteArray, QByteArray()).toByteArray();
    treeHeader = in.typed(QStringLiteral("treeHeader"), QMetaType::QByteArray, QByteArray()).toByteArray();
    compTreeHeader = in.typed(QStringLiteral("comp_treeHeader"), QMetaType::QByteArray, QByteArray()).toByteArray();

    encryptionMethod = in.ranged(QStringLiteral("encryptionMethod"), kDefaultCipher, 1, 4);
    // An invalid default tells "nothing usable stored" apart from a stored string. A stored empty
    // string still counts as chosen.
    const QVariant storedLanguage = in.typed(QStringLiteral("Language"), QMetaType::QString, QVariant());
    languageChosen = storedLanguage.isValid();
    language = languageChosen ? storedLanguage.toString() : defaults.language;
    passwordHint = in.typed(QStringLiteral("passwordhint"), QMetaType::QString, QString()).toString();
    doNotShowHowTo = in.typed(QStringLiteral("doNotShowHowTo"), QMetaType::Bool, false).toBool();
    minuteOfTimeOut = in.ranged(QStringLiteral("MinuteOfTimeOut"), kDefaultTimeOutMinutes, 0, kMaxTimeOutMinutes);

    lastChangedPasswordDate =
        in.typed(QStringLiteral("LastChangedPasswordDate"), QMetaType::QDateTime, defaults.lastChangedPasswordDate)
            .toDateTime();
    // A stored invalid QDateTime passes the type check, so validity is tested on its own.
    if (!lastChangedPasswordDate.isValid()) {
        LOG_WARNING << "Setting LastChangedPasswordDate is not a valid time; now is used";
        lastChangedPasswordDate = defaults.lastChangedPasswordDate;
    }

    dayOfChangePasswordRemind =
        in.ranged(QStringLiteral("DayOfChangePasswordRemind"), kDefaultRemindDays, 0, kMaxRemindDays);
    // BackupLocation and MountType accept only 0 or 1 and fall back to 0.
    backupLocation = in.ranged(QStringLiteral("BackupLocation"), 0, 0, 1);
    numberOfBackups =
        in.ranged(QStringLiteral("NumberOfBackups"), kDefaultNumberOfBackups, kMinNumberOfBackups, kMaxNumberOfBackups);
    retentionBackup = in.typed(QStringLiteral("RetentionBackup"), QMetaType::Bool, false).toBool();
    mountType = in.ranged(QStringLiteral("MountType"), 0, 0, 1);
}

int MainSettings::write()
{
    return TAVSettings::getInstance()->write();
}

int MainSettings::writeLayout(const QString &settingsFile)
{
    // Only the file name is set; whatever the store holds in memory is saved, and nothing is read
    // from the file.
    TAVSettings::getInstance()->setFileName(settingsFile);
    {
        // The inner scope leaves the group before the second Writer enters it; otherwise
        // beginGroup would stack and give "Settings/Settings/DateCheckUpdate".
        const Writer out;
        out->setValue(QStringLiteral("size"), size);
        out->setValue(QStringLiteral("pos"), pos);
        out->setValue(QStringLiteral("MainWindow/geometry"), geometry);
        out->setValue(QStringLiteral("MainWindow/windowState"), windowState);
        out->setValue(QStringLiteral("splitterSizes"), splitterSizes);
        out->setValue(QStringLiteral("comp_splitterSizes"), compSplitterSizes);
        out->setValue(QStringLiteral("treeHeader"), treeHeader);
        out->setValue(QStringLiteral("comp_treeHeader"), compTreeHeader);
    }
    // A drive whose user never chose how often to look for updates gets the
    // weekly check from today; a chosen "Never" (0) stays.
    if (!UpdateSchedule::storedPeriod()) {
        const Writer out;
        out->setValue(QStringLiteral("DateCheckUpdate"), now().date());
        out->setValue(QStringLiteral("CheckUpdate"), int(UpdateSchedule::Weekly));
    }
    return write();
}

int MainSettings::storeLanguage()
{
    {
        const Writer out;
        // When the stored "Language" already equals the member, nothing is saved.
        if (out->value(QStringLiteral("Language")) == QVariant(language))
            return TAVSettings::WriteOk;
        out->setValue(QStringLiteral("Language"), language);
    }
    // write() saves the whole store, including values other code has set in memory.
    return write();
}

int MainSettings::storePasswordHint()
{
    {
        const Writer out;
        out->setValue(QStringLiteral("passwordhint"), passwordHint);
    }
    return write();
}

int MainSettings::storeNewPasswordDefaults()
{
    // The members are updated first so that the object and the store agree after the save.
    lastChangedPasswordDate = now();
    dayOfChangePasswordRemind = kDefaultRemindDays;
    minuteOfTimeOut = kDefaultTimeOutMinutes;
    {
        const Writer out;
        out->setValue(QStringLiteral("LastChangedPasswordDate"), lastChangedPasswordDate);
        out->setValue(QStringLiteral("DayOfChangePasswordRemind"), dayOfChangePasswordRemind);
        out->setValue(QStringLiteral("MinuteOfTimeOut"), minuteOfTimeOut);
    }
    return write();
}

int MainSettings::storePasswordChanged()
{
    // Only the date changes; the reminder period and time-out keep their values.
    lastChangedPasswordDate = now();
    {
        const Writer out;
        out->setValue(QStringLiteral("LastChangedPasswordDate"), lastChangedPasswordDate);
    }
    return write();
}
