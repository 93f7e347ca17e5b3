/*
 * Holds one process-wide Backends set in a function-local static that setBackends overwrites and
 * createChatScreenState reads, so each state gets the backends installed when it is made. Each
 * state also gets a FreedMemoryRelease child that returns freed memory once sending stops.
 */
#include "AppServices.h"

#include "FreedMemoryRelease.h"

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
    // Keeps the QML engine from deleting a state that parent owns.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    // After each reply (streamed or whole) the memory it freed goes back to the system.
    auto *release = new FreedMemoryRelease(state);
    QObject::connect(state, &ChatScreenState::sendingChanged, release, [state, release] {
        if (!state->isSending())
            release->releaseSoon();
    });
    return state;
}
