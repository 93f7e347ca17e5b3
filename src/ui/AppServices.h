#pragma once

#include "chat/ChatScreenState.h"

#include <QObject>

class Clipboard;
class ShareSheet;
class SpeechRecognizer;
class TextToSpeechEngine;

/**
 * @brief The process-wide facilities the screens are built with: the completion service factory and
 *        the platform backends. main() (or a test) sets them before the root QML loads; QML asks this
 *        object for the chat screen's state.
 */
class AppServices : public QObject
{
    Q_OBJECT

public:
    struct Backends {
        ChatScreenState::ChatServiceFactory chatServiceFactory; ///< empty: a service that fails cleanly
        TextToSpeechEngine *tts = nullptr;                      ///< not owned; nullptr: no spoken replies
        SpeechRecognizer *speech = nullptr;                     ///< not owned; nullptr: no dictation
        Clipboard *clipboard = nullptr;                         ///< not owned
        ShareSheet *shareSheet = nullptr;                       ///< not owned
        ChatScreenState::LocaleProvider windowLocale;           ///< empty: the default locale
    };

    using QObject::QObject;

    /** @brief Replaces the backends used by chat screens created from now on. */
    static void setBackends(const Backends &backends);
    static const Backends &backends();

    /** @brief A new chat screen state over the process-wide store, owned by @p parent. */
    Q_INVOKABLE ChatScreenState *createChatScreenState(QObject *parent);
};
