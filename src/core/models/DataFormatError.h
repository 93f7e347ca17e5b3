#pragma once

#include <QString>

#include <stdexcept>

/** @brief A stored value (conversation, prompt list, JSON text) that cannot be read. */
class DataFormatError : public std::runtime_error
{
public:
    explicit DataFormatError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
