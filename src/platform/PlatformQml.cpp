#include "PlatformQml.h"

#include "share/DesktopShareSheet.h"

#include <QQmlEngine>
#include <QUrl>

void registerPlatformQmlTypes(DesktopShareSheet *shareSheet)
{
    Q_INIT_RESOURCE(platform_qml);
    qmlRegisterSingletonInstance("Zelvo.Platform", 1, 0, "ShareService", shareSheet);
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/platform/ShareSheet.qml")), "Zelvo.Platform", 1, 0, "ShareSheet");
}
