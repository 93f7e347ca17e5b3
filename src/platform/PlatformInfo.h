#pragma once

#include <QString>

/** @brief Where the speech recognizer's acoustic models are installed. */
QString pocketSphinxModelDirectory();
