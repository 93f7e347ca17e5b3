#pragma once

#include "SphinxModel.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

#include <fe.h> // mfcc_t

struct ps_decoder_s;

/**
 * @brief PocketSphinx decoding; lives on a worker thread and is driven by queued calls.
 *
 * One dictation is a session. Within it the decoder's voice activity detection cuts utterances:
 * while speech goes on, partial results are reported; when it ends, the utterance is finished and
 * reported as final. Results hold the words of the whole session so far, so a pause between two
 * phrases never replaces the first phrase. Pieces of audio from a session that is no longer active
 * (see @p activeSession) are skipped without decoding.
 */
class SphinxDecoder : public QObject
{
    Q_OBJECT

public:
    explicit SphinxDecoder(std::shared_ptr<std::atomic<int>> activeSession, QObject *parent = nullptr);
    ~SphinxDecoder() override;

    /** @brief Loads @p model unless it is loaded already; false (and failed()) when it cannot. */
    bool load(const SphinxModel &model, int session = 0);
    void begin(int session, const SphinxModel &model);
    void feed(int session, const QByteArray &samples);
    /** @brief Ends the session; its unfinished utterance is dropped. */
    void end(int session);

Q_SIGNALS:
    void result(int session, const QString &words, bool isFinal);
    void failed(int session, const QString &message);

private:
    void release();
    QString currentHypothesis() const;
    void finishUtterance();
    void saveNormalisation();
    void restoreNormalisation();

    std::shared_ptr<std::atomic<int>> m_activeSession;
    ps_decoder_s *m_ps = nullptr;
    QString m_modelKey;
    int m_session = 0;
    bool m_inUtterance = false; // ps_start_utt() has been called
    bool m_heardSpeech = false; // the detector found speech in the current utterance
    QString m_committed;        // words of the finished utterances of this session
    QString m_lastReported;
    bool m_lastWasPartial = false;
    struct Normalisation {
        std::vector<mfcc_t> mean;
        std::vector<mfcc_t> sum;
        int frames = 0;
    } m_normalisation; // the cepstral mean state a dictation starts from
};
