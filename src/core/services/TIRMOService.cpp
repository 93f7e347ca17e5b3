/*
 * Sends one completion request. It loads and validates a service key, then either reuses a cached
 * token for that key or fetches a new one with client credentials, and finally posts the body and
 * settles the PendingReply. getCompletionRawByTIRMO drives the chain. requestToken stores the
 * token response, its fetch time and the key fingerprint in the preferences before handing on to
 * sendCompletion. Key and URL problems throw std::runtime_error, which the entry point and the
 * token slot turn into a rejection. Each path that settles the reply also calls deleteLater, so
 * the object lives for one request.
 */
#include "services/TIRMOService.h"

#include "log/LogUtils.h"
#include "services/CompletionJson.h"
#include "services/EndpointUrl.h"
#include "services/HttpExchange.h"
#include "services/RefusalText.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTextCodec>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace {
const QString logTag = QStringLiteral("ChatService");

std::runtime_error failure(const QString &message)
{
    return std::runtime_error(message.toStdString());
}

// Only a JSON string is accepted; a missing member, a number or null throws, and the message names
// @p path.
QString keyText(const QJsonObject &object, const char *member, const QString &path)
{
    const QJsonValue value = object.value(QLatin1String(member));
    if (!value.isString())
        throw failure(QStringLiteral("The TIRMO service key has no text at %1").arg(path));
    return value.toString();
}

QUrl checkedUrl(const QString &text)
{
    // The message carries the rejected text, so the caller's rejection shows which URL was
    // refused.
    if (!EndpointUrl::isWebAddress(text))
        throw failure(QStringLiteral("Invalid URL in the TIRMO service key: %1").arg(text));
    return QUrl(text, QUrl::StrictMode);
}

// The body as text in the charset its Content-Type names, UTF-8 when it names none.
bool decodeBody(const QByteArray &body, const QByteArray &contentType, QString *text)
{
    QByteArray charset;
    // Every parameter is scanned and the last charset wins; the parameter name matches
    // case-insensitively. For example, 'text/plain; Charset="ISO-8859-1"' gives ISO-8859-1.
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            charset = trimmed.mid(8).trimmed();
            // Quotes are stripped only when both ends carry one; a lone '"' stays and is looked up
            // as part of the name.
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    // An unknown charset name gives no codec and falls back to the UTF-8 check. UTF-8 goes through
    // decodeUtf8 so that invalid bytes report failure, while other codecs always succeed.
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    if (!codec || codec->mibEnum() == 106) // 106: UTF-8
        return CompletionJson::decodeUtf8(body, text);
    *text = codec->toUnicode(body);
    return true;
}
} // namespace

QString TIRMOService::defaultKeyFile()
{
    // Zelvo/key.json under the user's or the system's config directories (~/.config, /etc/xdg),
    // looked up on every request so a key installed while the app runs is used at once.
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Zelvo/key.json"));
}

