#pragma once

#include <QString>
#include <QStringList>

/** @brief Fixed data: the built-in model catalogue and the message action templates. */
namespace Constants {
/** @brief The models offered while "models" is absent, in this order. */
QStringList models();
/** @brief Translation instruction; "LOCALE_ID" twice, "CONTENT" at the end. */
QString translationPrompt();
/** @brief Rephrasing instruction; "CONTENT" at the end. */
QString rephrasePrompt();
/** @brief The public OpenAI API root, without a version segment. */
QString defaultEndpointRoot();
} // namespace Constants
