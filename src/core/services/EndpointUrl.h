#pragma once

#include <QString>

/**
 * @brief Where requests to an OpenAI-compatible server go, from the base URL the user typed.
 *
 * People paste the server's root ("http://host:8080"), its API root ("http://host:8080/v1") or the
 * whole completions address; all of them mean the same server, so the API path is never doubled.
 */
namespace EndpointUrl {

/** @brief The server root: trimmed, without trailing "/", "/chat/completions" or "/v1"; the default root when empty. */
QString serverRoot(const QString &baseUrl);

/** @brief serverRoot(@p baseUrl) + "/v1" + @p apiPath (e.g. "/chat/completions", "/models"). */
QString apiUrl(const QString &baseUrl, const QString &apiPath);

/** @brief Whether @p url is an http:// or https:// address with a host (what requests can go to). */
bool isWebAddress(const QString &url);

/**
 * @brief Whether @p baseUrl names a server on this machine (localhost, 127.0.0.0/8, ::1): local
 *        model servers need no API key. An empty base URL (the public service) is not loopback.
 */
bool isLoopback(const QString &baseUrl);

/** @brief The chat-completions address for @p baseUrl. */
inline QString chatCompletions(const QString &baseUrl)
{
    return apiUrl(baseUrl, QStringLiteral("/chat/completions"));
}

} // namespace EndpointUrl
