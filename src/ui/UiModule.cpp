/*
 * Registers every C++ type the QML views use under the Zelvo.Ui 1.0 module, after making the
 * compiled-in qml and icons resources available and registering the settings types. It must run
 * before any QML that imports Zelvo.Ui is loaded.
 */
#include "UiModule.h"

#include "AppServices.h"
#include "LocalizationBridge.h"
#include "SaveFailureNotices.h"
#include "chat/ChatMessageListModel.h"
#include "chat/ChatScreenState.h"
#include "chat/MessageContentHold.h"
#include "controls/PreciseTimer.h"
#include "controls/ProgressRing.h"
#include "controls/SoftwareFlatBackground.h"
#include "conversation/ChatModelPicker.h"
#include "conversation/ConversationExporter.h"
#include "prompts/PromptListState.h"
#include "search/MessageSearchState.h"
#include "settings/SettingsModule.h"

#include <QQmlEngine>
#include <QtGlobal>

// Loads the qml and icons resource collections so that qrc: paths, such as those of the QML views,
// resolve.
static void initUiResources()
{
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(icons);
}

void registerZelvoQmlTypes()
{
    initUiResources();
    registerSettingsQmlTypes();
    const char *uri = "Zelvo.Ui";
    qmlRegisterType<PromptListState>(uri, 1, 0, "PromptListState");
    qmlRegisterType<MessageSearchState>(uri, 1, 0, "MessageSearchState");
    qmlRegisterType<ConversationExporter>(uri, 1, 0, "ConversationExporter");
    qmlRegisterType<ChatModelPicker>(uri, 1, 0, "ChatModelPicker");
    qmlRegisterType<ProgressRing>(uri, 1, 0, "ProgressRing");
    qmlRegisterType<SoftwareFlatBackground>(uri, 1, 0, "SoftwareFlatBackground");
    qmlRegisterType<PreciseTimer>(uri, 1, 0, "PreciseTimer");
    // These two can be named as types in QML but not created there; the string is the error QML
    // reports when that is tried.
    qmlRegisterUncreatableType<ChatScreenState>(uri, 1, 0, "ChatScreenState",
                                                QStringLiteral("made by AppServices.createChatScreenState"));
    qmlRegisterUncreatableType<ChatMessageListModel>(uri, 1, 0, "ChatMessageListModel",
                                                     QStringLiteral("owned by ChatScreenState"));
    qmlRegisterType<MessageContentHold>(uri, 1, 0, "MessageContentHold");
    // Each singleton provider is called once per engine and returns an object without a parent,
    // which the engine then owns, so each engine gets its own AppServices, SaveFailureNotices and
    // LocalizationBridge.
    qmlRegisterSingletonType<AppServices>(uri, 1, 0, "AppServices", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new AppServices;
    });
    // Built without a store, so it listens to the process-wide store if one exists when QML first
    // uses the singleton.
    qmlRegisterSingletonType<SaveFailureNotices>(uri, 1, 0, "SaveFailureNotices",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new SaveFailureNotices;
                                                 });
    qmlRegisterSingletonType<LocalizationBridge>(uri, 1, 0, "Localization",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new LocalizationBridge;
                                                 });
}