TIRMOService::TIRMOService(PreferencesStore &store, const QString &keyFile, Clock clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_keyFile(keyFile)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

QJsonObject TIRMOService::loadKey() const
{
    // Read first, but only used when the file gives no JSON object.
    const std::optional<QString> setting = m_store.getString(PrefKeys::tirmoKeyJson);

    // With no explicit file, the location is looked up on each call; locate() returns empty when
    // nothing is found, which skips the file.
    const QString path = m_keyFile.isEmpty() ? defaultKeyFile() : m_keyFile;
    if (!path.isEmpty()) {
        QFile file(path);
        // A missing or unreadable file, or one that does not hold a JSON object, falls back to the
        // setting without an error.
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            if (document.isObject())
                return document.object();
        }
    }
    if (!setting)
        throw failure(QStringLiteral("Key file not found and no key in preferences"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(setting->toUtf8(), &error);
    // The message gives the parser's text and the byte offset, so a malformed setting can be
    // located.
    if (error.error != QJsonParseError::NoError)
        throw failure(QStringLiteral("The TIRMO service key is not valid JSON: %1 at offset %2")
                          .arg(error.errorString())
                          .arg(error.offset));
    if (!document.isObject())
        throw failure(QStringLiteral("The TIRMO service key is not a JSON object"));
    return document.object();
}

QString TIRMOService::keyFingerprint(const QJsonObject &key)
{
    // A missing "uaa" or member contributes an empty string. The secret is not hashed, so a
    // rotated secret keeps the cached token. The result is 64 lowercase hex characters of SHA-256
    // over the three values joined by newlines.
    const QJsonObject uaa = key.value(QLatin1String("uaa")).toObject();
    const QString identity = uaa.value(QLatin1String("url")).toString() + QLatin1Char('\n')
        + uaa.value(QLatin1String("clientid")).toString() + QLatin1Char('\n')
        + key.value(QLatin1String("url")).toString();
    return QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex());
}

TIRMOService::Key TIRMOService::validatedKey(const QJsonObject &key)
{
    Key result;
    // Checked in order: "url", then the "uaa" object and its three strings. The first failure
    // throws.
    result.url = keyText(key, "url", QStringLiteral("\"url\""));
    const QJsonValue uaa = key.value(QLatin1String("uaa"));
    if (!uaa.isObject())
        throw failure(QStringLiteral("The TIRMO service key has no object at \"uaa\""));
    result.uaaUrl = keyText(uaa.toObject(), "url", QStringLiteral("\"uaa\".\"url\""));
    result.clientId = keyText(uaa.toObject(), "clientid", QStringLiteral("\"uaa\".\"clientid\""));
    result.clientSecret = keyText(uaa.toObject(), "clientsecret", QStringLiteral("\"uaa\".\"clientsecret\""));
    result.fingerprint = keyFingerprint(key);
    return result;
}

QString TIRMOService::cachedToken(const Key &key, qint64 now) const
{
    const std::optional<QString> token = m_store.getString(PrefKeys::tirmoToken);
    const std::optional<qint64> savedTime = m_store.getInt(PrefKeys::tokenSavedTime);
    const std::optional<QString> owner = m_store.getString(tokenKeyFingerprintKey());
    // Either value missing means there is no cache to judge, so a fresh token is fetched.
    if (!token || !savedTime)
        return QString();
    // A token is only ever sent for the key it was obtained with.
    if (!owner || *owner != key.fingerprint)
        return QString();
    // The cached text is a server's token response: read with the network parser.
    const CompletionJson::TokenResponse response = CompletionJson::parseTokenResponse(token->toUtf8());
    // Without a numeric lifetime the token's age cannot be judged: fetch a new one.
    if (!response.hasExpiresIn)
        return QString();
    // Usable up to 1 ms before the limit; a clock set back (negative age) keeps it.
    if (double(now - *savedTime) >= response.expiresIn * 1000.0)
        return QString();
    // May be empty when the cached response has no access token, and the caller then fetches.
    return response.accessToken;
}

PendingReply *TIRMOService::getCompletionRawByTIRMO(const QByteArray &body)
{
    // The reply must outlive this object, which goes away as soon as the request has settled.
    auto *reply = new PendingReply(parent());
    try {
        // The key is loaded and validated on every request, so a changed file or setting applies
        // at once.
        const Key key = validatedKey(loadKey());
        // The same instant judges the cache and becomes the saved time of a new token, so the
        // token's age counts from before its request.
        const qint64 now = m_clock();
        const QString token = cachedToken(key, now);
        if (token.isEmpty())
            requestToken(key, now, body, reply);
        else
            sendCompletion(key, token, body, reply);
    } catch (const std::exception &error) {
        // Covers key errors and the throw of checkedUrl in requestToken or sendCompletion on this
        // synchronous path.
        reply->reject(QString::fromUtf8(error.what()));
        deleteLater();
    }
    return reply;
}

void TIRMOService::requestToken(const Key &key, qint64 now, const QByteArray &body, PendingReply *reply)
{
    QNetworkRequest request(checkedUrl(key.uaaUrl + QStringLiteral("/oauth/token")));
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
    // HTTP Basic authentication: the client id and secret, joined by ':', UTF-8 encoded and
    // base64'd.
    request.setRawHeader("Authorization",
                         "Basic " + (key.clientId + QLatin1Char(':') + key.clientSecret).toUtf8().toBase64());
    LogUtils::info(logTag, QStringLiteral("TIRMOService.getToken"));

    auto *exchange = new HttpExchange(this);
    // Shared by the slots; it collects body pieces as they arrive, and the completed slot parses
    // the whole.
    auto response = std::make_shared<QByteArray>();
    connect(exchange, &HttpExchange::bodyAvailable, this, [exchange, response] { *response += exchange->readAvailable(); });
    // Key and body are captured by value because the slot runs after requestToken has returned.
    connect(exchange, &HttpExchange::completed, this, [this, exchange, response, key, now, body, reply] {
        const int status = exchange->status();
        LogUtils::info(logTag, QStringLiteral("TIRMOService.getToken status=%1").arg(status));
        const QString accessToken = CompletionJson::parseTokenResponse(*response).accessToken;
        // Both conditions are required; a 200 without an access token is also a failure.
        if (status != 200 || accessToken.isEmpty()) {
            reply->reject(QStringLiteral("Failed to load token"));
            deleteLater();
            return;
        }
        // The whole raw response is stored so that cachedToken can re-read "expires_in" from it
        // later.
        m_store.setString(PrefKeys::tirmoToken, QString::fromUtf8(*response));
        m_store.setInt(PrefKeys::tokenSavedTime, now);
        m_store.setString(tokenKeyFingerprintKey(), key.fingerprint);
        try {
            // Runs inside a slot with no caller to catch a throw from checkedUrl, so the rejection
            // happens here.
            sendCompletion(key, accessToken, body, reply);
        } catch (const std::exception &error) {
            reply->reject(QString::fromUtf8(error.what()));
            deleteLater();
        }
    });
    connect(exchange, &HttpExchange::failed, this, [this, reply](const QString &message) {
        reply->reject(message);
        deleteLater();
    });
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_limits.connectTimeoutMs;
    limits.totalTimeoutMs = m_limits.tokenTimeoutMs;
    // Gives the total-timeout failure a token-specific message with the limit as readable text.
    limits.totalTimeoutText = QStringLiteral("No token within %1").arg(ServiceLimits::durationText(m_limits.tokenTimeoutMs));
    limits.maxBodyBytes = m_limits.maxBodyBytes;
    exchange->post(request, QByteArrayLiteral("grant_type=client_credentials"), limits);
}

void TIRMOService::sendCompletion(const Key &key, const QString &token, const QByteArray &body, PendingReply *reply)
{
    QNetworkRequest request(checkedUrl(key.url + QStringLiteral("/api/v1/completions")));
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    LogUtils::info(logTag, QStringLiteral("TIRMOService.makeRequest body=%1").arg(QString::fromUtf8(body)));

    auto *exchange = new HttpExchange(this);
    auto response = std::make_shared<QByteArray>();
    connect(exchange, &HttpExchange::bodyAvailable, this, [exchange, response] { *response += exchange->readAvailable(); });
    connect(exchange, &HttpExchange::completed, this, [this, exchange, response, reply] {
        const int status = exchange->status();
        QString text;
        // Decoded by the Content-Type charset for every status, so refusal messages are readable
        // too.
        const bool decoded = decodeBody(*response, exchange->rawHeader("Content-Type"), &text);
        LogUtils::info(logTag, QStringLiteral("TIRMOService.makeRequest status=%1 body=%2").arg(QString::number(status), text));
        if (status != 200) {
            // A refusal uses the decoded text re-encoded as UTF-8, or the raw bytes when decoding
            // failed.
            reply->reject(RefusalText::forStatus(status, decoded ? text.toUtf8() : *response));
        } else if (!decoded) {
            reply->reject(QStringLiteral("The reply is not valid UTF-8"));
        } else {
            QString content;
            QString reasoning;
            QString problem;
            const QByteArray utf8 = text.toUtf8();
            // An "error" member refuses the reply even with status 200.
            if (CompletionJson::hasErrorMember(utf8)) {
                reply->reject(RefusalText::forStatus(status, utf8));
            } else if (CompletionJson::replyContent(utf8, &content, &problem, &reasoning)) {
                LogUtils::info(logTag, QStringLiteral("TIRMOService reply=%1").arg(content));
                // The reply text is bounded by maxReplyBytes.
                reply->resolveBounded(content, m_limits.maxReplyBytes, reasoning);
            } else {
                reply->reject(problem);
            }
        }
        // Runs after every branch, so the object goes away once the reply has settled.
        deleteLater();
    });
    connect(exchange, &HttpExchange::failed, this, [this, reply](const QString &message) {
        reply->reject(message);
        deleteLater();
    });
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_limits.connectTimeoutMs;
    // The completion gets the whole-reply limit and keeps the exchange's default timeout text.
    limits.totalTimeoutMs = m_limits.wholeReplyTimeoutMs;
    limits.maxBodyBytes = m_limits.maxBodyBytes;
    exchange->post(request, body, limits);
}
