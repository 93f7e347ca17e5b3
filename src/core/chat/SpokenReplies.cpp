/*
 * Feeds reply pieces through a SpeechSegmenter into a queue and hands segments to the engine one
 * at a time. enqueue() starts the engine only while idle. Each completion, reported by the speak
 * callback or by utteranceCompleted, calls processQueue() for the next segment. m_isSpeaking is
 * the shared flag that keeps a second segment from being handed over while one plays.
 */
#include "chat/SpokenReplies.h"

#include "platform/TextToSpeechEngine.h"
#include "store/Settings.h"

#include <QPointer>

SpokenReplies::SpokenReplies(const Settings &settings, TextToSpeechEngine *tts, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tts(tts)
{
    if (m_tts) {
        // Clears the flag before continuing, so a later enqueue() may start the engine again once
        // the queue runs dry.
        connect(m_tts, &TextToSpeechEngine::utteranceCompleted, this, [this] {
            m_isSpeaking = false;
            processQueue();
        });
    }
}

bool SpokenReplies::enabled() const
{
    // A throwing settings read counts as disabled, so nothing is cut, queued or spoken then.
    try {
        return m_settings.ttsEnable();
    } catch (const std::exception &) {
        return false;
    }
}

void SpokenReplies::replyStarted()
{
    m_queue.clear();
}

void SpokenReplies::replyPiece(const QString &piece)
{
    if (!enabled())
        return;
    const QString segment = m_segmenter.append(piece);
    if (!segment.isNull())
        enqueue(segment);
}

void SpokenReplies::replyEnded()
{
    const QString rest = m_segmenter.takeRest();
    if (!rest.isEmpty())
        enqueue(rest);
}

void SpokenReplies::replyFailed()
{
    m_segmenter.takeRest();
}

void SpokenReplies::interrupt()
{
    if (m_tts)
        m_tts->stop();
    m_isSpeaking = false;
}

void SpokenReplies::enqueue(const QString &segment)
{
    m_queue.append(segment);
    if (!m_isSpeaking)
        processQueue();
}

void SpokenReplies::processQueue()
{
    // Segments taken while disabled are consumed, so the loop keeps going until one is spoken or
    // the queue is empty.
    while (!m_queue.isEmpty()) {
        const QString segment = m_queue.takeFirst();
        // Dropped silently when spoken replies were turned off meanwhile.
        if (!enabled() || !m_tts)
            continue;
        m_isSpeaking = true;
        QPointer<SpokenReplies> self(this);
        m_tts->speak(segment, [self] {
            if (self)
                self->processQueue();
        });
        // Returning after one speak leaves the remaining segments queued until the engine reports
        // completion.
        return;
    }
}
