#pragma once

#include "models/SpeechLocale.h"

#include <QList>
#include <QString>

/** @brief One installed PocketSphinx language: acoustic model, language model and dictionary. */
struct SphinxModel {
    SpeechLocale locale;   ///< e.g. en_US / "English (United States)"
    QString acousticModel; ///< directory holding mdef, means, variances …
    QString languageModel; ///< n-gram model file
    QString dictionary;    ///< pronunciation dictionary

    bool isValid() const { return !acousticModel.isEmpty(); }

    /** @brief The complete models under @p directory (one sub-directory per language, e.g. en-us). */
    static QList<SphinxModel> scan(const QString &directory);
    /** @brief A locale identifier and display name for a model directory name such as "en-us". */
    static SpeechLocale localeFor(const QString &directoryName);
};
