/*
 * Returns the acoustic-model directory fixed at build time by ZELVO_SPHINX_MODEL_DIR.
 */
#include "PlatformInfo.h"

QString pocketSphinxModelDirectory()
{
    return QStringLiteral(ZELVO_SPHINX_MODEL_DIR);
}
