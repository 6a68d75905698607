/*
 * Maps interface language codes to the login combo, to a layout direction and to translation
 * resources, all derived from the fixed list that codes() returns. resolve and fromLocale pick a
 * session's code. comboIndex and codeAt convert between a code and its combo item, offset by one
 * for the prompt. Both resource lookups go through translationFileName, so the source language
 * gets no file.
 */
#include "languagetable.h"

#include <QFile>

QString LanguageTable::sourceLanguage()
{
    return QStringLiteral("en_US");
}

QStringList LanguageTable::codes()
{
    return {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
            QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
            QStringLiteral("pt_PT"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
}

QString LanguageTable::resolve(const QString &stored, const QString &systemLocale)
{
    return stored.isEmpty() ? fromLocale(systemLocale) : stored;
}

QString LanguageTable::fromLocale(const QString &localeName)
{
    QString code = localeName;
    // Only exact names match, with no fallback to the language alone: "zh_SG" becomes "zh_CN",
    // while "fr_CA" is not in the list and gives "en_US".
    if (code == QLatin1String("zh_CN") || code == QLatin1String("zh_SG"))
        code = QStringLiteral("zh_CN");
    else if (code == QLatin1String("zh_HK") || code == QLatin1String("zh_MO") || code == QLatin1String("zh_TW"))
        code = QStringLiteral("zh_TW");
    // Arabic has no entry in the list, so an Arabic system also starts in
    // the source language.
    return codes().contains(code) ? code : sourceLanguage();
}

int LanguageTable::comboIndex(const QString &code)
{
    // indexOf gives -1 for an absent code, so adding 1 yields 0, the prompt; "de_DE" at position 0
    // is item 1.
    return codes().indexOf(code) + 1;
}

QString LanguageTable::codeAt(int comboIndex)
{
    const QStringList list = codes();
    // With nine codes, item 9 is "zh_TW" while items 0 and 10 give an empty code.
    if (comboIndex < 1 || comboIndex > list.size())
        return QString();
    return list.at(comboIndex - 1);
}

Qt::LayoutDirection LanguageTable::layoutDirection(const QString &code)
{
    return code.startsWith(QLatin1String("ar")) ? Qt::RightToLeft : Qt::LeftToRight;
}

QString LanguageTable::translationFileName(const QString &code)
{
    if (code.isEmpty() || code == sourceLanguage())
        return QString();
    return QStringLiteral("kolvane_") + code + QStringLiteral(".qm");
}

QString LanguageTable::qtTranslationResource(const QString &code)
{
    // Reusing translationFileName's check gives no Qt file for the source language or an empty
    // code.
    if (translationFileName(code).isEmpty())
        return QString();
    // Qt names most of its files by the language alone; Chinese by both.
    const QString qtCode = code.startsWith(QLatin1String("zh_")) ? code : code.section(QLatin1Char('_'), 0, 0);
    const QString path = QStringLiteral(":/res/qtbase_") + qtCode + QStringLiteral(".qm");
    // "pt_PT" looks for qtbase_pt.qm; when that resource is absent the result is empty.
    return QFile::exists(path) ? path : QString();
}

QString LanguageTable::translationResource(const QString &code)
{
    const QString name = translationFileName(code);
    return name.isEmpty() ? QString() : QStringLiteral(":/res/") + name;
}
