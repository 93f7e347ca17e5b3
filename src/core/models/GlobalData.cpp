/*
 * Keeps one process-wide instance whose lists are only ever added to, never cleared.
 */
#include "models/GlobalData.h"

GlobalData &GlobalData::instance()
{
    // The function-local static is built on the first call and the same object is returned every
    // time after.
    static GlobalData data;
    return data;
}

void GlobalData::addSpeechLocales(const QList<SpeechLocale> &locales)
{
    for (const SpeechLocale &locale : locales) {
        if (!speechLocales.contains(locale))
            speechLocales.append(locale);
    }
}

void GlobalData::addTtsLanguages(const QStringList &languages)
{
    for (const QString &language : languages) {
        if (!ttsLanguages.contains(language))
            ttsLanguages.append(language);
    }
}

// The add functions skip repeats, but the lists are public fields, so entries appended to them
// directly can repeat; this filters them and keeps the first occurrence of each.
QList<SpeechLocale> GlobalData::distinctSpeechLocales() const
{
    QList<SpeechLocale> distinct;
    for (const SpeechLocale &locale : speechLocales) {
        if (!distinct.contains(locale))
            distinct.append(locale);
    }
    return distinct;
}

QStringList GlobalData::distinctTtsLanguages() const
{
    QStringList distinct = ttsLanguages;
    // removeDuplicates() keeps each first occurrence, so the order matches
    // distinctSpeechLocales().
    distinct.removeDuplicates();
    return distinct;
}
