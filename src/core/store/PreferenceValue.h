#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <variant>

/** @brief One stored preference: boolean, double, 64-bit integer, text or list of texts. */
using PreferenceValue = std::variant<bool, double, qint64, QString, QStringList>;

/** @brief Raised when a key holds a value of another type than the reader asked for. */
class PreferenceTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
