/*
 * Registers the rendering QML types under one module URI, loads the library's compiled-in
 * resources a single time, and starts a warm-up of language detection. The warm-up is a chain of
 * zero-delay timers: each step queues the next one only while LanguageDetector::warmUpStep()
 * reports more work, so the event loop runs between pieces.
 */
#include "RenderModule.h"

#include "Appearance.h"
#include "CodeBlockHandle.h"
#include "CodeElementBuilder.h"
#include "HighlightView.h"
#include "LanguageDetector.h"
#include "LongMessageGroups.h"
#include "LongMessageModel.h"
#include "LongMessagePieceRange.h"
#include "LongTextCheck.h"
#include "MessageFrame.h"
#include "MessageRenderModel.h"
#include "RoleIcon.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml>

static void initRenderResources()
{
    // Kept in a free function outside any namespace, where Q_INIT_RESOURCE has to be used.
    Q_INIT_RESOURCE(render);
}

void ensureRenderResources()
{
    // The static's initialiser runs once, even with concurrent first callers, so later calls do
    // nothing.
    static const bool done = [] {
        initRenderResources();
        return true;
    }();
    Q_UNUSED(done);
}

void registerRenderQmlTypes()
{
    // Later calls return at once, so types are registered a single time and resources are already
    // loaded for QML.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    ensureRenderResources();
    const char *uri = "Zelvo.Render";
    qmlRegisterType<MessageRenderModel>(uri, 1, 0, "MessageRenderModel");
    qmlRegisterType<HighlightView>(uri, 1, 0, "HighlightView");
    qmlRegisterType<LongMessageModel>(uri, 1, 0, "LongMessageModel");
    qmlRegisterType<LongMessageGroups>(uri, 1, 0, "LongMessageGroups");
    qmlRegisterType<LongMessagePieceRange>(uri, 1, 0, "LongMessagePieceRange");
    qmlRegisterType<RoleIcon>(uri, 1, 0, "RoleIcon");
    qmlRegisterType<MessageFrame>(uri, 1, 0, "MessageFrame");
    qmlRegisterSingletonType<LongTextCheck>(uri, 1, 0, "LongText",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new LongTextCheck; });
    qmlRegisterUncreatableType<CodeBlockHandle>(uri, 1, 0, "CodeBlockHandle", QStringLiteral("made by MessageRenderModel"));
    qmlRegisterSingletonType<Appearance>(uri, 1, 0, "Appearance", [](QQmlEngine *, QJSEngine *) -> QObject * {
        Appearance *a = Appearance::instance();
        // Appearance::instance() is shared beyond this engine; C++ ownership keeps the QML engine
        // from deleting it.
        QQmlEngine::setObjectOwnership(a, QQmlEngine::CppOwnership);
        return a;
    });
    qmlRegisterSingletonType<CodeElementBuilder>(uri, 1, 0, "CodeElementBuilder",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * { return new CodeElementBuilder; });
}

static void warmUpNextPiece()
{
    // A false result ends the chain; otherwise the next piece runs on a later event-loop turn.
    if (LanguageDetector::warmUpStep())
        QTimer::singleShot(0, QCoreApplication::instance(), &warmUpNextPiece);
}

void scheduleRenderWarmUp()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &warmUpNextPiece);
}
