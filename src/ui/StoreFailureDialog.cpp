#include "StoreFailureDialog.h"

#include "store/PreferencesStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>

namespace StoreFailureDialog {

std::optional<int> runIfUnusable(const PreferencesStore &store, const QString &file)
{
    if (store.loadError().isEmpty())
        return std::nullopt;
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("filePath"), QDir::toNativeSeparators(file)},
                                 {QStringLiteral("reason"), store.loadError()}});
    engine.load(QUrl(QStringLiteral("qrc:/qml/StoreFailureDialog.qml")));
    if (engine.rootObjects().isEmpty())
        return ExitCode; // nothing can be shown; still never run over the file
    QObject::connect(engine.rootObjects().constFirst(), SIGNAL(quitRequested()), QCoreApplication::instance(),
                     SLOT(quit()));
    QCoreApplication::exec(); // closing the window ends it too (the last window closed)
    return ExitCode;
}

} // namespace StoreFailureDialog
