#pragma once

#include "AudioSource.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>

class QAudioInput;
class QIODevice;

/**
 * @brief The default audio input device through QtMultimedia.
 *
 * Records 16 kHz mono 16-bit when the device offers it; otherwise records the nearest format the
 * device supports and converts it (channels mixed down, rate converted linearly).
 */
class MicrophoneAudioSource : public AudioSource
{
    Q_OBJECT

public:
    explicit MicrophoneAudioSource(QObject *parent = nullptr);
    ~MicrophoneAudioSource() override;

    /** @brief The device to record from: the default input, else the first real one; null when none. */
    static QAudioDeviceInfo inputDevice();

    bool isAvailable() const override;
    bool start() override;
    void stop() override;
    QString errorString() const override { return m_error; }

    /** @brief Converts @p data recorded in @p format to 16 kHz mono 16-bit; @p position carries the
     *         resampling phase from one call to the next. */
    static QByteArray convert(const QByteArray &data, const QAudioFormat &format, double &position);

private:
    void readAvailable();

    QAudioInput *m_input = nullptr;
    QIODevice *m_device = nullptr;
    QAudioFormat m_format;
    double m_position = 0;
    QString m_error;
};
