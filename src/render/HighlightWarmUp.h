#pragma once

/**
 * @brief Loads the syntax definitions and compiles the patterns of the languages replies use most,
 *        by highlighting a few lines of each, so that the first code block shown costs no more
 *        than later ones: one language per turn of the event loop. Starts once per process;
 *        later calls return at once.
 */
void warmUpHighlighting();
