/*
 * Finds the installed PocketSphinx models under a directory that has one sub-directory per
 * language. For each one, scan() needs an acoustic model directory (one holding mdef), a word
 * language model file and a dictionary file, each the first in name order, and it drops languages
 * that lack any of the three. localeFor() turns the directory name into a locale identifier and a
 * display name.
 */
#include "SphinxModel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// Returns the absolute path of the first readable file in name order that matches any pattern and
// whose name does not contain @p exclude; an empty @p exclude filters nothing. Gives "" when no
// file qualifies.
QString firstFile(const QDir &dir, const QStringList &patterns, const QString &exclude = QString())
{
    const QFileInfoList files = dir.entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        if (exclude.isEmpty() || !file.fileName().contains(exclude))
            return file.absoluteFilePath();
    }
    return QString();
}

} // namespace

SpeechLocale SphinxModel::localeFor(const QString &directoryName)
{
    QString id = directoryName;
    // QLocale expects underscores, so "en-us" becomes "en_us".
    id.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale locale(id);
    // An unrecognised language falls back to the underscored id, with the raw directory name as
    // its display name.
    if (locale.language() == QLocale::C)
        return {id, directoryName};
    const QStringList parts = id.split(QLatin1Char('_'));
    const bool hasCountry = parts.size() > 1;
    // "en-us" has a country and gives "en_US" with the name "English (United States)". A bare "de"
    // keeps only the language part of locale.name(), giving "de" and "German".
    id = hasCountry ? locale.name() : locale.name().section(QLatin1Char('_'), 0, 0);
    QString name = QLocale::languageToString(locale.language());
    if (hasCountry)
        name += QStringLiteral(" (") + QLocale::countryToString(locale.country()) + QLatin1Char(')');
    return {id, name};
}

QList<SphinxModel> SphinxModel::scan(const QString &directory)
{
    QList<SphinxModel> models;
    const QDir root(directory);
    const QFileInfoList languages = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &language : languages) {
        const QDir dir(language.absoluteFilePath());
        SphinxModel model;
        // The acoustic model is the sub-directory with an mdef file, preferably named like its parent.
        const QString named = dir.filePath(language.fileName());
        // The sub-directory named like the language wins; otherwise the first sub-directory in
        // name order that holds an mdef is used.
        if (QFileInfo::exists(named + QStringLiteral("/mdef"))) {
            model.acousticModel = named;
        } else {
            const QFileInfoList subdirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo &sub : subdirs) {
                if (QFileInfo::exists(sub.absoluteFilePath() + QStringLiteral("/mdef"))) {
                    model.acousticModel = sub.absoluteFilePath();
                    break;
                }
            }
        }
        // Word models only: the "-phone" model recognises phonemes, not words.
        model.languageModel = firstFile(dir, {QStringLiteral("*.lm.bin"), QStringLiteral("*.lm"),
                                              QStringLiteral("*.lm.dmp"), QStringLiteral("*.DMP")},
                                        QStringLiteral("-phone"));
        model.dictionary = firstFile(dir, {QStringLiteral("*.dict"), QStringLiteral("*.dic")});
        // A language missing any of the three parts is skipped entirely and gets no locale.
        if (model.acousticModel.isEmpty() || model.languageModel.isEmpty() || model.dictionary.isEmpty())
            continue;
        model.locale = localeFor(language.fileName());
        models << model;
    }
    return models;
}
