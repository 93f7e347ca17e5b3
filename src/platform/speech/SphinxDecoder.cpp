/*
 * Wraps one PocketSphinx decoder that serves one dictation session at a time. load() builds the
 * decoder for a model and keeps it while the same three paths are asked for again. begin() opens a
 * new stream and utterance, feed() decodes 16-bit samples and turns voice-activity changes into
 * partial and final result() signals, and end() closes the session. Calls for a session other than
 * the one begun or the shared active-session counter are dropped. Finished utterances build up in
 * m_committed, so each result holds every word of the session so far.
 */
#include "SphinxDecoder.h"

#include "i18n/AppLocalizations.h"

#include <QFile>

#include <pocketsphinx.h>
#include <cmn.h>
#include <err.h>
#include <feat.h>

#include <mutex>

namespace {

// Puts one space between the two only when both have words, so committing an empty hypothesis
// leaves the text as it was: "hello" and "" gives "hello", while "hello" and "world" gives "hello
// world".
QString joinWords(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QLatin1Char(' ') + b;
}

} // namespace

SphinxDecoder::SphinxDecoder(std::shared_ptr<std::atomic<int>> activeSession, QObject *parent)
    : QObject(parent)
    , m_activeSession(std::move(activeSession))
{
    // The library's log target is global, so it is switched off once for every decoder rather than
    // once per instance.
    static std::once_flag quiet;
    std::call_once(quiet, [] { err_set_logfp(nullptr); }); // the library logs every step otherwise
}

SphinxDecoder::~SphinxDecoder()
{
    release();
}

// Closes an open utterance before freeing the decoder. It also clears the model key, so load()
// never takes a freed decoder for the loaded model; a second call finds m_ps null and only resets
// the fields.
void SphinxDecoder::release()
{
    if (m_ps) {
        if (m_inUtterance)
            ps_end_utt(m_ps);
        ps_free(m_ps);
    }
    m_ps = nullptr;
    m_inUtterance = false;
    m_modelKey.clear();
}

bool SphinxDecoder::load(const SphinxModel &model, int session)
{
    // Any one differing path gives another key and a full reload, for example the same acoustic
    // model with another dictionary.
    const QString key = model.acousticModel + QLatin1Char('|') + model.languageModel + QLatin1Char('|')
        + model.dictionary;
    if (m_ps && m_modelKey == key)
        return true;
    // Releasing first means a failed init leaves m_ps null rather than keeping the previous model
    // under the new key.
    release();
    const QByteArray hmm = QFile::encodeName(model.acousticModel);
    const QByteArray lm = QFile::encodeName(model.languageModel);
    const QByteArray dict = QFile::encodeName(model.dictionary);
    // The decoder is configured for 16 kHz audio, so the samples given to feed() must be at that
    // rate.
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(),
                                   "-dict", dict.constData(), "-samprate", "16000", nullptr);
    if (config)
        m_ps = ps_init(config);
    if (config)
        cmd_ln_free_r(config); // the decoder holds its own reference
    if (!m_ps) {
        Q_EMIT failed(session, AppLocalizations::current().speech_model_not_loaded());
        return false;
    }
    m_modelKey = key;
    // Saving at once records the model's initial normalisation, which begin() restores until an
    // utterance produces words.
    saveNormalisation();
    return true;
}

// Cepstral mean normalisation adapts at the end of every utterance. An utterance cut short by
// stop() would skew it for the next dictation, so each dictation starts from the normalisation of
// the last utterance that produced words (or the model's own at first).
void SphinxDecoder::saveNormalisation()
{
    const cmn_t *cmn = ps_get_feat(m_ps)->cmn_struct;
    // When any part is missing, the previously saved state is kept as it is.
    if (!cmn || !cmn->cmn_mean || !cmn->sum)
        return;
    m_normalisation.mean.assign(cmn->cmn_mean, cmn->cmn_mean + cmn->veclen);
    m_normalisation.sum.assign(cmn->sum, cmn->sum + cmn->veclen);
    m_normalisation.frames = cmn->nframe;
}

