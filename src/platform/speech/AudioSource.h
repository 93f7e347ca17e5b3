#pragma once

#include <QByteArray>
#include <QObject>

/**
 * @brief Where dictation audio comes from: 16 kHz, mono, signed 16-bit samples in host byte order.
 *
 * The recognizer decodes whatever a source emits; the microphone is one source, recorded or
 * generated audio (tests, benchmarks) is another.
 */
class AudioSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRate = 16000;

    using QObject::QObject;

    /** @brief Whether the source can deliver audio on this machine (e.g. a real input device exists). */
    virtual bool isAvailable() const = 0;
    /** @brief Starts delivering audioReady(); false (with errorString()) when it cannot start. */
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual QString errorString() const = 0;

Q_SIGNALS:
    /** @brief The next piece of audio. */
    void audioReady(const QByteArray &samples);
    /** @brief The source stopped on its own because of a fault (e.g. the device went away). */
    void failed(const QString &message);
};
