#include "UiModule.h"

#include <QtGlobal>

void registerZelvoQmlTypes()
{
    Q_INIT_RESOURCE(qml);
}
