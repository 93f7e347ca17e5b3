#pragma once

#include "AudioSource.h"

#include <QElapsedTimer>

class QTimer;

/**
 * @brief Plays prepared samples (16 kHz mono 16-bit) as if they came from a microphone: in real
 *        time, in short pieces, then silence until stopped. Like a real microphone it adds a steady
 *        low room noise under everything (a recognizer's noise tracking trips over digital silence).
 */
class PcmAudioSource : public AudioSource
{
    Q_OBJECT

public:
    explicit PcmAudioSource(const QByteArray &samples, QObject *parent = nullptr);

    /** @brief Speeds delivery up (2 = twice real time); 1 by default. */
    void setSpeed(double speed) { m_speed = speed; }
    /** @brief Peak amplitude of the room noise (64 by default, about -54 dBFS; 0 for none). */
    void setNoiseLevel(int amplitude) { m_noiseLevel = qMax(0, amplitude); }
    /** @brief Makes start() fail with @p message (to exercise error handling). */
    void setStartError(const QString &message) { m_startError = message; }

    bool isAvailable() const override { return true; }
    bool start() override;
    void stop() override;
    QString errorString() const override { return m_error; }
    bool isRunning() const;

Q_SIGNALS:
    /** @brief The prepared samples have all been delivered; only room noise follows. */
    void samplesFinished();

private:
    void deliver();

    QByteArray m_samples;
    QTimer *m_timer;
    QElapsedTimer m_clock;
    qint64 m_sent = 0; // samples delivered since start()
    double m_speed = 1.0;
    quint32 m_noise = 1;
    int m_noiseLevel = 64;
    QString m_startError;
    QString m_error;
};
