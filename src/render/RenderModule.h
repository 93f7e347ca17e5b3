#pragma once

/**
 * @brief Registers the message rendering types for QML (module "Zelvo.Render" 1.0) and loads their
 *        resources. Call once before loading QML that uses qrc:/qml/message/… files.
 *
 * Types: MessageRenderModel, HighlightView, CodeBlockHandle (uncreatable), singletons Appearance
 * and CodeElementBuilder.
 */
void registerRenderQmlTypes();

/** @brief Loads the compiled-in resources of this library (QML files, emoji table). Idempotent. */
void ensureRenderResources();

/**
 * @brief Loads what detecting the language of a code block needs (definitions, compiled patterns), one
 *        small piece per event-loop turn, so that no streamed reply pays for it and the window keeps
 *        drawing meanwhile. Call once at start-up, before the first reply can arrive.
 */
void scheduleRenderWarmUp();
