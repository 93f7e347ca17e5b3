#pragma once

#include "chat/SpeechSegmenter.h"

#include <QObject>
#include <QStringList>

class Settings;
class TextToSpeechEngine;

/**
 * @brief Reads streamed replies aloud: pieces are cut into segments at delimiters, queued, and
 *        handed to the engine one at a time, the next when the engine completes the current one.
 *        Segments are dropped silently once spoken replies are turned off.
 */
class SpokenReplies : public QObject
{
    Q_OBJECT

public:
    /** @param tts the engine, not owned; nullptr: nothing is spoken */
    SpokenReplies(const Settings &settings, TextToSpeechEngine *tts, QObject *parent = nullptr);

    /** @brief A new reply replaced its placeholder: segments of an earlier one still queued go. */
    void replyStarted();
    /** @brief A piece of the streamed reply; cut into segments only while spoken replies are on. */
    void replyPiece(const QString &piece);
    /** @brief The reply ended: its last, undelimited text is spoken too. */
    void replyEnded();
    /** @brief The reply failed: its undelimited text is dropped. */
    void replyFailed();
    /** @brief Silences the engine (dictation starts); the engine need not report the cut utterance. */
    void interrupt();
    /** @brief Hands the next queued segment to the engine. */
    void processQueue();

    bool isSpeaking() const { return m_isSpeaking; }
    QStringList queue() const { return m_queue; }
    QString buffer() const { return m_segmenter.buffer(); }

private:
    bool enabled() const;
    void enqueue(const QString &segment);

    const Settings &m_settings;
    TextToSpeechEngine *m_tts = nullptr;
    QStringList m_queue;
    bool m_isSpeaking = false;
    SpeechSegmenter m_segmenter;
};
