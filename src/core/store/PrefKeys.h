#pragma once

#include <QLatin1String>

/** @brief Names of the preference keys (see Settings for types and defaults). */
namespace PrefKeys {
inline constexpr QLatin1String openaiApiKey{"openai_api_key"};
inline constexpr QLatin1String promptString{"prompt_string"};
/** The temperature key is the three-character text 1.0. */
inline constexpr QLatin1String temperature{"1.0"};
inline constexpr QLatin1String continueConversationEnable{"continue_conversation_enable"};
inline constexpr QLatin1String localCacheEnable{"local_cache_enable"};
inline constexpr QLatin1String ttsEnable{"tts_enable"};
inline constexpr QLatin1String streamModeEnable{"stream_mode_enable"};
inline constexpr QLatin1String enableEnterKeyToSend{"enable_enter_key_to_send"};
inline constexpr QLatin1String proxyUrl{"proxy_url"};
inline constexpr QLatin1String baseUrl{"base_url"};
inline constexpr QLatin1String tirmoKeyJson{"tirmoKeyJson"};
inline constexpr QLatin1String ttsSelectedLanguage{"ttsSelectedLanguage"};
inline constexpr QLatin1String sttSelectedLanguage{"sttSelectedLanguage"};
inline constexpr QLatin1String useOpenai{"use_openai"};
inline constexpr QLatin1String useTIRMO{"use_TIRMO"};
inline constexpr QLatin1String selectedModel{"selectedModel"};
inline constexpr QLatin1String models{"models"};
inline constexpr QLatin1String promptList{"prompt_list"};
inline constexpr QLatin1String tirmoToken{"tirmo_token"};
inline constexpr QLatin1String tokenSavedTime{"token_saved_time"};
/// The window's colour scheme: "system" (the desktop's), "light" or "dark".
inline constexpr QLatin1String colorScheme{"color_scheme"};
/// The main window's frame position, size and maximized state: "x,y,width,height,maximized".
inline constexpr QLatin1String windowGeometry{"window_geometry"};
} // namespace PrefKeys
