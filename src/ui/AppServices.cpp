#include "AppServices.h"

#include "store/PreferencesStore.h"

#include <QQmlEngine>

namespace {
AppServices::Backends &installed()
{
    static AppServices::Backends backends;
    return backends;
}
} // namespace

void AppServices::setBackends(const Backends &backends)
{
    installed() = backends;
}

const AppServices::Backends &AppServices::backends()
{
    return installed();
}

ChatScreenState *AppServices::createChatScreenState(QObject *parent)
{
    const Backends &b = installed();
    auto *state = new ChatScreenState(PreferencesStore::instance(), b.chatServiceFactory, b.tts, b.speech, b.clipboard,
                                      b.shareSheet, b.windowLocale, parent);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}
