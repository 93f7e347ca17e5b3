#include "UiModule.h"
#include "store/PreferencesStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zelvo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelvo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    PreferencesStore store(PreferencesStore::defaultDatabaseFile());
    PreferencesStore::install(&store);

    registerZelvoQmlTypes();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
