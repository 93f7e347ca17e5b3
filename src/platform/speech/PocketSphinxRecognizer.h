#pragma once

#include "SphinxModel.h"
#include "platform/SpeechRecognizer.h"

#include <QThread>

#include <atomic>
#include <memory>

class AudioSource;
class SphinxDecoder;

/**
 * @brief SpeechRecognizer on PocketSphinx, fed from an AudioSource (the microphone by default).
 *
 * Available once an installed model and a usable audio source exist. Audio is captured on the UI
 * thread and decoded on a worker thread; results, errors and status reports arrive on the UI
 * thread. Status texts: "listening" when a dictation starts, "notListening" and "done" when it ends.
 */
class PocketSphinxRecognizer : public SpeechRecognizer
{
    Q_OBJECT

public:
    /** @brief The default microphone and the models installed with PocketSphinx. */
    explicit PocketSphinxRecognizer(QObject *parent = nullptr);
    /** @brief Audio from @p source (owned from now on) and models under @p modelDirectory. */
    PocketSphinxRecognizer(AudioSource *source, const QString &modelDirectory, QObject *parent = nullptr);
    ~PocketSphinxRecognizer() override;

    void initialize(std::function<void(bool available)> done) override;
    void fetchLocales(std::function<void(const QList<SpeechLocale> &locales)> done) override;
    void fetchSystemLocale(std::function<void(const std::optional<SpeechLocale> &locale)> done) override;
    void listen(const QString &localeId, std::function<void()> started) override;
    void stop() override;

    bool isListening() const { return m_listening; }
    AudioSource *audioSource() const { return m_source; }
    /** @brief The model that serves @p localeId: same identifier, else same language, else the first. */
    static SphinxModel modelFor(const QList<SphinxModel> &models, const QString &localeId);

private:
    const QList<SphinxModel> &models();
    void finishListening();
    void fail(const QString &message);

    AudioSource *m_source;
    QString m_modelDirectory;
    QList<SphinxModel> m_models;
    bool m_modelsScanned = false;
    bool m_available = false;

    QThread m_thread;
    SphinxDecoder *m_decoder;
    std::shared_ptr<std::atomic<int>> m_activeSession;
    int m_session = 0;
    int m_lastSession = 0;
    bool m_listening = false;
};