void SphinxDecoder::restoreNormalisation()
{
    cmn_t *cmn = ps_get_feat(m_ps)->cmn_struct;
    // A saved state is used only when its length matches this decoder's vector length. An empty
    // save, or one left from a model of another size, leaves the decoder's own values.
    if (!cmn || !cmn->cmn_mean || !cmn->sum || int(m_normalisation.mean.size()) != cmn->veclen)
        return;
    std::copy(m_normalisation.mean.cbegin(), m_normalisation.mean.cend(), cmn->cmn_mean);
    std::copy(m_normalisation.sum.cbegin(), m_normalisation.sum.cend(), cmn->sum);
    cmn->nframe = m_normalisation.frames;
}

void SphinxDecoder::begin(int session, const SphinxModel &model)
{
    if (session != m_activeSession->load())
        return;
    if (!load(model, session))
        return;
    // Closes an utterance left open by a session that was never passed to end().
    if (m_inUtterance)
        ps_end_utt(m_ps);
    // Each dictation is a new stream: noise levels and cepstral means from a dictation cut short
    // would otherwise skew this one.
    ps_start_stream(m_ps);
    restoreNormalisation();
    m_inUtterance = ps_start_utt(m_ps) >= 0;
    if (!m_inUtterance) {
        Q_EMIT failed(session, AppLocalizations::current().speech_recognition_not_started());
        return;
    }
    // The session is adopted only once the utterance has started, and the per-session text is
    // reset for it.
    m_session = session;
    m_heardSpeech = false;
    m_committed.clear();
    m_lastReported.clear();
    m_lastWasPartial = false;
}

void SphinxDecoder::feed(int session, const QByteArray &samples)
{
    if (session != m_session || session != m_activeSession->load() || !m_ps || !m_inUtterance)
        return;
    // Two bytes make one sample, so 3200 bytes give 1600 samples, which is 0.1 s at 16 kHz. An odd
    // trailing byte is not decoded.
    const auto *data = reinterpret_cast<const int16 *>(samples.constData());
    if (ps_process_raw(m_ps, data, size_t(samples.size() / 2), FALSE, FALSE) < 0) {
        // Clearing the flag makes later feeds for this session return early until the next
        // begin().
        m_inUtterance = false;
        ps_end_utt(m_ps);
        Q_EMIT failed(session, AppLocalizations::current().speech_recognition_failed());
        return;
    }
    // While speech goes on, the partial result is the committed words plus the live hypothesis,
    // and it is emitted only when that text changed.
    if (ps_get_in_speech(m_ps)) {
        m_heardSpeech = true;
        const QString words = joinWords(m_committed, currentHypothesis());
        if (words != m_lastReported) {
            m_lastReported = words;
            m_lastWasPartial = true;
            Q_EMIT result(session, words, false);
        }
    } else if (m_heardSpeech) {
        // Only the end of heard speech finishes an utterance; silence before any speech does
        // nothing.
        finishUtterance();
    }
}

void SphinxDecoder::finishUtterance()
{
    ps_end_utt(m_ps);
    const QString words = currentHypothesis();
    // Only an utterance that produced words updates the saved normalisation.
    if (!words.isEmpty())
        saveNormalisation();
    m_committed = joinWords(m_committed, words);
    // A final result settles the partial ones; a noise that never produced words reports nothing.
    if (m_committed != m_lastReported || m_lastWasPartial) {
        m_lastReported = m_committed;
        m_lastWasPartial = false;
        Q_EMIT result(m_session, m_committed, true);
    }
    m_heardSpeech = false;
    // A new utterance starts in the same stream, so the next phrase of this dictation keeps being
    // decoded.
    m_inUtterance = ps_start_utt(m_ps) >= 0;
}

void SphinxDecoder::end(int session)
{
    // The decoder stays loaded for the next begin(). The words of the open utterance are never
    // reported.
    if (session != m_session || !m_ps)
        return;
    if (m_inUtterance)
        ps_end_utt(m_ps);
    m_inUtterance = false;
    m_session = 0;
}

QString SphinxDecoder::currentHypothesis() const
{
    int32 score = 0;
    const char *hyp = ps_get_hyp(m_ps, &score);
    // A null hypothesis gives an empty string; otherwise runs of whitespace collapse to single
    // spaces.
    return hyp ? QString::fromUtf8(hyp).simplified() : QString();
}
