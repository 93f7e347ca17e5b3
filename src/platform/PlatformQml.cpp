#include "PlatformQml.h"

#include "i18n/AppLocalizations.h"
#include "share/DesktopShareSheet.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <QUrl>

void registerPlatformQmlTypes(DesktopShareSheet *shareSheet)
{
    Q_INIT_RESOURCE(platform_qml);
    qmlRegisterSingletonInstance("Zelvo.Platform", 1, 0, "ShareService", shareSheet);
    // The localized texts of the current set, by key (PlatformTexts.file_saved), taken when the
    // engine first needs them: after start-up has chosen the set.
    qmlRegisterSingletonType("Zelvo.Platform", 1, 0, "PlatformTexts", [](QQmlEngine *, QJSEngine *js) -> QJSValue {
        QJSValue texts = js->newObject();
        const AppLocalizations &loc = AppLocalizations::current();
        for (const QString &key : AppLocalizations::keys())
            texts.setProperty(key, loc.text(key));
        return texts;
    });
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/platform/ShareSheet.qml")), "Zelvo.Platform", 1, 0, "ShareSheet");
}
